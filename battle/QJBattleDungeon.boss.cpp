// The dungeon's boss: its phases, the boss clock, the time-over retreat and the two HP cuts (a
// bless item after time-outs, the advert offer).
#include <algorithm>

#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBattleMessages.h"
#include "battle/QJCharacter.h"
#include "battle/QJControllerSM.h"
#include "battle/QJLinesManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"

namespace {

QJGameData* gd() { return QJGameData::Instance; }
// shell() and menus() return the same hooks object, so either name reaches the same calls.
QJBattleHooks& shell() { return QJBattleHooks::Get(); }
QJBattleHooks& menus() { return QJBattleHooks::Get(); }
// Null while there is no main battle, so each use below tests the result before calling it.
QJLinesManager* lines() {
    return QJBattleMain::Instance != nullptr ? QJBattleMain::Instance->m_LinesManager : nullptr;
}
std::string text(const char* key) {
    return QJDataTableManager::Instance() != nullptr ? QJDataTableManager::Instance()->GetText(key)
                                                     : std::string();
}
// The boss retry counter packs two facts: the low ten bits count time-outs and the value 1024
// marks the advert cut as earned. A stored 1029 means five time-outs with the cut.
constexpr uint32_t kAdsFlag = 1024;
constexpr uint32_t kRetryMask = 1023;

}  // namespace

QJGameData_Character* QJBattleDungeon::bossRecord() const {
    const QJGameData* g = gd();
    return g != nullptr && !g->ListMonster().empty() ? g->ListMonster().front().get() : nullptr;
}

void QJBattleDungeon::setBossState(eBossState newState) {
    m_bossState = newState;
    // In one-punch mode the new state is kept, but no boss display changes and TimeOver does not
    // start the retreat.
    if (m_currentOnePunchMode == eOnePunchMode::OnePunch) return;
    switch (newState) {
        case eBossState::None:
            menus().Dungeon_HideBossTime();
            menus().Dungeon_HideShowBoss();
            break;
        case eBossState::Appear:
            menus().Dungeon_ShowBoss();
            menus().Dungeon_ShowBossTime();
            break;
        case eBossState::Clear:
            menus().Dungeon_SetBossTime_Clear();
            break;
        case eBossState::TimeOver:
            menus().Dungeon_SetBossTime_TimeOver();
            processBossTimeOver_step1();
            break;
        default:
            break;
    }
}

void QJBattleDungeon::onUpdateBossState(float dt) {
    QJGameData* g = gd();
    if (m_bossState == eBossState::Appear) {
        // At or past the boss: a frame step or an offset wave can pass 100 m without landing on it.
        if (g->DungeonDist() >= 100) m_bossState = eBossState::Fight;
    } else if (m_bossState == eBossState::Fight) {
        // The clock runs only in the Fight state, so the walk up to the boss costs no time.
        const float t = g->DungeonBossTime() - dt;
        g->SetDungeonBossTime(t);
        // True only in the frame that crosses 3 s: with dt 0.02 a step from 3.01 to 2.99 fires,
        // and the next one, from 2.99 to 2.97, does not.
        if (t < 3.0f && t + dt >= 3.0f) {
            if (QJLinesManager* l = lines()) l->OnDungeon_WaitLine();
        }
        if (t <= 0.0f) {
            g->SetDungeonBossTime(0.0f);
            setBossState(eBossState::TimeOver);
        }
    }
}

// First step of the retreat. Steps 2 and 3 follow at one-second intervals through Invoke, which
// names them by string, so renaming a step means changing that string too.
void QJBattleDungeon::processBossTimeOver_step1() {
    QJGameData* g = gd();
    // The boss unit stays on the strip until step 4; its record lives on with it.
    for (auto& r : g->ReleaseAllMonsters_Dungeon())
        retireRecord(std::move(r));
    ZBSendMessageToAllControllerSM(qjbattle::CommandMessage("StopFight"));
    for (QJCharacter* u : m_listRaiders)
        u->SetCanFight(false);
    for (QJCharacter* u : m_listMonsters)
        u->SetCanFight(false);
    const uint32_t R = calc_ReturnDist();
    // Moves the party back in 10 m steps: R of 2 gives 70, and 0 gives 90, still short of the boss
    // at 100. R must not pass 9, since the arithmetic is unsigned and 10 would wrap to a huge
    // distance.
    g->SetDungeonDistTarget(90 - 10 * R);
    g->SetDungeonDist(g->DungeonDistTarget());
    uint32_t n = g->DungeonBossRetryCount();
    // Counting stops at 100, so the low bits never carry into the advert flag. A stored 1029
    // becomes 1030 and keeps its flag.
    if ((n & kRetryMask) < 100) n += 1;
    g->SetDungeonBossRetryCount(n);
    if (QJLinesManager* l = lines()) {
        l->OnDungeon_HideLine();
        l->OnDungeon_WaitLine();
    }
    StartEarthquake(3.0f);
    Invoke("processBossTimeOver_step2", 1.0f);
}

uint32_t QJBattleDungeon::calc_ReturnDist() {
    // The balance load refuses values above 9; a hand-set constant is kept in range here too.
    const uint32_t R =
        QJGameData_Calc::Instance != nullptr ? QJGameData_Calc::Instance->GetBoss_TimeOver_ReturnDist() : 2;
    return std::min<uint32_t>(R, 9);
}

void QJBattleDungeon::processBossTimeOver_step2() {
    if (QJLinesManager* l = lines()) l->MakeForceLine_BossTimeOver();
    Invoke("processBossTimeOver_step3", 1.0f);
}

void QJBattleDungeon::processBossTimeOver_step3() {
    // With a return distance of 2 this is 1200 units. The first flight falls 150 short, at 1050
    // back, and the three added ones cover 80, 50 and 20 more, so each raider ends exactly fBack
    // behind where it stood.
    const float fBack = 400.0f * static_cast<float>(calc_ReturnDist() + 1);
    for (QJCharacter* u : m_listRaiders) {
        const engine::Vec3 p = u->GetPosition();
        const float a = p.x - fBack + 150.0f;
        if (QJControllerSM* sm = u->GetControllerSM()) {
            sm->ZBSendMessage(qjbattle::FlyMessage("StartFly", {a, p.y, p.z}, 1.0f, 100.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {a - 80.0f, p.y, p.z}, 0.2f, 40.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {a - 130.0f, p.y, p.z}, 0.1f, 20.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {a - 150.0f, p.y, p.z}, 0.08f, 10.0f));
        }
        u->SetFaceAttacked(2.5f, false, false);
    }
    // Written straight to the field, as this state has no display change in setBossState; the
    // scroll timer restarts with it.
    m_bossState = eBossState::TimeOverScroll;
    m_fBossTimeoverScroll_Time = 0.0f;
}

void QJBattleDungeon::processBossTimeOver_step4() {
    if (!m_listMonsters.empty()) RemoveMonster(m_listMonsters.front());
    m_nMonsterCount = 0;
    // Turns the distance set in step 1 into a strip position: a target of 70 lies 70 times
    // m_fPixelPerMeter past the start.
    m_fCurrentTargetX = m_fStartX + static_cast<float>(gd()->DungeonDistTarget()) * m_fPixelPerMeter;
    setBossState(eBossState::None);
    if (QJLinesManager* l = lines()) {
        l->OnDungeon_HideLine();
        l->MakeForceLine_BossTimeOver_Raider();
    }
}

// ---- HP cuts and the advert offer --------------------------------------------------------------

void QJBattleDungeon::checkBlessOfPig_BossHp() {
    QJGameData* g = gd();
    const uint32_t n = g->DungeonBossRetryCount() & kRetryMask;
    if (n == 0) return;
    const auto* row = g->GetBlessOfPig_bossfail_bosshpdown();
    if (row == nullptr || row->ArgBossHpDown() == nullptr) return;
    QJGameData_Character* boss = bossRecord();
    if (boss == nullptr) return;
    const auto* arg = row->ArgBossHpDown();
    // The cut grows with each time-out up to the item's own maximum. With 5 percent per time-out
    // and a maximum of 30, three time-outs cut 15 and leave 85 percent. The limit of 100 keeps the
    // unsigned subtraction below from wrapping.
    const uint64_t cut = std::min<uint64_t>({static_cast<uint64_t>(n) * arg->m_uiHpDownPercent,
                                             static_cast<uint64_t>(arg->m_uiMaxDownPercent), 100});
    boss->ForceSetHP_Current(boss->GetHP_Current() * (static_cast<double>(100 - cut) / 100.0));
}

void QJBattleDungeon::doAskAds() {
    QJGameData* g = gd();
    if (m_currentOnePunchMode == eOnePunchMode::OnePunch) return;
    // The flag is already set, so the boss is halved again without another offer.
    if (g->DungeonBossRetryCount() >= kAdsFlag) {
        doBossHPDownByBroker();
        return;
    }
    QJGameData_Character* boss = bossRecord();
    if (boss == nullptr) return;
    // The offer appears when 90 percent of one minute of raider damage, or 54 s worth, does not
    // exceed the boss's maximum HP. At 100 damage per second that is 5400: a boss with 5400 HP
    // brings the offer, one with 5399 does not.
    ZBBigDouble dps = g->TotalDPS_Raiders() * 60.0;
    dps.Multiply(0.9);
    if (dps <= boss->GetHP_Max()) {
        // Set before the panel is opened, because a refused panel leads straight to CancelAskAds,
        // which clears it; set afterwards, the pause would stay on.
        m_bPauseAskAds = true;
        if (QJLinesManager* l = lines()) {
            l->OnDungeon_HideLine();
            l->OnDungeon_WaitLine();
        }
        // Without the overlay's panel nobody would ever answer: the offer is declined.
        if (!menus().Dungeon_StartShowAdsBroker()) CancelAskAds();
    }
}

void QJBattleDungeon::CancelAskAds() {
    m_bPauseAskAds = false;
    if (QJLinesManager* l = lines()) l->OnDungeon_ResumeLine();
}

void QJBattleDungeon::OkAskAds() {
    m_bPauseAskAds = false;
    if (QJLinesManager* l = lines()) l->OnDungeon_ResumeLine();
    const int32_t type = shell().CanPlayAds("ads_to_broker");
    if (type < 0) {
        // No advert could play: the boss keeps its HP and the daily advert mission does not move;
        // the server still hears of the failed view.
        QJNetwork::Instance().AddSendPacket_view_ads3(nullptr, false, type);
        shell().ShowMessageBox_Notify(text("adsBroker_title"), text("adsFail"));
        return;
    }
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->PauseBattle();
    menus().SharedPanels_Pause(true);
    shell().StopBGM();
    // The advert can outlast this dungeon. The callback holds only a weak token and checks it
    // before touching this, so a late result is dropped and the token does not prolong the
    // object's life.
    std::weak_ptr<const void> life = LifeToken();
    shell().PlayAdsAuto(type, [this, life](bool bSuccess, int32_t nAdsType) {
        if (!life.expired()) onFinishedAds(bSuccess, nAdsType);
    });
}

void QJBattleDungeon::onFinishedAds(bool bSuccess, int32_t nAdsType) {
    // Resuming comes before the success test, so a failed or aborted advert also releases the
    // pauses set in OkAskAds.
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->ResumeBattle();
    menus().SharedPanels_Pause(false);
    engine::Log::Info(std::string("onFinishedAds : ") + (bSuccess ? "True" : "False") + " " +
                      std::to_string(nAdsType));
    if (!bSuccess) return;
    // The HP cut is applied at once and does not wait for the server's reply, which only concerns
    // gems.
    doBossHPDownByBroker();
    QJNetwork::Instance().AddSendPacket_view_ads3(
        [](bool bOk, const QJNetwork_Reply::Dict* d) {
            using R = QJNetwork_Reply;
            if (!bOk || d == nullptr || !d->is_object()) return;
            const int64_t nAddedGemBonus = R::GetInt64(*d, "addedGemBonus", 0);
            if (R::Has(*d, "success") && R::GetBool(*d, "success", false) && nAddedGemBonus > 0) {
                const std::string msg = text("GETGEMBONUS_MSG");
                QJBattleHooks::Get().ShowMessageBox_Notify(text("GETGEM_TITLE"),
                                                           ZBStringFormat::Format(msg, nAddedGemBonus));
            }
            // A missing total reads as -1 and is ignored, while 0 is a valid total and is stored.
            // This happens whether or not a bonus was granted.
            const int64_t nTotalGem = R::Has(*d, "totalGem") ? R::GetInt64(*d, "totalGem", -1) : -1;
            if (nTotalGem >= 0 && QJNetwork_GameData::Instance != nullptr)
                QJNetwork_GameData::Instance->SetTotalGem(R::Dict(nTotalGem));
        },
        true, nAdsType);
    if (gd() != nullptr)
        gd()->AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType::view_ads);
}

void QJBattleDungeon::doBossHPDownByBroker() {
    QJGameData* g = gd();
    // The flag is added only when absent, since a second addition would spoil the counter; the
    // halving happens on every call. Both cuts scale the current HP, so a 15 percent cut and this
    // one leave 42.5 percent in either order.
    if (g->DungeonBossRetryCount() < kAdsFlag)
        g->SetDungeonBossRetryCount(g->DungeonBossRetryCount() + kAdsFlag);
    if (QJGameData_Character* boss = bossRecord()) boss->ForceSetHP_Current(boss->GetHP_Current() / 2.0);
}
