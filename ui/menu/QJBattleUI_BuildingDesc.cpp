/*
 * Shows a plot's details in one pop-up reached through Instance, set by InitializeUI. There are
 * two ways in: ShowRealBuildingDesc for a plot with a building and ShowReadyBuildingDesc for land
 * still empty. Both have showMapDesc write the map part, then fill the building part and end with
 * StartUI. Since the same widgets serve plot after plot, each way in also resets what the other
 * one leaves behind.
 */
#include "ui/menu/QJBattleUI_BuildingDesc.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_BuildingDesc);

QJBattleUI_BuildingDesc* QJBattleUI_BuildingDesc::Instance = nullptr;

void QJBattleUI_BuildingDesc::BuildingStepIcon::Bind(engine::Binder<BuildingStepIcon>& b) {
    b.Field("m_Image_Icon", &BuildingStepIcon::m_Image_Icon);
    b.Field("m_Image_Selected", &BuildingStepIcon::m_Image_Selected);
}

void QJBattleUI_BuildingDesc::Bind(engine::Binder<QJBattleUI_BuildingDesc>& b) {
    using C = QJBattleUI_BuildingDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title_MapModifier", &C::m_Text_Title_MapModifier);
    b.Field("m_Text_Title_MapName", &C::m_Text_Title_MapName);
    b.Field("m_Text_MapName", &C::m_Text_MapName);
    b.Field("m_Text_MapDescription", &C::m_Text_MapDescription);
    b.Field("m_BuildingStepIcons", &C::m_BuildingStepIcons);
    b.Field("m_Spr_StepCover", &C::m_Spr_StepCover);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_Level", &C::m_Text_Name_Level);
    b.Field("m_Text_Desc1", &C::m_Text_Desc1);
    b.Field("m_Text_Desc2", &C::m_Text_Desc2);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Image_Stage", &C::m_Image_Stage);
    b.Field("m_GO_Button_Normal", &C::m_GO_Button_Normal);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

QJBattleUI_BuildingDesc::~QJBattleUI_BuildingDesc() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_BuildingDesc::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Ok.Get());
}

void QJBattleUI_BuildingDesc::StartUI() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_BuildingDesc::EndUI() {
    // Checked while the object is still active, so closing a pop-up that is already closed does
    // not touch the back-button stack.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_BuildingDesc::OnButtonClick(engine::Object*) { EndUI(); }

namespace {
// Skips a label that is not set, so a layout may leave some of them out.
void setText(engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}
}  // namespace

// Looks up the map by season and stage. If there is no record it returns without touching the map
// fields, and the caller still goes on to show the building.
void QJBattleUI_BuildingDesc::showMapDesc(uint32_t uiSeason, uint32_t uiStage) {
    const QJGameData* gd = QJGameData::Instance;
    const auto* map = gd ? gd->GetMapTableData(uiSeason, uiStage) : nullptr;
    if (map == nullptr) return;
    setText(m_Text_Title_MapModifier, map->m_TEXT_MAPNAME_MODIFIER);
    setText(m_Text_Title_MapName, map->m_TEXT_MAPNAME);
    setText(m_Text_MapName, map->m_TEXT_MAPNAME);
    setText(m_Text_MapDescription, map->m_TEXT_MAP_DESCRIPTION);
    if (engine::Text* t = m_Text_MapDescription.Get()) t->SetFontSize(14);
    if (engine::Image* img = m_Image_Stage.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            img->SetSprite(menu->FindStageSprite(gd->GetMapID(uiSeason, uiStage)));
}

// The plot supplies the season, but the stage comes from the caller; the two together select the
// map.
void QJBattleUI_BuildingDesc::ShowRealBuildingDesc(const QJGameData_Realty_Stage* plot, uint32_t uiStage) {
    if (plot == nullptr) return;
    showMapDesc(plot->GetSeasonID(), uiStage);
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    // Serves both as the index of the building's current picture and as the last step reached.
    // With band 2 and five icons, icons 0 to 2 show pictures, 3 and 4 show the cover, and the mark
    // is on 2.
    const uint32_t band = plot->GetBuildingSubID();
    for (size_t i = 0; i < m_BuildingStepIcons.size(); ++i) {
        BuildingStepIcon& step = m_BuildingStepIcons[i];
        if (engine::Image* icon = step.m_Image_Icon.Get()) {
            if (i <= band && menu) {
                icon->SetSprite(menu->FindBuildingSprite(plot->GetBuildingID(), static_cast<uint32_t>(i)));
                // The size is set each time because the cover branch may have left this icon at
                // the cover's native size.
                icon->GetObject()->Rect().sizeDelta = {80, 80};
            } else {
                // Steps beyond the current one stay covered; without the battle menu there are no
                // pictures to look up, so each step gets the cover.
                icon->SetSprite(m_Spr_StepCover);
                icon->SetNativeSize();
            }
        }
        // Written for every icon, on or off, so the mark of a plot shown earlier is removed.
        if (engine::Image* mark = step.m_Image_Selected.Get()) mark->GetObject()->SetActive(i == band);
    }
    if (engine::Image* big = m_Image_Icon.Get()) {
        // ShowReadyBuildingDesc hides this picture, so it has to be switched on again.
        big->GetObject()->SetActive(true);
        if (menu) big->SetSprite(menu->FindBuildingSprite(plot->GetBuildingID(), band));
    }
    setText(m_Text_Name, plot->GetBuildingName());
    setText(m_Text_Name_Level, "Lv." + std::to_string(plot->GetBuildingLevel()));
    setText(m_Text_Desc1, plot->GetBuildingDetail());
    if (engine::Text* t = m_Text_Desc1.Get()) t->SetFontSize(14);
    setText(m_Text_Desc2, plot->GetDescString_CollectGold());
    if (engine::Object* o = m_GO_Button_Normal.Get()) o->SetActive(true);
    StartUI();
}

// There is no building yet, so every step is covered and unmarked, and the large picture is
// hidden. The map part is filled as for a built plot.
void QJBattleUI_BuildingDesc::ShowReadyBuildingDesc(const QJGameData_Realty_Stage* plot, uint32_t uiStage) {
    if (plot == nullptr) return;
    showMapDesc(plot->GetSeasonID(), uiStage);
    for (BuildingStepIcon& step : m_BuildingStepIcons) {
        if (engine::Image* icon = step.m_Image_Icon.Get()) {
            icon->SetSprite(m_Spr_StepCover);
            icon->SetNativeSize();
        }
        if (engine::Image* mark = step.m_Image_Selected.Get()) mark->GetObject()->SetActive(false);
    }
    if (engine::Image* big = m_Image_Icon.Get()) big->GetObject()->SetActive(false);
    // The building's name is placed inside the localized empty-land text, so the player sees what
    // the land is for.
    setText(m_Text_Name,
            ZBStringFormat::Format(QJMenuText::Get("REALTY_EMPTYLAND"), plot->GetBuildingName()));
    // The level and both descriptions are blanked, or those of a building shown before would
    // remain.
    setText(m_Text_Name_Level, "");
    setText(m_Text_Desc1, "");
    setText(m_Text_Desc2, "");
    if (engine::Object* o = m_GO_Button_Normal.Get()) o->SetActive(true);
    StartUI();
}
