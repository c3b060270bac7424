/*
 * Credits gold, orbs and pig tails to the player state and shows each gain as a pulsing icon with
 * a fading amount text. InitializeUI has to come first: it publishes Instance, builds the tweens
 * and fills the fly-in pool, and LateUpdate does nothing before it has run. A gain only sets a
 * text and restarts two tweens; LateUpdate then copies the tween values onto the icons and texts
 * and refreshes the totals. An amount that should fly in is handed to a free pool item, or
 * credited at once when there is none.
 */
#include "battle/QJBattleCommonUI.h"

#include <initializer_list>

#include "battle/QJBattleMenuSeam.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBColor32.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJBattleCommonUI);

QJBattleCommonUI* QJBattleCommonUI::Instance = nullptr;

// Only the template m_AbsorbItem is bound; the other 19 pool items are made from it in
// InitializeUI. A field the scene does not fill stays null, which is why the methods below test
// their pointers before use.
void QJBattleCommonUI::Bind(engine::Binder<QJBattleCommonUI>& b) {
    b.Field("m_Text_Record", &QJBattleCommonUI::m_Text_Record);
    b.Field("m_Text_BestRecord", &QJBattleCommonUI::m_Text_BestRecord);
    b.Field("m_GO_EnergySaveMode", &QJBattleCommonUI::m_GO_EnergySaveMode);
    b.Field("m_GO_Orb", &QJBattleCommonUI::m_GO_Orb);
    b.Field("m_GO_PigTail", &QJBattleCommonUI::m_GO_PigTail);
    b.Field("m_Button_Menu", &QJBattleCommonUI::m_Button_Menu);
    b.Field("m_Button_Trophy", &QJBattleCommonUI::m_Button_Trophy);
    b.Field("m_Image_Icon_Gold", &QJBattleCommonUI::m_Image_Icon_Gold);
    b.Field("m_Image_Icon_Orb", &QJBattleCommonUI::m_Image_Icon_Orb);
    b.Field("m_Image_Icon_PigTail", &QJBattleCommonUI::m_Image_Icon_PigTail);
    b.Field("m_Image_Icon_Gem", &QJBattleCommonUI::m_Image_Icon_Gem);
    b.Field("m_Text_Add_Gold", &QJBattleCommonUI::m_Text_Add_Gold);
    b.Field("m_Text_Add_Orb", &QJBattleCommonUI::m_Text_Add_Orb);
    b.Field("m_Text_Add_PigTail", &QJBattleCommonUI::m_Text_Add_PigTail);
    b.Field("m_Text_Add_Gem", &QJBattleCommonUI::m_Text_Add_Gem);
    b.Field("m_GO_News_Achievement", &QJBattleCommonUI::m_GO_News_Achievement);
    b.Field("m_GO_News_Menu", &QJBattleCommonUI::m_GO_News_Menu);
    b.Field("m_AbsorbItem", &QJBattleCommonUI::m_AbsorbItem);
    b.Field("m_GO_TestServer", &QJBattleCommonUI::m_GO_TestServer);
    b.Field("m_Text_Value_Gold", &QJBattleCommonUI::m_Text_Value_Gold);
    b.Field("m_Text_Value_Orb", &QJBattleCommonUI::m_Text_Value_Orb);
    b.Field("m_Text_Value_PigTail", &QJBattleCommonUI::m_Text_Value_PigTail);
    b.Method("OnButtonClick", &QJBattleCommonUI::OnButtonClick);
}

void QJBattleCommonUI::OnDestroy() {
    // The test keeps an old display that goes late from clearing the pointer of a newer one that
    // has already taken over.
    if (Instance == this) Instance = nullptr;
}

namespace {

void setActive(engine::Object* o, bool b) {
    if (o != nullptr) o->SetActive(b);
}

std::string text(const char* key) {
    return QJDataTableManager::Instance() != nullptr ? QJDataTableManager::Instance()->GetText(key)
                                                     : std::string();
}

}  // namespace

// Until this sets Instance, CreditByType finds no display and pays the player state directly,
// without a pop.
void QJBattleCommonUI::InitializeUI(QJBattleUIBase* /*owner*/) {
    Instance = this;
    setActive(m_GO_News_Achievement, false);
    setActive(m_GO_News_Menu, false);
    engine::Object* self = GetObject();
    auto scaleTween = [self](const engine::Image* icon) {
        std::shared_ptr<ZBTween_Vector3> t = ZBTween_Vector3::CreateInstance(self);
        // The icon's scale in the scene becomes the rest value to which each pulse returns, so an
        // icon placed at 0.8 rests at 0.8. A missing icon falls back to 1.
        t->SetDefaultValue(icon != nullptr ? icon->GetObject()->GetTransform().localScale
                                           : engine::Vec3{1.0f, 1.0f, 1.0f});
        return t;
    };
    // The pop texts rest invisible: their own colour with alpha 0.
    auto colourTween = [self](const engine::Text* text) {
        std::shared_ptr<ZBTween_Color> t = ZBTween_Color::CreateInstance(self);
        ZBColor32 c = text != nullptr ? ZBColor32::FromColor(text->GetColor()) : ZBColor32{};
        c.a = 0;
        t->SetDefaultValue(c);
        return t;
    };
    m_tween_Scale_Gold = scaleTween(m_Image_Icon_Gold);
    m_tween_Scale_Orb = scaleTween(m_Image_Icon_Orb);
    m_tween_Scale_PigTail = scaleTween(m_Image_Icon_PigTail);
    m_tween_Color_Gold = colourTween(m_Text_Add_Gold);
    m_tween_Color_Orb = colourTween(m_Text_Add_Orb);
    m_tween_Color_PigTail = colourTween(m_Text_Add_PigTail);
    // Puts the pops in their rest pose now, so the amount texts are already transparent before the
    // first LateUpdate.
    applyPops();
    SetEnergySaveModeShow();
    m_bInitialized = true;
    m_bdAddGold = ZBBigDouble::Zero;
    if (m_AbsorbItem != nullptr) {
        m_aAbsorbItem[0] = m_AbsorbItem;
        engine::Object* original = m_AbsorbItem->GetObject();
        // Slot 0 is the template itself, so the loop makes copies 1 to 19. All copies are taken
        // before any item is initialised below, so they start from the template as the scene left
        // it.
        for (int i = 1; i < kAbsorbItemCount; ++i) {
            engine::Object* copy = GetWorld()->Instantiate(*original, original->Parent());
            // A default transform drops whatever offset or scale the template had under the shared
            // parent.
            copy->GetTransform() = engine::Transform{};
            m_aAbsorbItem[i] = copy->GetComponent<QJInGameUI_AbsorbItem>();
        }
        for (QJInGameUI_AbsorbItem* item : m_aAbsorbItem)
            if (item != nullptr) item->Initialize();
    }
    setActive(m_GO_TestServer, false);
}

void QJBattleCommonUI::StartUI() {
    GetObject()->SetActive(true);
    SetTextRecord();
    tutorialSetUI();
    QJBattleMenuSeam::Get().Counters_Refresh();
}

void QJBattleCommonUI::EndUI() { GetObject()->SetActive(false); }

void QJBattleCommonUI::SetTextRecord() {
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    // Without network data the pigland count reads 0 and the record text is still written.
    const uint64_t ulPigland =
        QJNetwork_GameData::Instance != nullptr ? QJNetwork_GameData::Instance->piglandcount() : 0;
    if (m_Text_Record != nullptr) {
        m_Text_Record->SetText(
            ZBStringFormat::Format(text("TEXT_RECORD"), ulPigland, gd->GetCurrentTotalStage()));
        m_Text_Record->SetFontSize(16);
    }
    if (m_Text_BestRecord != nullptr) {
        m_Text_BestRecord->SetText(
            " / " + ZBStringFormat::Format(text("TEXT_BESTRECORD"), gd->Statistics().HighScoreStage()));
        m_Text_BestRecord->SetFontSize(16);
    }
}

void QJBattleCommonUI::tutorialSetUI() {
    // At tutorial step 0 or 1 the orb and pig tail counters and the travel point stay hidden;
    // TutorialShowOrb and TutorialShowPigTail reveal them later. From step 2 on they show at once.
    const bool bShow = QJBattleShellSeam::Get().GetTutorialStep() > 1;
    setActive(m_GO_Orb, bShow);
    setActive(m_GO_PigTail, bShow);
    QJBattleMenuSeam::Get().TravelPoint_SetEnable(bShow);
}

void QJBattleCommonUI::TutorialShowOrb() { setActive(m_GO_Orb, true); }

// The travel point is tied to the pig tails, not to the orbs, so both are switched on together
// here.
void QJBattleCommonUI::TutorialShowPigTail() {
    setActive(m_GO_PigTail, true);
    QJBattleMenuSeam::Get().TravelPoint_SetEnable(true);
}

void QJBattleCommonUI::OnTutorialStart() {
    if (m_Button_Menu != nullptr) m_Button_Menu->SetActive(false);
    if (m_Button_Trophy != nullptr) m_Button_Trophy->SetActive(false);
}

void QJBattleCommonUI::OnTutorialEnd() {
    if (m_Button_Menu != nullptr) m_Button_Menu->SetActive(true);
    if (m_Button_Trophy != nullptr) m_Button_Trophy->SetActive(true);
}

void QJBattleCommonUI::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // Buttons are told apart by their object names, so renaming one in the scene must be matched
    // here; a sender with another name is ignored.
    if (sender->Name() == "Button_Menu")
        QJBattleMenuSeam::Get().Settings_StartUI();
    else if (sender->Name() == "Button_Trophy")
        QJBattleMenuSeam::Get().Trophy_StartUI();
}

void QJBattleCommonUI::SetEnergySaveModeShow() {
    setActive(m_GO_EnergySaveMode, QJBattleShellSeam::Get().IsEnergySave());
}

void QJBattleCommonUI::SetVisibleNewTrophy(bool b) { setActive(m_GO_News_Achievement, b); }
void QJBattleCommonUI::SetVisibleNewMenu(bool b) { setActive(m_GO_News_Menu, b); }

// ---- Gains -------------------------------------------------------------------------------------

void QJBattleCommonUI::AddGold(const ZBBigDouble& bd) {
    // The credit and its display are separate steps: a caller that has already paid the player
    // state uses ShowAddedGold alone, as going through here would pay twice.
    if (QJGameData::Instance != nullptr) QJGameData::Instance->AddGold(bd);
    ShowAddedGold(bd);
}

void QJBattleCommonUI::ShowAddedGold(const ZBBigDouble& bd) {
    // Gold gains within one frame are summed, since each call overwrites the same text: gains of
    // 100 and then 50 end up showing 150. LateUpdate sets the sum back to zero.
    m_bdAddGold += bd;
    if (m_Text_Add_Gold != nullptr) m_Text_Add_Gold->SetText("+" + ZBMath::ToAlphabetNumber(m_bdAddGold));
    showGet(m_tween_Scale_Gold.get(), m_tween_Color_Gold.get());
}

void QJBattleCommonUI::AddOrb(const ZBBigDouble& bd) {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->AddMonsterOrb(bd);
    // Orbs have no running sum, so of two gains in one frame the text shows just the second,
    // although both are credited.
    if (m_Text_Add_Orb != nullptr) m_Text_Add_Orb->SetText("+" + ZBMath::ToAlphabetNumber(bd));
    showGet(m_tween_Scale_Orb.get(), m_tween_Color_Orb.get());
}

void QJBattleCommonUI::AddPigTail(const ZBBigDouble& bd) {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->AddPigTail(bd);
    ShowAddedPigTail(bd);
}

void QJBattleCommonUI::ShowAddedPigTail(const ZBBigDouble& bd) {
    if (m_Text_Add_PigTail != nullptr) m_Text_Add_PigTail->SetText("+" + ZBMath::ToAlphabetNumber(bd));
    showGet(m_tween_Scale_PigTail.get(), m_tween_Color_PigTail.get());
}

// Exactly one branch pays. The display's Add methods already credit the player state, so the
// direct call is only for when no display exists; doing both would double the amount.
void QJBattleCommonUI::CreditByType(eAbsorbItemType type, const ZBBigDouble& bd) {
    QJBattleCommonUI* hud = Instance;
    QJGameData* gd = QJGameData::Instance;
    switch (type) {
        case eAbsorbItemType::Orb:
            if (hud != nullptr)
                hud->AddOrb(bd);
            else if (gd != nullptr)
                gd->AddMonsterOrb(bd);
            break;
        case eAbsorbItemType::PigTail:
        // Both pig tail kinds pay into the same currency; IconCanvasPos likewise gives them the
        // same icon.
        case eAbsorbItemType::PigTail_Dungeon:
            if (hud != nullptr)
                hud->AddPigTail(bd);
            else if (gd != nullptr)
                gd->AddPigTail(bd);
            break;
        // A kind not named above counts as gold, which matches the default icon in IconCanvasPos.
        default:
            if (hud != nullptr)
                hud->AddGold(bd);
            else if (gd != nullptr)
                gd->AddGold(bd);
            break;
    }
}

QJInGameUI_AbsorbItem* QJBattleCommonUI::getNewAbsorbItem() {
    // A disabled item counts as free, so the pool needs no list of its own; an item becomes
    // available again as soon as it is disabled. Null slots are skipped, as happens when the scene
    // has no template.
    for (QJInGameUI_AbsorbItem* item : m_aAbsorbItem)
        if (item != nullptr && !item->IsEnabled()) return item;
    // A burst of gains can outrun the pool; the amount is then credited at once, nothing is lost.
    engine::Log::Info("getNewAbsorbItem() NULL!!!!!!!!!!!!!");
    return nullptr;
}

void QJBattleCommonUI::AddAbsorbItem(eAbsorbItemType type, const engine::PictureAsset& sprite,
                                     const ZBBigDouble& bdAmount, engine::Vec2 vCanvasPos,
                                     float fStartScale) {
    // The amount is either handed to an item or credited here, never both, so the caller must not
    // credit it as well.
    if (QJInGameUI_AbsorbItem* item = getNewAbsorbItem())
        item->Initialize(type, sprite, bdAmount, vCanvasPos, fStartScale);
    else
        CreditByType(type, bdAmount);
}

void QJBattleCommonUI::ClearAbsorbItems() {
    // Items are cleared before the pops are reset, because the amounts they still carry are
    // credited on the way out and that restarts the pops.
    for (QJInGameUI_AbsorbItem* item : m_aAbsorbItem)
        if (item != nullptr) item->ClearAbsorb();
    resetPops();
}

int QJBattleCommonUI::ActiveAbsorbItems() const {
    int n = 0;
    for (const QJInGameUI_AbsorbItem* item : m_aAbsorbItem)
        if (item != nullptr && item->IsEnabled()) ++n;
    return n;
}

engine::Vec2 QJBattleCommonUI::IconCanvasPos(eAbsorbItemType type) const {
    const engine::Image* icon = m_Image_Icon_Gold;
    if (type == eAbsorbItemType::Orb)
        icon = m_Image_Icon_Orb;
    else if (type == eAbsorbItemType::PigTail || type == eAbsorbItemType::PigTail_Dungeon)
        icon = m_Image_Icon_PigTail;
    // Without an icon the position is the canvas origin, so callers get a usable value but not a
    // meaningful target.
    if (icon == nullptr) return {};
    const engine::Rect& r = icon->LayoutRect();
    // The centre of the icon's layout rectangle: x 100 with width 40 gives 120.
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The pulse (1.3 times in 0.05 s, back in 0.15 s) and the fade (in 0.1 s, held 1.6 s, out 0.4 s),
// both restarted from rest by every gain.
void QJBattleCommonUI::showGet(ZBTween_Vector3* scale, ZBTween_Color* colour) {
    if (scale == nullptr || colour == nullptr) return;
    // Starts from the stored rest scale, not the current one. A gain that lands in mid-pulse would
    // otherwise grow from the enlarged size, 1.3 times 1.3 giving 1.69, and the icon would creep
    // larger with quick gains.
    const engine::Vec3 s = scale->GetDefaultValue();
    scale->StartTween(s, {s.x * 1.3f, s.y * 1.3f, s.z * 1.3f}, 0.05f, false);
    scale->AddTween(s, 0.15f, false);
    const ZBColor32 rest = colour->GetDefaultValue();
    ZBColor32 shown = rest;
    shown.a = 255;
    colour->StartTween(rest, shown, 0.1f, false);
    // A tween from the shown colour to the same colour is the hold. With the fades before and
    // after it the text is visible for about 2.1 s in all.
    colour->AddTween(shown, 1.6f, false);
    colour->AddTween(rest, 0.4f, false);
}

void QJBattleCommonUI::applyPop(const ZBTween_Vector3* scale, const ZBTween_Color* colour,
                                engine::Image* icon, engine::Text* text) {
    if (scale != nullptr) {
        if (icon != nullptr) icon->GetObject()->GetTransform().localScale = scale->CurrentValue();
        // The amount text takes the same absolute scale as the icon, so its own scale from the
        // scene is overwritten; only its colour is separate.
        if (text != nullptr) text->GetObject()->GetTransform().localScale = scale->CurrentValue();
    }
    if (colour != nullptr && text != nullptr) text->SetColor(colour->CurrentValue().ToColor());
}

void QJBattleCommonUI::applyPops() {
    applyPop(m_tween_Scale_Gold.get(), m_tween_Color_Gold.get(), m_Image_Icon_Gold, m_Text_Add_Gold);
    applyPop(m_tween_Scale_Orb.get(), m_tween_Color_Orb.get(), m_Image_Icon_Orb, m_Text_Add_Orb);
    applyPop(m_tween_Scale_PigTail.get(), m_tween_Color_PigTail.get(), m_Image_Icon_PigTail,
             m_Text_Add_PigTail);
}

void QJBattleCommonUI::resetPops() {
    for (ZBTween* t : std::initializer_list<ZBTween*>{m_tween_Scale_Gold.get(), m_tween_Scale_Orb.get(),
                                                      m_tween_Scale_PigTail.get(), m_tween_Color_Gold.get(),
                                                      m_tween_Color_Orb.get(), m_tween_Color_PigTail.get()})
        if (t != nullptr) t->ResetTween();
    // Writes the rest values to the screen at once instead of leaving the last pulse visible until
    // the next LateUpdate.
    applyPops();
}

void QJBattleCommonUI::LateUpdate(float /*dt*/) {
    if (!m_bInitialized) return;
    applyPops();
    // Makes the sum a per-frame amount. GetAddGoldInCurrentFrame reads zero from here until the
    // next gold gain, so it has to be asked before this runs.
    m_bdAddGold = ZBBigDouble::Zero;
    refreshValues();
}

// Only a changed total is written again, so a steady frame formats nothing.
void QJBattleCommonUI::refreshValues() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    auto show = [](engine::Text* t, const ZBBigDouble& v, ZBBigDouble& shown) {
        // The remembered totals start at -1, so a first total of 0 still differs and gets written.
        // With no text the remembered value is left untouched.
        if (t == nullptr || v == shown) return;
        shown = v;
        t->SetText(ZBMath::ToAlphabetNumber(v));
    };
    show(m_Text_Value_Gold, gd->ZBNGold(), m_bdShownGold);
    show(m_Text_Value_Orb, gd->ZBNMonsterOrb(), m_bdShownOrb);
    show(m_Text_Value_PigTail, gd->ZBNPigTail(), m_bdShownPigTail);
}
