// The strip overlays' side of the battles' seam and of the player state's plot hooks: each call
// goes to its overlay when the scene has one, and on to the seam before in any case (a recorder
// there still hears every call).

#include "ui/menu/QJBattleUI_Battle_Castle.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill_Content.h"
#include "ui/menu/QJBattleUI_Battle_Realty.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Stage.h"
#include "ui/menu/QJMenuGameDataHooks.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "gamedata/QJGameData_CharacterDefender.h"

namespace {
// These helpers read the instance on every call, so no overlay pointer is kept from one call to
// the next, and a null result means the scene has no such overlay.
QJBattleUI_Battle_Dungeon* dungeon() { return QJBattleUI_Battle_Dungeon::Instance; }
QJBattleUI_Battle_Castle* castle() { return QJBattleUI_Battle_Castle::Instance; }
QJBattleUI_Battle_Realty* realty() { return QJBattleUI_Battle_Realty::Instance; }
// Gives a plot only when both the strip and the plot itself are initialised. The plot hooks at the
// end rely on this and test nothing but null.
QJBattleUI_Battle_Realty_Stage* plot(uint32_t s, uint32_t k) {
    QJBattleUI_Battle_Realty* r = realty();
    QJBattleUI_Battle_Realty_Stage* p =
        r != nullptr && r->IsInitialized() ? r->GetUiBattleRealtyStage(s, k) : nullptr;
    // An ended strip's plot shows nothing: its gold is credited the battles' way.
    return p != nullptr && p->IsInitialized() ? p : nullptr;
}
QJBattleUI_Battle* strip(QJBattleHooks::eStrip e) {
    switch (e) {
        case QJBattleHooks::eStrip::Castle:
            return castle();
        case QJBattleHooks::eStrip::Dungeon:
            return dungeon();
        case QJBattleHooks::eStrip::Realty:
            return realty();
    }
    // Reached only by a value outside the three strips; callers treat it like a missing overlay.
    return nullptr;
}
// Wipes and covers differ only in opacity: black(0.5f) is {0, 0, 0, 0.5}.
engine::Color black(float fAlpha) { return {0.0f, 0.0f, 0.0f, fAlpha}; }
}  // namespace

// Calls the next seam in the chain or, at its end, the base class. The base call is qualified, so
// it is not dispatched virtually and cannot come back into the same override. The outer
// parentheses make it an expression, so that the methods with a result can return or store it.
#define ZB_PASS_ON(call) (m_pNext ? m_pNext->call : QJBattleHooks::call)

// On start the seam before goes first and the overlay second; Castle_EndUI runs the other way
// round, so the two calls nest.
void QJMenuBattleHooks::Castle_StartUI() {
    ZB_PASS_ON(Castle_StartUI());
    QJBattleUI_Battle_Castle* c = castle();
    if (c == nullptr) return;
    // The strip is initialised on demand, since it must be ready before StartUI. A strip that
    // already is initialised is only started.
    if (!c->IsInitialized()) c->InitializeUI();
    c->StartUI();
}
void QJMenuBattleHooks::Castle_EndUI() {
    if (QJBattleUI_Battle_Castle* c = castle()) c->EndUI();
    ZB_PASS_ON(Castle_EndUI());
}
// Keeps the castle's order: chain first, then initialise if needed, then start.
void QJMenuBattleHooks::Dungeon_StartUI() {
    ZB_PASS_ON(Dungeon_StartUI());
    QJBattleUI_Battle_Dungeon* d = dungeon();
    if (d == nullptr) return;
    if (!d->IsInitialized()) d->InitializeUI();
    d->StartUI();
}
void QJMenuBattleHooks::Dungeon_EndUI() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->EndUI();
    ZB_PASS_ON(Dungeon_EndUI());
}

// This and the dungeon reports up to Dungeon_OnHPChanged check only that the overlay exists, not
// that it is initialised. The overlay hears each one before the chain does.
void QJMenuBattleHooks::Dungeon_SetMyPos(float f) {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->SetMyPos(f);
    ZB_PASS_ON(Dungeon_SetMyPos(f));
}
void QJMenuBattleHooks::Dungeon_SetMapName() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->SetMapName();
    ZB_PASS_ON(Dungeon_SetMapName());
}
void QJMenuBattleHooks::Dungeon_ShowMapStart() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->ShowMapStart();
    ZB_PASS_ON(Dungeon_ShowMapStart());
}
void QJMenuBattleHooks::Dungeon_ShowBoss() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->ShowBoss();
    ZB_PASS_ON(Dungeon_ShowBoss());
}
void QJMenuBattleHooks::Dungeon_HideShowBoss() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->HideShowBoss();
    ZB_PASS_ON(Dungeon_HideShowBoss());
}
void QJMenuBattleHooks::Dungeon_ShowBossTime() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->ShowBossTime();
    ZB_PASS_ON(Dungeon_ShowBossTime());
}
void QJMenuBattleHooks::Dungeon_HideBossTime() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->HideBossTime();
    ZB_PASS_ON(Dungeon_HideBossTime());
}
void QJMenuBattleHooks::Dungeon_SetBossTime_Clear() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->SetBossTime_Clear();
    ZB_PASS_ON(Dungeon_SetBossTime_Clear());
}
void QJMenuBattleHooks::Dungeon_SetBossTime_TimeOver() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->SetBossTime_TimeOver();
    ZB_PASS_ON(Dungeon_SetBossTime_TimeOver());
}
void QJMenuBattleHooks::Dungeon_ShowOnePunchMode() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->ShowOnePunchMode();
    ZB_PASS_ON(Dungeon_ShowOnePunchMode());
}
void QJMenuBattleHooks::Dungeon_CheckBuffIcon() {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->CheckBuffIcon();
    ZB_PASS_ON(Dungeon_CheckBuffIcon());
}
void QJMenuBattleHooks::Dungeon_OnRaidersHired(uint32_t ui) {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->OnRaidersHired(ui);
    ZB_PASS_ON(Dungeon_OnRaidersHired(ui));
}
void QJMenuBattleHooks::Dungeon_OnHPChanged(float f) {
    if (QJBattleUI_Battle_Dungeon* d = dungeon()) d->OnHPChanged(f);
    ZB_PASS_ON(Dungeon_OnHPChanged(f));
}
// Showing the skill bar only switches its object on or off. The chain is told first, because the
// early return for a missing overlay would otherwise skip it.
void QJMenuBattleHooks::Dungeon_ShowSkillUI(bool b) {
    ZB_PASS_ON(Dungeon_ShowSkillUI(b));
    QJBattleUI_Battle_Dungeon* d = dungeon();
    if (d == nullptr) return;
    if (QJBattleUI_Battle_Dungeon_Skill* s = d->m_SkillUI.Get()) s->GetObject()->SetActive(b);
}
// Follows the links from overlay to skill bar to first skill to button image, with null carried
// through from the first missing one. The chain is asked only in that case; a button found here is
// returned without passing the call on.
engine::Object* QJMenuBattleHooks::Dungeon_GetSkillButton1() {
    QJBattleUI_Battle_Dungeon* d = dungeon();
    QJBattleUI_Battle_Dungeon_Skill* bar = d != nullptr ? d->m_SkillUI.Get() : nullptr;
    QJBattleUI_Battle_Dungeon_Skill_Content* first = bar != nullptr ? bar->m_SkillContent.Get() : nullptr;
    engine::Image* button = first != nullptr ? first->m_Image_Button.Get() : nullptr;
    if (button == nullptr) return ZB_PASS_ON(Dungeon_GetSkillButton1());
    return button->GetObject();
}
bool QJMenuBattleHooks::Dungeon_StartShowAdsBroker() {
    // The chain is called before the overlay is looked at, so it hears the request whoever handles
    // it. Its answer counts only when the overlay is missing or not initialised; otherwise the
    // result is true, even if the chain said false.
    const bool bPassedOn = ZB_PASS_ON(Dungeon_StartShowAdsBroker());
    QJBattleUI_Battle_Dungeon* d = dungeon();
    if (d == nullptr || !d->IsInitialized()) return bPassedOn;
    d->StartShowAdsBroker();
    return true;
}

// Initialising is a call of its own for this strip: Realty_StartUI does not do it on demand as the
// castle and dungeon starts do.
void QJMenuBattleHooks::Realty_InitializeUI() {
    if (QJBattleUI_Battle_Realty* r = realty()) r->InitializeUI();
    ZB_PASS_ON(Realty_InitializeUI());
}
void QJMenuBattleHooks::Realty_StartUI() {
    if (QJBattleUI_Battle_Realty* r = realty()) r->StartUI();
    ZB_PASS_ON(Realty_StartUI());
}
void QJMenuBattleHooks::Realty_EndUI() {
    if (QJBattleUI_Battle_Realty* r = realty()) r->EndUI();
    ZB_PASS_ON(Realty_EndUI());
}
void QJMenuBattleHooks::Realty_SetMapPos(float f) {
    if (QJBattleUI_Battle_Realty* r = realty()) r->SetMapPos(f);
    ZB_PASS_ON(Realty_SetMapPos(f));
}
void QJMenuBattleHooks::Realty_OnCurrentStageChanged() {
    if (QJBattleUI_Battle_Realty* r = realty()) r->OnCurrentStageChanged();
    ZB_PASS_ON(Realty_OnCurrentStageChanged());
}
// The battles keep their own timers for what follows a wipe, so the wipes carry no callback: the
// floor change goes on also on a screen without the overlay.
void QJMenuBattleHooks::Strip_FadeOut(eStrip e, float fAlpha, float fSeconds) {
    if (QJBattleUI_Battle* o = strip(e)) o->FadeOut(black(fAlpha), fSeconds, nullptr);
    ZB_PASS_ON(Strip_FadeOut(e, fAlpha, fSeconds));
}
void QJMenuBattleHooks::Strip_FadeIn(eStrip e, float fAlpha, float fSeconds) {
    if (QJBattleUI_Battle* o = strip(e)) o->FadeIn(black(fAlpha), fSeconds, nullptr);
    ZB_PASS_ON(Strip_FadeIn(e, fAlpha, fSeconds));
}
void QJMenuBattleHooks::Strip_SetScreenHide(eStrip e, float fAlpha) {
    if (QJBattleUI_Battle* o = strip(e)) o->SetScreenHide(black(fAlpha));
    ZB_PASS_ON(Strip_SetScreenHide(e, fAlpha));
}
void QJMenuBattleHooks::Strip_SetScreenShow(eStrip e) {
    if (QJBattleUI_Battle* o = strip(e)) o->SetScreenShow();
    ZB_PASS_ON(Strip_SetScreenShow(e));
}
// An existing overlay decides alone: if it is uncovered the result is false even when the chain
// says true. The chain is still asked first, so that it hears the call.
bool QJMenuBattleHooks::Strip_IsCovered(eStrip e) {
    const bool bPassedOn = ZB_PASS_ON(Strip_IsCovered(e));
    const QJBattleUI_Battle* o = strip(e);
    return o != nullptr ? o->IsCoverShown() : bPassedOn;
}

// The crystal is found through its own instance and not through the castle strip, so it can be
// initialised whether or not that strip exists.
void QJMenuBattleHooks::Castle_InitializeCrystal() {
    if (QJBattleUI_Battle_Castle_Crystal* c = QJBattleUI_Battle_Castle_Crystal::Instance) c->InitializeUI();
    ZB_PASS_ON(Castle_InitializeCrystal());
}
void QJMenuBattleHooks::Castle_CheckCurrentIsInEvent() {
    if (QJBattleUI_Battle_Castle_Crystal* c = QJBattleUI_Battle_Castle_Crystal::Instance)
        c->CheckCurrentIsInEvent();
    ZB_PASS_ON(Castle_CheckCurrentIsInEvent());
}

#undef ZB_PASS_ON

// The base class handles the hire first and in every case. The castle's skill bar is told
// afterwards, and only with a defender at hand, because its ID is what gets passed.
void QJMenuGameDataHooks::Castle_HireDefender(QJGameData_CharacterDefender* gd) {
    QJBattleGameDataHooks::Castle_HireDefender(gd);
    QJBattleUI_Battle_Castle* c = castle();
    QJBattleUI_Battle_Dungeon_Skill* bar = c != nullptr ? c->m_SkillUI.Get() : nullptr;
    if (bar != nullptr && gd != nullptr) bar->OnRaidersHired(gd->GetID());
}

// An initialised strip answers with the season of its page; until then the base class answers.
int32_t QJMenuGameDataHooks::Realty_GetCurrentSeason() {
    QJBattleUI_Battle_Realty* r = realty();
    return r != nullptr && r->IsInitialized() ? r->GetCurrentSeason()
                                              : QJBattleGameDataHooks::Realty_GetCurrentSeason();
}
// Exactly one side handles the gold. True means a ready plot has taken the amount and the base
// class was not called; without such a plot the base class gets the amount and its result is
// returned.
bool QJMenuGameDataHooks::Realty_ShowGetGold(uint32_t s, uint32_t k, const ZBBigDouble& bd) {
    QJBattleUI_Battle_Realty_Stage* p = plot(s, k);
    if (p == nullptr) return QJBattleGameDataHooks::Realty_ShowGetGold(s, k, bd);
    p->ShowGetGold(bd);
    return true;
}
// This hook and those after it do not call the base class: they only drive the strip's display,
// and nothing happens when it is missing. Here the strip merely has to exist.
void QJMenuGameDataHooks::Realty_PlayCollectCoins() {
    if (QJBattleUI_Battle_Realty* r = realty()) r->PlayCollectCoins();
}
// From here on the calls go through plot(), so they are dropped while the strip or the plot is not
// initialised.
void QJMenuGameDataHooks::Realty_SetRealtyImage(uint32_t s, uint32_t k) {
    if (QJBattleUI_Battle_Realty_Stage* p = plot(s, k)) p->SetRealtyImage();
}
void QJMenuGameDataHooks::Realty_PlayAnimation_BuildNew(uint32_t s, uint32_t k) {
    if (QJBattleUI_Battle_Realty_Stage* p = plot(s, k)) p->PlayAnimation_BuildNew();
}
void QJMenuGameDataHooks::Realty_PlayAnimation_LevelUp(uint32_t s, uint32_t k) {
    if (QJBattleUI_Battle_Realty_Stage* p = plot(s, k)) p->PlayAnimation_LevelUp();
}
void QJMenuGameDataHooks::Realty_MakeSmoke(uint32_t s, uint32_t k) {
    if (QJBattleUI_Battle_Realty_Stage* p = plot(s, k)) p->MakeSmoke();
}
