/*
 * Runs the dungeon overlay as a set of timed pieces that outside calls switch on and onTick
 * advances each frame. A Show or Start call raises a flag and resets a clock, the matching tick
 * method turns that clock into alpha, position or text, and the piece lowers its flag when the
 * clock runs out. The boss timer has no clock of its own: while its flag is up it polls
 * QJBattleDungeon and QJGameData. InitializeUI has to come first, because onTick does nothing
 * before it. The advert offer reports its outcome back to the battle through OkAskAds or
 * CancelAskAds.
 */
#include "ui/menu/QJBattleUI_Battle_Dungeon.h"

#include <cmath>
#include <cstdio>

#include "battle/QJBattleDungeon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "tables/QJDataTable_Monster.h"
#include "ui/menu/QJBattleUI_Battle_Castle.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Dungeon);

QJBattleUI_Battle_Dungeon* QJBattleUI_Battle_Dungeon::Instance = nullptr;

namespace {
constexpr float kPi = 3.14159265f;
// Fades in over the first tenth and out over the last.
float envelope(float t) {
    // t is the progress through a banner's run: 0.05 gives 0.5, 0.5 gives 1 and 0.95 gives 0.5
    // again. Both ramps reach 1 at their inner end, so the alpha does not jump where the cases
    // meet.
    if (t < 0.1f) return 10.0f * t;
    if (t >= 0.9f) return 10.0f * (1.0f - t);
    return 1.0f;
}
void setAlpha(engine::Graphic* g, float a) {
    if (g) g->SetAlpha(a);
}
void show(engine::Object* o, bool b) {
    if (o) o->SetActive(b);
}
template <class T>
void show(engine::Handle<T>& h, bool b) {
    if (T* c = h.Get()) c->GetObject()->SetActive(b);
}
// An object handle holds the object itself, not a component on it, so it needs this overload;
// being no template, it is preferred over the one above.
void show(engine::Handle<engine::Object>& h, bool b) { show(h.Get(), b); }
// False without a dungeon battle, which leaves the badge hidden and the attack icon at full
// strength.
bool onePunch() {
    const QJBattleDungeon* d = QJBattleDungeon::Instance;
    return d != nullptr && d->GetCurrentOnePunchMode() != QJBattleDungeon::eOnePunchMode::None;
}
}  // namespace

// The quoted names are independent of the C++ identifiers: renaming a member does not change the
// name it is bound under, and a new handle needs its own line here.
void QJBattleUI_Battle_Dungeon::Bind(engine::Binder<QJBattleUI_Battle_Dungeon>& b) {
    using C = QJBattleUI_Battle_Dungeon;
    BindBase(b);
    b.Field("m_Image_DistInfo", &C::m_Image_DistInfo);
    b.Field("m_RT_DistInfoMyPos", &C::m_RT_DistInfoMyPos);
    b.Field("m_Image_MapStart", &C::m_Image_MapStart);
    b.Field("m_Text_MapStart_MapCount", &C::m_Text_MapStart_MapCount);
    b.Field("m_Text_MapStart_MapModifier", &C::m_Text_MapStart_MapModifier);
    b.Field("m_Text_MapStart_MapName", &C::m_Text_MapStart_MapName);
    b.Field("m_Image_Boss", &C::m_Image_Boss);
    b.Field("m_Text_Boss", &C::m_Text_Boss);
    b.Field("m_Text_BossName", &C::m_Text_BossName);
    b.Field("m_Image_BossTime", &C::m_Image_BossTime);
    b.Field("m_Text_BossTime", &C::m_Text_BossTime);
    b.Field("m_gauge_BossHp", &C::m_gauge_BossHp);
    b.Field("m_gauge_BossTimer", &C::m_gauge_BossTimer);
    b.Field("m_Text_BossName2", &C::m_Text_BossName2);
    b.Field("m_SkillUI", &C::m_SkillUI);
    b.Field("m_Image_BuffMoveSpeed", &C::m_Image_BuffMoveSpeed);
    b.Field("m_Text_BuffMoveSpeed", &C::m_Text_BuffMoveSpeed);
    b.Field("m_Image_BuffAttack", &C::m_Image_BuffAttack);
    b.Field("m_Text_BuffAttack", &C::m_Text_BuffAttack);
    b.Field("m_RT_AdsBroke", &C::m_RT_AdsBroke);
    b.Field("m_Text_AdsBrokerCount", &C::m_Text_AdsBrokerCount);
    b.Field("m_GO_OnePunchMode", &C::m_GO_OnePunchMode);
    b.Field("m_Text_OnePunchMode", &C::m_Text_OnePunchMode);
    b.Method("OnButtonClick_Ads", &C::OnButtonClick_Ads);
}

// The first overlay to wake keeps the slot; a later one does not replace it.
void QJBattleUI_Battle_Dungeon::Awake() {
    if (Instance == nullptr) Instance = this;
}

// Only the overlay that holds the slot clears it, so destroying a second one leaves Instance
// intact.
void QJBattleUI_Battle_Dungeon::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Battle_Dungeon::InitializeUI() {
    QJBattleUI_Battle::InitializeUI();
    m_bShowMapStart = m_bShowBoss = false;
    m_fShowMapStartTime = m_fShowBossTime = 0.0f;
    show(m_Image_MapStart, false);
    show(m_Image_Boss, false);
    show(m_Image_DistInfo, true);
    show(m_Image_BossTime, false);
    m_bShowBossFightTime = false;
    // Taken before any countdown or result is written, since tickBossTime and both SetBossTime
    // methods put this colour back with their text.
    if (engine::Text* t = m_Text_BossTime.Get()) m_col_BossTime = t->GetColor();
    QJMenuText::LocalizeLabel(m_Text_Boss.Get());
    // The bar stores the battle pointer as it is at this moment, so the dungeon's Instance should
    // be set before this runs.
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get())
        skill->InitializeSkillUI(QJGameData_Character::eCharacterType::Raider, QJBattleDungeon::Instance);
    if (engine::Object* ads = m_RT_AdsBroke.Get()) {
        ads->Rect().anchoredPosition = {0.0f, kAdsHiddenY, 0.0f};
        ads->SetActive(false);
    }
    m_bShowAdsBroker = false;
    show(m_GO_OnePunchMode, true);
    m_bInitialized = true;
}

// Lowers the flags but leaves the banner clocks alone: ShowMapStart and ShowBoss set them afresh,
// and a lowered flag keeps the ticks from reading them.
void QJBattleUI_Battle_Dungeon::StartUI() {
    m_bShowMapStart = m_bShowBoss = false;
    show(m_Image_MapStart, false);
    show(m_Image_Boss, false);
    show(m_Image_DistInfo, true);
    show(m_Image_BossTime, false);
    m_bShowBossFightTime = false;
    show(m_RT_AdsBroke, false);
    m_bShowAdsBroker = false;
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get()) skill->StartSkillUI();
}

void QJBattleUI_Battle_Dungeon::EndUI() {
    QJBattleUI_Battle::EndUI();
    show(m_Image_Boss, false);
    m_bShowBoss = false;
    show(m_Image_DistInfo, false);
    show(m_Image_BossTime, false);
    m_bShowBossFightTime = false;
    // The offer ends with the battle: a hidden panel must not decline it later.
    show(m_RT_AdsBroke, false);
    m_bShowAdsBroker = false;
}

// The banner and advert ticks test their own flags. The boss timer is tested here instead, because
// ShowBossTime also calls tickBossTime directly.
void QJBattleUI_Battle_Dungeon::onTick(float dt) {
    if (!m_bInitialized) return;
    tickMapStart(dt);
    tickBoss(dt);
    if (m_bShowBossFightTime) tickBossTime();
    tickBuffTimes();
    tickAdsBroker(dt);
}

// Moves the marker through its anchors, so the ratio is a share of the parent's width at any size:
// 0.25 puts it a quarter of the way along. The offset is zeroed because it would add to that
// position.
void QJBattleUI_Battle_Dungeon::SetMyPos(float fPosRatio) {
    engine::Object* o = m_RT_DistInfoMyPos.Get();
    if (o == nullptr) return;
    engine::RectData& r = o->Rect();
    r.anchorMin = r.anchorMax = {fPosRatio, 0.5f};
    r.anchoredPosition = {0.0f, 0.0f, 0.0f};
}

void QJBattleUI_Battle_Dungeon::SetMapName() {
    engine::Text* t = m_Text_MapName.Get();
    const QJGameData* gd = QJGameData::Instance;
    // Without a text or game data the old label stays; without a map row the stage number is still
    // written, with an empty name.
    if (t == nullptr || gd == nullptr) return;
    const auto* map = gd->GetCurrentMapTableData();
    t->SetText(ZBStringFormat::Format(QJMenuText::Get("MAP_NAME"), gd->GetCurrentTotalStage(),
                                      map ? map->m_TEXT_MAPNAME : std::string_view()));
    t->SetFontSize(16);
}

void QJBattleUI_Battle_Dungeon::setMapStartAlpha(float fImage, float fLines) {
    setAlpha(m_Image_MapStart.Get(), fImage);
    setAlpha(m_Text_MapStart_MapCount.Get(), fLines);
    setAlpha(m_Text_MapStart_MapModifier.Get(), fLines);
    setAlpha(m_Text_MapStart_MapName.Get(), fLines);
}

// The boss banner has priority: a floor start asked for while it is up is dropped, not queued.
void QJBattleUI_Battle_Dungeon::ShowMapStart() {
    if (m_bShowBoss) return;
    show(m_Image_MapStart, true);
    if (m_bShowMapStart) {
        // Already up: stays at full strength instead of fading in again.
        m_fShowMapStartTime = 0.1f;
        setMapStartAlpha(0.5f, 1.0f);
    } else {
        m_fShowMapStartTime = 0.0f;
        setMapStartAlpha(0.0f, 0.0f);
    }
    m_bShowMapStart = true;
    const QJGameData* gd = QJGameData::Instance;
    // The banner is already up at this point; without game data it runs with the texts it had.
    if (gd == nullptr) return;
    const auto* map = gd->GetCurrentMapTableData();
    if (engine::Text* t = m_Text_MapStart_MapCount.Get())
        t->SetText(ZBStringFormat::Format("<color=#FFA8A8FF>{0}</color>{1}", gd->GetCurrentTotalStage(),
                                          QJMenuText::Get("area")));
    if (engine::Text* t = m_Text_MapStart_MapModifier.Get())
        t->SetText(map ? map->m_TEXT_MAPNAME_MODIFIER : std::string_view());
    if (engine::Text* t = m_Text_MapStart_MapName.Get())
        t->SetText(map ? map->m_TEXT_MAPNAME : std::string_view());
}

void QJBattleUI_Battle_Dungeon::tickMapStart(float dt) {
    if (!m_bShowMapStart) return;
    // The clock counts progress, not seconds: at 0.3 per second the banner lasts about 3.3 s, with
    // fades of a third of a second at each end.
    m_fShowMapStartTime += 0.3f * dt;
    if (m_fShowMapStartTime >= 1.0f) {
        show(m_Image_MapStart, false);
        m_bShowMapStart = false;
        m_fShowMapStartTime = 0.0f;
        return;
    }
    const float e = envelope(m_fShowMapStartTime);
    // The backdrop peaks at half the strength of the lines, so the strip stays visible through it.
    setMapStartAlpha(0.5f * e, e);
}

// Ends a running floor banner first, so the two never overlap; ShowMapStart keeps the same rule
// from its side.
void QJBattleUI_Battle_Dungeon::ShowBoss() {
    show(m_Image_MapStart, false);
    m_bShowMapStart = false;
    m_fShowMapStartTime = 0.0f;
    show(m_Image_Boss, true);
    m_bShowBoss = true;
    m_fShowBossTime = 0.0f;
    setAlpha(m_Image_Boss.Get(), 0.0f);
    const QJGameData* gd = QJGameData::Instance;
    std::string name;
    // The name comes from the first monster in the list, so the list has to be filled before this
    // call; if it is empty or the row is null, both name texts are cleared.
    if (gd != nullptr && !gd->ListMonster().empty())
        if (const auto* row = gd->ListMonster()[0]->GetDataTable()) name = row->m_TEXT_NAME;
    if (engine::Text* t = m_Text_BossName.Get()) t->SetText(name);
    if (engine::Text* t = m_Text_BossName2.Get()) t->SetText(name);
}

void QJBattleUI_Battle_Dungeon::HideShowBoss() {
    show(m_Image_Boss, false);
    m_bShowBoss = false;
    m_fShowBossTime = 0.0f;
}

void QJBattleUI_Battle_Dungeon::tickBoss(float dt) {
    if (!m_bShowBoss) return;
    // At 0.5 per second the banner lasts 2 s.
    m_fShowBossTime += 0.5f * dt;
    if (m_fShowBossTime >= 1.0f) return HideShowBoss();
    // The absolute sine gives four flashes in the run, one each half second: progress 0.125 gives
    // sin(pi/2), so alpha 0.5, and 0.25 is back at 0. The texts follow the plain envelope and do
    // not flash.
    setAlpha(m_Image_Boss.Get(), std::fabs(std::sin(4.0f * kPi * m_fShowBossTime)) * 0.5f);
    const float e = envelope(m_fShowBossTime);
    setAlpha(m_Text_Boss.Get(), e);
    setAlpha(m_Text_BossName.Get(), e);
}

// The timer takes the place of the distance bar, and HideBossTime swaps them back. Forgetting the
// shown second and ticking at once puts the current time up without waiting for the next frame.
void QJBattleUI_Battle_Dungeon::ShowBossTime() {
    show(m_Image_DistInfo, false);
    show(m_Image_BossTime, true);
    m_bShowBossFightTime = true;
    m_nShownBossSeconds = -1;
    tickBossTime();
}

void QJBattleUI_Battle_Dungeon::HideBossTime() {
    show(m_Image_DistInfo, true);
    show(m_Image_BossTime, false);
    m_bShowBossFightTime = false;
}

// Acts on Appear, Fight and None only. In other states text and gauge stay as they are, which lets
// a clear or time-over message stand.
void QJBattleUI_Battle_Dungeon::tickBossTime() {
    const QJBattleDungeon* dungeon = QJBattleDungeon::Instance;
    const QJGameData* gd = QJGameData::Instance;
    using S = QJBattleDungeon::eBossState;
    const S state = dungeon ? dungeon->BossState() : S::None;
    engine::Image* gauge = m_gauge_BossTimer.Get();
    if (state == S::Appear || state == S::Fight) {
        const float time = gd ? gd->DungeonBossTime() : 0.0f;
        // Cut to whole seconds and never below 0, so it cannot equal the -1 that marks the text as
        // stale. 75.8 s becomes 75 and reads "01 : 15".
        const int s = time > 0.0f ? static_cast<int>(time) : 0;
        if (engine::Text* t = m_Text_BossTime.Get(); t != nullptr && s != m_nShownBossSeconds) {
            m_nShownBossSeconds = s;
            char buf[24];
            std::snprintf(buf, sizeof buf, "%02d : %02d", s / 60, s % 60);
            t->SetText(buf);
            t->SetColor(m_col_BossTime);
        }
        const float limit = QJGameData_Calc::Instance ? QJGameData_Calc::Instance->GetBoss_TimeLimit() : 0.0f;
        // The extra 0.99 covers the fraction the text cuts off: with a limit of 30, a time of
        // 30.99 still reads 30 and fills the gauge exactly. It also keeps the divisor above 0 when
        // the limit is 0.
        if (gauge) gauge->SetFillAmount(time / (limit + 0.99f));
    } else if (state == S::None) {
        // No boss, or no dungeon at all: the gauge waits full and the text is left alone.
        if (gauge) gauge->SetFillAmount(1.0f);
    }
}

void QJBattleUI_Battle_Dungeon::SetBossTime_Clear() {
    if (engine::Text* t = m_Text_BossTime.Get()) {
        t->SetText(QJMenuText::Get("Boss_Clear"));
        t->SetColor(m_col_BossTime);
    }
    // The text no longer shows a number, so the next countdown tick must write even if its second
    // equals the last one shown.
    m_nShownBossSeconds = -1;
}

void QJBattleUI_Battle_Dungeon::SetBossTime_TimeOver() {
    if (engine::Text* t = m_Text_BossTime.Get()) {
        t->SetText(QJMenuText::Get("Boss_TimeOver"));
        t->SetColor(m_col_BossTime);
    }
    m_nShownBossSeconds = -1;
}

void QJBattleUI_Battle_Dungeon::OnHPChanged(float fillAmount) {
    if (engine::Image* g = m_gauge_BossHp.Get()) g->SetFillAmount(fillAmount);
}

void QJBattleUI_Battle_Dungeon::OnRaidersHired(uint32_t uiCharacterID) {
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get()) skill->OnRaidersHired(uiCharacterID);
}

void QJBattleUI_Battle_Dungeon::OnRaidersCostumeChanged(uint32_t uiCharacterID) {
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get())
        skill->OnCharacterCostumeChanged(uiCharacterID);
}

// nShown is the caller's record for this one text. It changes only when the whole second does, so
// the string is built about once a second instead of each frame.
void QJBattleUI_Battle_Dungeon::setBuffText(engine::Text* t, float fSeconds, int& nShown) {
    // A buff that has run out keeps its last text; hiding the icon is left to CheckBuffIcon.
    if (t == nullptr || fSeconds <= 0.0f) return;
    const int s = static_cast<int>(fSeconds);
    if (s == nShown) return;
    nShown = s;
    t->SetText(ZBMath::ToStringFromSecond_BuffTime(fSeconds));
}

void QJBattleUI_Battle_Dungeon::tickBuffTimes() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    setBuffText(m_Text_BuffMoveSpeed.Get(), gd->BuffTime_MoveSpeed(), m_nShownMoveSeconds);
    setBuffText(m_Text_BuffAttack.Get(), gd->BuffTime_Attack(), m_nShownAttackSeconds);
}

// The ticks refresh only the times, so this has to be called when a buff starts or ends for the
// icons to appear or go.
void QJBattleUI_Battle_Dungeon::CheckBuffIcon() {
    const QJGameData* gd = QJGameData::Instance;
    const float move = gd ? gd->BuffTime_MoveSpeed() : 0.0f, attack = gd ? gd->BuffTime_Attack() : 0.0f;
    show(m_Image_BuffMoveSpeed, move > 0.0f);
    show(m_Image_BuffAttack, attack > 0.0f);
    // Half transparent during one-punch mode. The tint is worked out only here, so a change of
    // mode shows after the next call.
    if (engine::Image* i = m_Image_BuffAttack.Get())
        i->SetColor(onePunch() ? engine::Color{1, 1, 1, 0.5f} : engine::Color::White());
    // Passes the check on to the castle strip. The call must stay one-way: calling back from there
    // would recurse without end.
    if (QJBattleUI_Battle_Castle* castle = QJBattleUI_Battle_Castle::Instance) castle->CheckBuffIcon();
    // Makes tickBuffTimes rewrite both texts now, even if the new time falls on the second already
    // shown.
    m_nShownMoveSeconds = m_nShownAttackSeconds = -1;
    tickBuffTimes();
}

void QJBattleUI_Battle_Dungeon::setCount(int n) {
    if (n == m_nShownCount) return;
    m_nShownCount = n;
    if (engine::Text* t = m_Text_AdsBrokerCount.Get()) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%d", n);
        t->SetText(buf);
    }
}

// Calling this during an offer restarts it. The tick with 0 puts the panel at its hidden height
// with the count at 5, so it does not flash at its old place.
void QJBattleUI_Battle_Dungeon::StartShowAdsBroker() {
    show(m_RT_AdsBroke, true);
    m_bShowAdsBroker = true;
    m_fShowAdsBrokerTime = 0.0f;
    m_nShownCount = -1;
    tickAdsBroker(0.0f);
}

// Runs the offer by seconds since its start: slide in until 0.2, count down until 5.2, slide out
// until 5.4, then decline.
void QJBattleUI_Battle_Dungeon::tickAdsBroker(float dt) {
    if (!m_bShowAdsBroker) return;
    m_fShowAdsBrokerTime += dt;
    const float a = m_fShowAdsBrokerTime;
    engine::Object* panel = m_RT_AdsBroke.Get();
    float y = 0.0f;
    if (a <= 0.2f) {
        // A quarter sine wave, quick at first and slowing into place: at 0.1 s the sine is 0.71
        // and y about -105, at 0.2 s it is 0.
        y = kAdsHiddenY * (1.0f - std::sin(a * 5.0f * kPi / 2.0f));
        setCount(5);
    } else if (a < 5.2f) {
        // The count starts after the slide: at 1.3 s floor(1.1) is 1 and it shows 4, and just
        // before 5.2 s it shows 1.
        setCount(5 - static_cast<int>(std::floor(a - 0.2f)));
    } else if (a < 5.4f) {
        // The same curve outwards: at 5.3 s y is about -255. The flag is still up, so a tap during
        // this slide accepts the offer.
        y = kAdsHiddenY * std::sin((a - 5.2f) * 5.0f * kPi / 2.0f);
        setCount(0);
    } else {
        show(panel, false);
        // Flag and clock are reset before the battle is told, so an offer started from inside
        // CancelAskAds would not be wiped. A single long frame that skips the slides also ends
        // here.
        m_bShowAdsBroker = false;
        m_fShowAdsBrokerTime = 0.0f;
        if (QJBattleDungeon* d = QJBattleDungeon::Instance) d->CancelAskAds();
        return;
    }
    if (panel) panel->Rect().anchoredPosition = {0.0f, y, 0.0f};
}

void QJBattleUI_Battle_Dungeon::OnButtonClick_Ads(engine::Object*) {
    // A second tap in the same frame, or one after the offer ran out, must not accept it again.
    if (!m_bShowAdsBroker) return;
    // With the flag lowered, tickAdsBroker cannot reach its end and decline an offer that was just
    // accepted.
    show(m_RT_AdsBroke, false);
    m_bShowAdsBroker = false;
    m_fShowAdsBrokerTime = 0.0f;
    if (QJBattleDungeon* d = QJBattleDungeon::Instance) d->OkAskAds();
}

// Reads the mode once, so the badge changes only when this is called; the text is written only if
// the mode is on.
void QJBattleUI_Battle_Dungeon::ShowOnePunchMode() {
    const bool on = onePunch();
    show(m_GO_OnePunchMode, on);
    if (on)
        if (engine::Text* t = m_Text_OnePunchMode.Get()) t->SetText(QJMenuText::Get("OnePunchMode"));
}
