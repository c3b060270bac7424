/*
 * Draws one plot of the realty tab and starts its building purchases. The row keeps only a stage
 * and a season and looks its plot up through Plot() when needed, so it shows nothing until
 * SetContent has supplied a season. SetContent sorts the plot into statue, locked, empty or built,
 * and stores the price that checkGoldAndOrb uses to colour and enable the buttons. Update keeps
 * the gauge moving and asks for a full redraw when the plot's maximum level changes. A purchase
 * redraws the tab through the owner.
 */
#include "ui/menu/QJBattleUI_RealtyContent.h"

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJBuildingLevelUp.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_View_Realty.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_RealtyContent);

void QJBattleUI_RealtyContent::Bind(engine::Binder<QJBattleUI_RealtyContent>& b) {
    using C = QJBattleUI_RealtyContent;
    b.Field("m_Image_BuildingIcon", &C::m_Image_BuildingIcon);
    b.Field("m_Image_DetailInfo", &C::m_Image_DetailInfo);
    b.Field("m_Image_StageIcon", &C::m_Image_StageIcon);
    b.Field("m_Text_MapPos", &C::m_Text_MapPos);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Level", &C::m_Text_Level);
    b.Field("m_Text_StatueDesc", &C::m_Text_StatueDesc);
    b.Field("m_Text_Detail", &C::m_Text_Detail);
    b.Field("m_StepProgress", &C::m_StepProgress);
    b.Field("m_GO_Gauge", &C::m_GO_Gauge);
    b.Field("m_Image_Gauge", &C::m_Image_Gauge);
    b.Field("m_Text_Gauge_CollectGold", &C::m_Text_Gauge_CollectGold);
    b.Field("m_Text_Gauge_Time", &C::m_Text_Gauge_Time);
    b.Field("m_Image_Gauge_Complete", &C::m_Image_Gauge_Complete);
    b.Field("m_Button_BuildNew", &C::m_Button_BuildNew);
    b.Field("m_Text_NewMonsterA", &C::m_Text_NewMonsterA);
    b.Field("m_Button_LevelUp", &C::m_Button_LevelUp);
    b.Field("m_Text_LevelUpAmount", &C::m_Text_LevelUpAmount);
    b.Field("m_Text_LevelUp", &C::m_Text_LevelUp);
    b.Field("m_Text_LevelUpMonsterA", &C::m_Text_LevelUpMonsterA);
    b.Field("m_GO_Button_LevelMax", &C::m_GO_Button_LevelMax);
    b.Field("m_Image_LvUpGlow", &C::m_Image_LvUpGlow);
    b.Field("m_Image_LvUp", &C::m_Image_LvUp);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

namespace {
// Takes handles to objects and to components alike: an object is switched directly, a component
// through the object it sits on. A dead handle is skipped.
template <class T>
void active(engine::Handle<T>& h, bool b) {
    if (T* t = h.Get()) {
        if constexpr (std::is_same_v<T, engine::Object>)
            t->SetActive(b);
        else
            t->GetObject()->SetActive(b);
    }
}
void text(engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}
}  // namespace

void QJBattleUI_RealtyContent::InitRealtyContent(QJBattleUI_View_Realty* owner, uint32_t uiStage) {
    m_owner = owner;
    m_uiStage = uiStage;
    // Season 0 means not drawn yet. Plot() returns null for it, so Update leaves the plot alone
    // until the first SetContent.
    m_uiCurrentSeason = 0;
    active(m_Button_BuildNew, false);
    active(m_Button_LevelUp, false);
    active(m_GO_Button_LevelMax, false);
    // The label's own colour is kept before checkGoldAndOrb can turn it red; read any later, red
    // could be stored as the normal colour.
    if (engine::Text* t = m_Text_LevelUpMonsterA.Get()) m_color_Orb = t->GetColor();
    if (engine::Image* i = m_Image_Gauge_Complete.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance) i->SetColor(menu->ColorHide());
    m_glow.Create(GetObject(), m_Image_LvUpGlow.Get(), m_Image_LvUp.Get());
    if (QJBattleUI_Component_Steps* s = m_StepProgress.Get()) s->SetVisibleProgress(false);
}

// Returns null without game data or before a season is set, so callers must check the result.
QJGameData_Realty_Stage* QJBattleUI_RealtyContent::Plot() const {
    const QJGameData* gd = QJGameData::Instance;
    return gd && m_uiCurrentSeason > 0 ? gd->GetGameData_RealtyStage(m_uiCurrentSeason, m_uiStage) : nullptr;
}

void QJBattleUI_RealtyContent::SetContent(uint32_t uiSeason) {
    m_uiCurrentSeason = uiSeason;
    const QJGameData* gd = QJGameData::Instance;
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    QJGameData_Realty_Stage* plot = Plot();
    if (gd == nullptr || plot == nullptr) return;
    // Records the ceiling this drawing is based on. Update compares against it, and without this
    // line it would ask for a redraw on every frame after a change.
    m_uiDrawnMaxLevel = plot->GetBuildingMaxLevel();
    if (const auto* map = gd->GetMapTableData(uiSeason, m_uiStage))
        text(m_Text_MapPos, ZBStringFormat::Format(map->m_TEXT_MAPNAME, uiSeason));
    if (engine::Image* i = m_Image_StageIcon.Get(); i && menu)
        i->SetSprite(menu->FindStageSprite(gd->GetMapID(uiSeason, m_uiStage)));
    // Drops the price of the previous state. A statue, a locked plot or a finished building then
    // has none, and checkGoldAndOrb does nothing without one.
    m_BuildingPrice.reset();
    QJBattleUI_Component_Steps* steps = m_StepProgress.Get();
    engine::Image* detailBg = nullptr;
    // Searches from the detail text upward and takes the first object that carries an image as the
    // background. It is hidden for statues and shown for other plots.
    if (engine::Text* t = m_Text_Detail.Get())
        for (engine::Object* o = t->GetObject(); o && !detailBg; o = o->Parent())
            detailBg = o->GetComponent<engine::Image>();

    // Statues come first and return, because the level tests below would otherwise treat them as
    // ordinary buildings.
    if (plot->IsStatue()) {
        if (engine::Image* i = m_Image_BuildingIcon.Get(); i && menu && plot->GetDataTable())
            i->SetSprite(menu->FindStatueSprite(plot->GetDataTable()->m_OWNER));
        active(m_Image_DetailInfo, true);
        active(m_Image_BuildingIcon, true);
        active(m_Image_StageIcon, true);
        active(m_Text_Level, true);
        active(m_GO_Gauge, false);
        active(m_Button_BuildNew, false);
        text(m_Text_Name, plot->GetStatueName());
        text(m_Text_Level, ZBStringFormat::Format("Lv.{0}", plot->GetBuildingLevel()));
        active(m_Text_StatueDesc, true);
        text(m_Text_StatueDesc, plot->GetStatueDesc());
        active(m_Button_LevelUp, false);
        active(m_GO_Button_LevelMax, false);
        if (steps) steps->SetVisibleProgress(false);
        if (detailBg) detailBg->GetObject()->SetActive(false);
        return;
    }
    if (engine::Image* i = m_Image_BuildingIcon.Get(); i && menu)
        i->SetSprite(menu->FindBuildingSprite(plot->GetBuildingID(), plot->GetBuildingSubID()));
    active(m_Text_StatueDesc, false);
    if (detailBg) detailBg->GetObject()->SetActive(true);
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;

    // A maximum of 0 marks a locked plot, which shows an empty name and no buttons. It has to be
    // tested before the level, since a locked plot at level 0 would otherwise pass as land ready
    // to build on.
    if (plot->GetBuildingMaxLevel() == 0) {
        active(m_Image_DetailInfo, false);
        active(m_Image_BuildingIcon, false);
        active(m_Image_StageIcon, false);
        active(m_Text_Level, false);
        active(m_GO_Gauge, false);
        active(m_Button_BuildNew, false);
        active(m_Button_LevelUp, false);
        active(m_GO_Button_LevelMax, false);
        text(m_Text_Name, "");
        if (steps) steps->SetVisibleProgress(false);
    } else if (plot->GetBuildingLevel() == 0) {
        active(m_Image_DetailInfo, true);
        active(m_Image_BuildingIcon, false);
        active(m_Image_StageIcon, true);
        active(m_Text_Level, false);
        active(m_GO_Gauge, false);
        active(m_Button_BuildNew, true);
        active(m_Button_LevelUp, false);
        active(m_GO_Button_LevelMax, false);
        text(m_Text_Name,
             ZBStringFormat::Format(QJMenuText::Get("REALTY_EMPTYLAND"), plot->GetBuildingName()));
        if (calc) m_BuildingPrice = QJBuildingLevelUp::Price(*plot);
        if (m_BuildingPrice)
            text(m_Text_NewMonsterA, ZBMath::ToAlphabetNumber(m_BuildingPrice->m_bdNeedOrb()));
        // The button colour and state depend on the price stored just above, so the call has to
        // follow it.
        checkGoldAndOrb();
        if (steps) steps->SetVisibleProgress(false);
        // A plot with a parent can be built only once the parent stands: at parent level 0 the
        // button is hidden again, at level 3 it stays. Plots without a parent keep the button
        // switched on above.
        if (const QJGameData_Realty_Stage* parent = plot->GetParentStage())
            active(m_Button_BuildNew, parent->GetBuildingLevel() > 0);
    } else {
        active(m_Image_DetailInfo, true);
        active(m_Image_BuildingIcon, true);
        active(m_Image_StageIcon, true);
        active(m_Text_Level, true);
        active(m_GO_Gauge, true);
        active(m_Button_BuildNew, false);
        text(m_Text_Name, plot->GetBuildingName());
        text(m_Text_Level,
             ZBStringFormat::Format("Lv.{0} / {1}", plot->GetBuildingLevel(), plot->GetBuildingMaxLevel()));
        const auto* row = plot->GetDataTable();
        // A building that yields no gold, or has no collecting time, has nothing to fill the gauge
        // with, so the gauge is hidden again.
        if (row == nullptr || row->m_COLLECTGOLD_ARG <= 0 || row->m_COLLECTGOLD_SECONDS <= 0) {
            active(m_GO_Gauge, false);
        } else {
            text(m_Text_Gauge_CollectGold, ZBMath::ToAlphabetNumber(plot->GetCollectGold()));
            setGauge();
        }
        // A finished building shows the maximum marker in place of the button and gets no price.
        if (plot->IsMaxLevel()) {
            active(m_Button_LevelUp, false);
            active(m_GO_Button_LevelMax, true);
        } else {
            active(m_Button_LevelUp, true);
            active(m_GO_Button_LevelMax, false);
            if (calc) m_BuildingPrice = QJBuildingLevelUp::Price(*plot);
            text(m_Text_LevelUpAmount, "<color=#FFED00FF>+</color> " +
                                           ZBMath::ToAlphabetNumber(plot->GetAddedCollectGold_NextLevel()));
            if (m_BuildingPrice)
                text(m_Text_LevelUpMonsterA, ZBMath::ToAlphabetNumber(m_BuildingPrice->m_bdNeedOrb()));
            checkGoldAndOrb();
        }
        if (steps) {
            steps->SetVisibleProgress(true);
            // The maximum goes first, then the level: a building at level 3 of 5 passes 5 and 3.
            steps->SetStepProgress(plot->GetBuildingMaxLevel(), plot->GetBuildingLevel());
        }
    }
}

void QJBattleUI_RealtyContent::checkGoldAndOrb() {
    if (!m_BuildingPrice) return;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    // A price equal to the balance is affordable: 500 needed with 500 held passes, 501 does not.
    const bool affordable = !(m_BuildingPrice->m_bdNeedOrb() > gd->ZBNMonsterOrb());
    if (engine::Text* t = m_Text_LevelUpMonsterA.Get())
        t->SetColor(affordable ? m_color_Orb : engine::Color{1, 0, 0, 1});
    // A price for level 1 belongs to a first build, so it governs the build button and leaves the
    // level-up button alone.
    if (m_BuildingPrice->m_uiLevel() <= 1) {
        if (ZBButton* b = m_Button_BuildNew.Get()) b->SetButtonEnableDisable(affordable);
        return;
    }
    if (ZBButton* b = m_Button_LevelUp.Get()) b->SetButtonEnableDisable(affordable);
    active(m_Text_LevelUpAmount, true);
    text(m_Text_LevelUp, QJMenuText::Get("LevelUp"));
}

// Runs on every frame for a standing building, so it changes only the fill, the time text and the
// completion mark. It repeats the collecting-time check because Update calls it without one.
void QJBattleUI_RealtyContent::setGauge() {
    if (m_uiCurrentSeason == 0) return;
    const QJGameData_Realty_Stage* plot = Plot();
    if (plot == nullptr || plot->GetBuildingID() == 0 || plot->GetDataTable() == nullptr ||
        plot->GetDataTable()->m_COLLECTGOLD_SECONDS <= 0)
        return;
    if (engine::Image* g = m_Image_Gauge.Get()) g->SetFillAmount(plot->GetBuildingAmount());
    if (engine::Text* t = m_Text_Gauge_Time.Get()) t->SetText(plot->GetBuildingTimeString());
    // The completion mark is shown and hidden by colour, not by switching its object.
    if (engine::Image* i = m_Image_Gauge_Complete.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            i->SetColor(plot->GetNeedCollect() ? menu->ColorShow() : menu->ColorHide());
}

void QJBattleUI_RealtyContent::Update(float) {
    const QJGameData_Realty_Stage* plot = m_uiCurrentSeason > 0 ? Plot() : nullptr;
    // A stage change reaches no other redraw while the tab stays open: a locked plot would keep
    // its empty row after the dungeon opened it, and a finished one its max marker after its
    // ceiling rose. The whole tab redraws, since the level-all row's offer changes with them.
    if (plot != nullptr && plot->GetBuildingMaxLevel() != m_uiDrawnMaxLevel) {
        // Without an owner the row can redraw only itself.
        if (m_owner != nullptr)
            m_owner->SetContent_Stage();
        else
            SetContent(m_uiCurrentSeason);
        // The redraw may have changed the season the plot is looked up by, so the pointer is
        // fetched again before use.
        plot = Plot();
    }
    if (plot != nullptr && plot->GetBuildingLevel() > 0 && !plot->IsStatue()) setGauge();
    m_glow.Tick();
}

// Compares plot pointers, so the same plot can be offered to several rows and only the one that
// displays it plays the effect.
void QJBattleUI_RealtyContent::ShowLvUpEffect(const QJGameData_Realty_Stage* gd) {
    if (gd != nullptr && gd == Plot()) m_glow.Play();
}

void QJBattleUI_RealtyContent::doBuildLevelUp() {
    QJGameData* gd = QJGameData::Instance;
    QJGameData_Realty_Stage* plot = Plot();
    // The purchase is queried afresh at this moment. The stored m_BuildingPrice serves the display
    // only and does not decide what is bought.
    if (gd != nullptr && QJBuildingLevelUp::Execute(*gd, plot, QJBuildingLevelUp::Query(*gd, plot))) {
        if (m_owner) m_owner->SetContent_Stage();
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
    }
    m_glow.Play();
}

// A plot without a parent is built at once. One with a parent first asks for confirmation, with a
// message naming both buildings and the parent's statue.
void QJBattleUI_RealtyContent::buildNew() {
    QJGameData_Realty_Stage* plot = Plot();
    if (plot == nullptr) return;
    const QJGameData_Realty_Stage* parent = plot->GetParentStage();
    if (parent == nullptr) return doBuildLevelUp();
    // Same condition that hides the button in SetContent: a parent that is not built yet blocks
    // the purchase.
    if (parent->GetBuildingLevel() == 0) return;
    const QJGameData* gd = QJGameData::Instance;
    std::string parentMap;
    if (gd != nullptr)
        if (const auto* map = gd->GetMapTableData(parent->GetSeasonID(), parent->GetStageID()))
            parentMap = map->m_TEXT_MAPNAME;
    // The message quotes the higher of the parent's level and this statue level: 3 and 5 give 5.
    // Without game data the second is 0 and the parent's level stands.
    const uint32_t statueLevel = gd ? gd->GetBlessOfPigItem_StatueLevel() : 0;
    const std::string msg = ZBStringFormat::Format(QJMenuText::Get("movebuild_msg"), plot->GetBuildingName(),
                                                   parentMap, parent->GetBuildingName(),
                                                   parent->GetStatueName(), parent->GetStatueTargetName(),
                                                   std::max(parent->GetBuildingLevel(), statueLevel));
    // The row may be destroyed while the box is open; the handle then returns null and nothing is
    // built.
    const engine::Handle<QJBattleUI_RealtyContent> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(QJMenuText::Get("movebuild"), msg, [self] {
            if (QJBattleUI_RealtyContent* row = self.Get()) row->doBuildLevelUp();
        });
}

void QJBattleUI_RealtyContent::OnButtonClick(engine::Object* sender) {
    // A click reported by the row's own object is ignored; only the named child buttons below act.
    if (sender == nullptr || sender == GetObject()) return;
    const std::string& name = sender->Name();
    if (name == "Button_BuildNew") return buildNew();
    if (name == "Button_BuildLevelUp") return doBuildLevelUp();
    // The profile button is left to the owner, which receives this row to know which plot was
    // meant.
    if (name == "Button_Profile" && m_owner) m_owner->OnProfileClick(this);
}
