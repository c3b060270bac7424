// The rules that move the player state on: the frame tick and buffs, the credit for time away, the
// time slip and game reset, the progress checks, the automatic level-up and the simulated offline
// run.
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJBuildingLevelUp.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameDataTables.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJLevelUp.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"

namespace {

QJGameDataHooks& hooks() { return QJGameDataHooks::Get(); }

bool inBattle() { return hooks().GameMode() == eGameMode::Battle; }

// The instance can be null, so code below that goes through it tests it first and falls back to a
// zero result, an early return or a skipped part.
QJGameData_Calc* calc() { return QJGameData_Calc::Instance; }

}  // namespace

// ---- Frame tick and buffs ----------------------------------------------------------------------

void QJGameData::OnTick(float fDeltaTime) {
    // Outside battle the timers stand still, and a pending settlement of time away waits for the
    // first battle tick.
    if (!inBattle()) return;
    if (m_bCheckLastSaveTime) {
        // The flag is dropped before the work starts, so the absence is settled once. This tick
        // then returns without running skills or buildings for its own frame.
        m_bCheckLastSaveTime = false;
        m_bShowOfflineMsg = false;
        m_bIsOfflineSave = false;
        const QJGameOnOff& onoff = QJGameOnOff::Instance();
        // The step-by-step simulation needs both switches on and a stage not above
        // GetGraceOfPigVal_bodyattack(). With a value of 50, stage 50 still qualifies and stage 51
        // takes the flat credit instead.
        if (onoff.OnePunch() && onoff.OnePunchOffline() &&
            GetGraceOfPigVal_bodyattack() >= m_hwlDungeonStage) {
            // The simulation counts this copy down. m_fLastSaveTimeSpan keeps the full absence,
            // because DoProcessOfflineCalc derives the elapsed part from the difference and
            // EndOfflineCalc tests the total.
            m_fOfflineCalcTime = m_fLastSaveTimeSpan;
            m_bShowOfflineMsg = true;
            hooks().GameMain_StartOfflineCalcMode();
        } else {
            checkTimeSpan_process(m_fLastSaveTimeSpan, true);
        }
        return;
    }
    for (const auto& r : m_listRaider)
        r->OnSkillTick(fDeltaTime);
    for (const auto& d : m_listDefender)
        d->OnSkillTick(fDeltaTime);
    for (const auto& season : m_listRealty_Season)
        season->OnTick(fDeltaTime);
    if (m_statistics->NeedShowPlayTime()) {
        m_fStatisticsShowTime -= fDeltaTime;
        if (m_fStatisticsShowTime <= 0) {
            // Adding a second instead of setting one keeps the overshoot: a timer at 0.01 after a
            // 0.03 frame stands at -0.02 and restarts at 0.98, so the count does not drift with
            // the frame rate.
            m_fStatisticsShowTime += 1.0f;
            m_statistics->AddPlayTime();
        }
    }
    if (IsAutoLevelup_any()) {
        m_fAutoLevelupTime -= fDeltaTime;
        if (m_fAutoLevelupTime <= 0) {
            // Here the period is set, not added, so a very long frame leads to one level-up pass
            // and not to a burst of them.
            m_fAutoLevelupTime = 5.0f;
            if (HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::auto_levelup)) {
                processAutoLevelup();
            } else {
                // The blessing is tested when the five seconds run out, so a lapsed one turns the
                // switches off at the next check, not at the moment it ends.
                SetOffAllAutoLevelup();
                hooks().Menu_SetAutoLevelUpOnOff();
            }
        }
    }
}

namespace {

void afterBuffChanged() {
    // Damages are recalculated before the menu calls below, so the attack text is refreshed from
    // values that already include the changed buff time.
    if (QJGameData::Instance != nullptr) QJGameData::Instance->CalcAllCharactersAttackDamages();
    if (hooks().HaveBattleMenu()) {
        hooks().Menu_SetTextAP();
        hooks().Menu_OnSkillStatChanged();
    }
    hooks().Dungeon_CheckBuffIcon();
}

}  // namespace

void QJGameData::AddBuffTime_Move(float fTime) {
    m_hwlBuffTime_MoveSpeed += fTime;
    afterBuffChanged();
}

void QJGameData::AddBuffTime_Attack(float fTime) {
    m_hwlBuffTime_Attack += fTime;
    afterBuffChanged();
}

// ---- Time away ---------------------------------------------------------------------------------

void QJGameData::CheckTimeSpan(int64_t lastSaveTimeTicks) {
    // Ticks are a ten-millionth of a second, hence the division by 1.0e7. The subtraction is done
    // on 64-bit integers first, which keeps its precision; the result may be negative when the
    // clock was set back.
    const double dSeconds = static_cast<double>(UtcNowTicks() - lastSaveTimeTicks) / 1.0e7;
    engine::Log::Info("CheckTimeSpan : " + ZBNumberFormat::ToString(dSeconds));
    // With false the seasons still advance by the time away, but the orb credit and the welcome
    // message are skipped, and the returned gold is not used here.
    checkTimeSpan_process(static_cast<float>(dSeconds), false);
}

// Runs the buildings for the clamped time in both modes. With bShowMsg it also estimates and
// credits the orbs and shows the message. The return value is the seasons' gold alone, without the
// orbs.
ZBBigDouble QJGameData::checkTimeSpan_process(float fTotalSeconds, bool bShowMsg) {
    engine::Log::Info("checkTimeSpan_process : " + ZBNumberFormat::ToString(fTotalSeconds));
    float fSeconds = fTotalSeconds;
    if (fSeconds > kMaxAbsenceSeconds) {
        fSeconds = kMaxAbsenceSeconds;
        // This branch and the next leave fSeconds between 0 and kMaxAbsenceSeconds. NaN fails both
        // comparisons and so ends up in the branch that sets zero.
        engine::Log::Info("checkTimeSpan_process new time : " + ZBNumberFormat::ToString(fSeconds));
    } else if (!(fSeconds >= 0)) {
        // A clock set back (or a broken figure) is no time away: it must never run the building
        // timers backwards.
        fSeconds = 0;
        engine::Log::Info("checkTimeSpan_process new time : 0");
    }
    ZBBigDouble bdGold = ZBBigDouble::Zero;
    // The seasons' timers move on inside OnTimeSpan, so calling this twice for the same absence
    // would run them twice. The sum is kept for the message and the return value; this function
    // does not add it to m_hwlGold.
    for (const auto& season : m_listRealty_Season)
        bdGold += season->OnTimeSpan(fSeconds);
    if (!bShowMsg) return bdGold;

    ZBBigDouble bdOrb = ZBBigDouble::Zero;
    if (static_cast<int32_t>(hooks().Tutorial_GetTutorialStep()) >=
            static_cast<int32_t>(eTutorialStep::tutorial_3) &&
        calc() != nullptr) {
        const ZBBigDouble bdHP = calc()->GetCurrentMonsterHP();
        // One second is added to the pure damage time of each kill, which also caps the rate at
        // one kill per second. With 900 HP and a defender DPS of 100 a kill takes 9 + 1 = 10
        // seconds.
        const ZBBigDouble bdKillTime = bdHP / m_bdDPS_Defenders + ZBBigDouble::One;
        // A kill that was not finished counts for nothing: 3599 seconds at 10 seconds a kill give
        // 359 kills, not 359.9.
        const ZBBigDouble bdKillCount = ZBBigDouble::Floor(ZBBigDouble(fSeconds) / bdKillTime);
        const float fMin = calc()->GetOrb_MultMin();
        // Takes the midpoint of the orb multiplier's range in place of a random draw per kill. A
        // range of 1 to 3 gives 2.
        const float fMid = fMin + (calc()->GetOrb_MultMax() - fMin) * 0.5f;
        bdOrb = calc()->GetCurrentOrbCount() * bdKillCount;
        bdOrb.Multiply(static_cast<double>(fMid));
        // Time away pays 70 percent of the estimate. With 360 kills, 5 orbs a kill and a
        // multiplier of 2 the credit is 360 * 5 * 2 * 0.7 = 2520.
        bdOrb.Multiply(0.7);
        engine::Log::Info("dDefenderDPS : " + ZBMath::ToAlphabetNumber(m_bdDPS_Defenders));
        engine::Log::Info("dCastleMonsterHP : " + ZBMath::ToAlphabetNumber(bdHP));
        engine::Log::Info("dKillTime : " + ZBMath::ToAlphabetNumber(bdKillTime));
        engine::Log::Info("dKillCount : " + ZBMath::ToAlphabetNumber(bdKillCount));
        engine::Log::Info("dAddOrb : " + ZBMath::ToAlphabetNumber(bdOrb));
        if (bdOrb > ZBBigDouble::One) {
            // The HUD credits and shows the gain; without one the orbs are credited here.
            if (!hooks().CommonHUD_AddOrb(bdOrb)) AddMonsterOrb(bdOrb);
        } else {
            // A gain of one orb or less is not credited, and clearing it keeps the message from
            // mentioning it.
            bdOrb = ZBBigDouble::Zero;
        }
    }
    showWelcomeMessage(bdGold, bdOrb);
    return bdGold;
}

// Builds the summary of a simulated run from an opening text plus one part for each figure worth
// telling. Gold and orbs are arguments, since a caller may add a leftover credit to them; stages
// and pigtails are read from the members.
std::string QJGameData::offlineOnePunchMessage(const ZBBigDouble& bdGold, const ZBBigDouble& bdOrb) const {
    std::string msg = qjstate::Text("welcometext_offlineonepunch");
    // The stages are widened to signed 64 bits before subtracting, so an end stage below the start
    // stage would give a negative number and not a huge unsigned one.
    const int64_t nStages =
        static_cast<int64_t>(m_hwlDungeonStage) - static_cast<int64_t>(m_uiOfflineStartDungeonStage);
    if (nStages != 0)
        msg += ZBStringFormat::Format(qjstate::Text("welcometext_offlineonepunch_stage"),
                                      ZBNumberFormat::Format(static_cast<double>(nStages), "n0"));
    if (bdGold > ZBBigDouble::One)
        msg += ZBStringFormat::Format(qjstate::Text("welcometext_offlineonepunch_gold"),
                                      ZBMath::ToAlphabetNumber(bdGold));
    if (bdOrb > ZBBigDouble::One)
        msg += ZBStringFormat::Format(qjstate::Text("welcometext_offlineonepunch_orb"),
                                      ZBMath::ToAlphabetNumber(bdOrb));
    if (m_bdOfflineAdded_DungeonPigtail > ZBBigDouble::One)
        msg += ZBStringFormat::Format(qjstate::Text("welcometext_offlineonepunch_pigtail"),
                                      ZBMath::ToAlphabetNumber(m_bdOfflineAdded_DungeonPigtail));
    return msg;
}

// Picks the text for the credit just made. After a simulated run the arguments hold the part
// credited at the end, so the totals gathered during the run are added. Otherwise a gain of one or
// less is left out, and with neither gold nor orbs above one no box appears.
void QJGameData::showWelcomeMessage(const ZBBigDouble& bdGold, const ZBBigDouble& bdOrb) const {
    std::string msg;
    if (m_bShowOfflineMsg) {
        msg = offlineOnePunchMessage(bdGold + (m_bdOfflineAdded_DungeonGold + m_bdOfflineAdded_RealtyGold),
                                     bdOrb + m_bdOfflineAdded_CastleOrb);
    } else {
        const bool bGold = bdGold > ZBBigDouble::One;
        const bool bOrb = bdOrb > ZBBigDouble::One;
        if (bGold && !bOrb)
            msg = ZBStringFormat::Format(qjstate::Text("welcometext_gold"), ZBMath::ToAlphabetNumber(bdGold));
        else if (!bGold && bOrb)
            msg = ZBStringFormat::Format(qjstate::Text("welcometext_orb"), ZBMath::ToAlphabetNumber(bdOrb));
        else if (bGold && bOrb)
            msg = ZBStringFormat::Format(qjstate::Text("welcometext_goldorb"),
                                         ZBMath::ToAlphabetNumber(bdGold), ZBMath::ToAlphabetNumber(bdOrb));
        else
            return;
    }
    hooks().CommonUI_ShowMessageBox_NotifyAuto(qjstate::Text("welcometitle"), msg, 5.0f);
}

// ---- Time slip and reset -----------------------------------------------------------------------

ZBBigDouble QJGameData::GetTimeSlipPigTail(uint32_t uiTimeSlipType) const {
    // Without a calculator the award is zero for each slip type, as the multipliers below then act
    // on zero.
    const ZBBigDouble bd = calc() != nullptr ? calc()->GetCurrentPigTailCount() : ZBBigDouble::Zero;
    // Types 1 and 11 double the pigtails, 2 and 12 triple them, and another value, 0 included,
    // pays the plain amount. A base of 40 gives 80, 120 or 40.
    switch (uiTimeSlipType) {
        case 1:
        case 11:
            return bd * 2.0;
        case 2:
        case 12:
            return bd * 3.0;
        default:
            return bd;
    }
}

// Writes the state as it will be after the slip while the live state is still the old one. It
// therefore has to be built before DoTimeSlip pays the award, or the award would be counted twice.
std::string QJGameData::GetSave_GD_timeslip(const ZBBigDouble& bdAddPigTail) const {
    const ZBBigDouble bdPig = m_hwlPigTail + bdAddPigTail;
    // Casting a float outside the int32 range is undefined behaviour in C++, so such values are
    // pinned to the limits and NaN is written as 0. Fractions are cut off towards zero: 2.9
    // becomes "2".
    auto whole = [](float f) {
        if (!(f == f)) return std::string("0");
        const double t = std::trunc(static_cast<double>(f));
        if (t >= 2147483647.0) return std::string("2147483647");
        if (t <= -2147483648.0) return std::string("-2147483648");
        return std::to_string(static_cast<int32_t>(t));
    };
    // The start stage follows the same formula as in DoTimeSlip, for example 10 * 3 + 1 = 31 at
    // level 3. Both places have to change together, or the saved stage and the played one would
    // differ.
    return "0 0 " + bdPig.ToString_G7() + " " + std::to_string(10u * getGOP_bodyattack2_level() + 1u) +
           " 0 10 0 " + whole(m_hwlBuffTime_MoveSpeed) + " " + whole(m_hwlBuffTime_Attack) + " 0";
}

// Writes the raiders as resetFighters will leave them, keeping just the costume slot. The leading
// 1 goes to the first entry by position, while resetFighters goes by ID 1, so the two agree as
// long as raider 1 heads the list.
std::string QJGameData::GetSave_Raider_timeslip() const {
    std::string s;
    for (size_t i = 0; i < m_listRaider.size(); ++i) {
        if (i > 0) s += ' ';
        s += i == 0 ? "1_" : "0_";
        s += std::to_string(m_listRaider[i]->GetCurrentCostumeSlotID());
        s += "_0_0";
    }
    return s;
}

// Each defender is written with a leading 1, matching the level of 1 that resetFighters gives
// them, and with the costume slot they wear now.
std::string QJGameData::GetSave_Defender_timeslip() const {
    std::string s;
    for (size_t i = 0; i < m_listDefender.size(); ++i) {
        if (i > 0) s += ' ';
        s += "1_";
        s += std::to_string(m_listDefender[i]->GetCurrentCostumeSlotID());
        s += "_0_0";
    }
    return s;
}

QJGameData::SaveDict QJGameData::getSaveDict_TimeSlip(uint32_t uiTimeSlipType) {
    // The award is worked out once and handed to both the statistics and the "gd" entry, so the
    // two cannot disagree within one save.
    const ZBBigDouble bdAward = GetTimeSlipPigTail(uiTimeSlipType);
    // The slip's acknowledgement clears the marks this dictionary carried, never the boss kills.
    snapshotSaveMarks(false);
    SaveDict dict = SaveDict::object();
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The count sent is one above the server's last known one; without a network object it starts
    // from 0 and becomes 1.
    dict["sc"] = (net != nullptr ? net->GetServerSaveCount() : 0) + 1;
    addStatisticsTokens(dict, m_statistics->GetSave_s2_timeslip(bdAward));
    dict["gd"] = GetSave_GD_timeslip(bdAward);
    dict["ra"] = GetSave_Raider_timeslip();
    dict["df"] = GetSave_Defender_timeslip();
    dict["md"] = GetSave_Monster_timeslip();
    // Grace of Pig data survives a slip, so it is sent just when it changed. The entries around it
    // describe the reset and are written each time.
    if (IsChanged_gp()) dict["gp"] = GetSave_GOP();
    dict["rt"] = GetSave_Realty_timeslip();
    addMarkedTokens(dict);
    return dict;
}

// Dumps the dictionary on one line without indentation. The replace handler puts a substitute
// character where a string holds invalid UTF-8; the library's default would throw and lose the
// save.
std::string QJGameData::GetSaveString_TimeSlip(uint32_t uiTimeSlipType) {
    return getSaveDict_TimeSlip(uiTimeSlipType)
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Puts the fighters back to their starting levels: raider 1 at level 1, the other raiders at 0
// (not hired), the defenders at 1. The costume slot is read before InitializeCharacter and set
// again after it, so the chosen costume outlasts the reset.
void QJGameData::resetFighters() {
    for (const auto& r : m_listRaider) {
        const uint32_t uiSlot = r->GetCurrentCostumeSlotID();
        r->InitializeCharacter(r->GetID(), r->GetID() == 1 ? 1 : 0);
        r->SetCurrentCostumeSlotID(uiSlot);
    }
    for (const auto& d : m_listDefender) {
        const uint32_t uiSlot = d->GetCurrentCostumeSlotID();
        d->InitializeCharacter(d->GetID(), 1);
        d->SetCurrentCostumeSlotID(uiSlot);
    }
}

// Marks the reset parts as changed and sends nothing itself; the save that DoTimeSlip asks for at
// its end follows these marks.
void QJGameData::resetSaveGameFlags_TimeSlip() {
    SetChanged_ra();
    SetChanged_df();
    SetChanged_md();
    SetChanged_Story();
}

void QJGameData::DoTimeSlip(uint32_t uiTimeSlipType) {
    // The award comes first because it is based on current progress. Once the stage is lowered
    // further down, the progress that earned it is gone.
    AddPigTail(GetTimeSlipPigTail(uiTimeSlipType));
    m_statistics->OnTimeSlip();
    // The three battle areas are stopped before their data is cleared and started again once it
    // has been rebuilt, so none of them runs on half-reset state.
    hooks().Castle_EndBattle();
    hooks().Dungeon_EndBattle();
    hooks().Realty_EndRealty();
    hooks().CommonHUD_ClearAbsorbItems();
    ClearMonster_Dungeon();
    resetFighters();
    clearGold();
    setMonsterOrbs(ZBBigDouble::Zero);
    // The new run starts just past the ten-stage blocks covered by the level: level 0 starts at
    // stage 1, level 3 at stage 31. The Grace of Pig levels are not reset by a slip, which is why
    // they can be used here.
    m_hwlDungeonStage = 10u * getGOP_bodyattack2_level() + 1u;
    m_hwlDungeonDist = 0;
    m_hwlDungeonDistTarget = 0;
    m_hwlDungeonBossRetryCount = 0;
    makeNewRealtyGameData();
    // Runs after the stage is set and the realty data is made anew, since it checks the fresh data
    // against the current progress.
    checkRealtyGameData();
    // The fighters have new levels, so both DPS figures are refreshed before the battles restart
    // and read them.
    CalcDPS_Defenders();
    CalcDPS_Raiders();
    hooks().Castle_ResetNPC();
    hooks().Castle_StartBattle();
    hooks().Dungeon_StartBattle();
    hooks().Realty_StartRealty();
    hooks().CommonHUD_SetTextRecord();
    hooks().Lines_ResetLines();
    resetSaveGameFlags_TimeSlip();
    m_fAutoLevelupTime = 5.0f;
    CheckAchievementOsComplete(QJDataTable_Achievement_os::eAchievementOsType::check_timeslip);
    AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType::do_timeslip);
    hooks().GameMain_FinishWaitSavePacket();
    // The save is requested last, after the reset, the change marks and the achievement updates,
    // so that it carries all of them.
    hooks().GameMain_SaveData(false, false, true, false);
}

// First half of a full reset: secures the data to load, stops the game and wipes the state.
// DoResetGame_step2 then loads and restarts, so the two have to run in this order.
void QJGameData::DoResetGame_step1(bool bSaveNow) {
    m_bIsResetData = true;
    if (bSaveNow) {
        SaveGameDataNew();
        // The dictionary is taken while the old state is still intact. Taken after the wipe below
        // it would describe an empty game, and that is what step 2 would find as load data.
        m_dictCurrentLoadData = getSaveDict(true);
        m_bHaveLoadData = true;
    } else {
        LoadGameDataFile();
    }
    hooks().Castle_EndBattle();
    hooks().Dungeon_EndBattle();
    hooks().Realty_EndRealty();
    if (hooks().HaveBattleCommonUI()) hooks().CommonHUD_ClearAbsorbItems();
    // Unlike a time slip, a full reset drops the Grace of Pig levels and the pigtails too, and so
    // the stage further down is a plain 1 and not derived from a level.
    for (const auto& node : m_listGraceOfPig)
        node->InitializeGraceOfPig(node->GetTableData(), 0);
    ClearMonster_Dungeon();
    resetFighters();
    clearGold();
    setMonsterOrbs(ZBBigDouble::Zero);
    setPigTail(ZBBigDouble::Zero);
    m_statistics->Initialize();
    m_hwlDungeonStage = 1;
    m_hwlDungeonDist = 0;
    m_hwlDungeonDistTarget = 0;
    m_hwlDungeonBossRetryCount = 0;
    // The tutorial step is derived from the stage and distance, so it is checked after they are
    // reset. At stage 1 with target 0 its measure is 0, which means the first step unless the
    // server's pigland count says otherwise.
    checkTutorialStep();
    makeNewRealtyGameData();
    checkRealtyGameData();
    m_fAutoLevelupTime = 5.0f;
    CalcDPS_Defenders();
    CalcDPS_Raiders();
    if (hooks().HaveBattleMenu()) hooks().Menu_ChangeMenuTab(-1);
    hooks().BattleMain_EndAllUI();
}

void QJGameData::DoResetGame_step2() {
    // The data is loaded before the UI and the battles start, so they open on the loaded state and
    // not on the wiped one.
    InitializeGameData_Load();
    hooks().CommonHUD_StartUI();
    hooks().Menu_StartUI();
    hooks().Castle_ResetNPC();
    hooks().Castle_StartBattle();
    hooks().Dungeon_StartBattle();
    hooks().Realty_StartRealty();
    hooks().CommonHUD_SetTextRecord();
    hooks().CommonUI_FadeIn_All(1.0f);
}

void QJGameData::DoStopGame() {
    // The castle monster's state is saved before the battle ends, while there is still a battle to
    // take it from. Nothing in the player state is reset here; DoResumeGame brings the same areas
    // back up.
    hooks().Castle_SaveMonsterGD();
    hooks().Castle_EndBattle();
    hooks().Dungeon_EndBattle();
    hooks().Realty_EndRealty();
    if (hooks().HaveBattleCommonUI()) hooks().CommonHUD_ClearAbsorbItems();
    hooks().BattleMain_EndAllUI();
    hooks().CommonHUD_EndUI();
    hooks().Menu_EndUI();
}

void QJGameData::DoResumeGame() {
    // The UI comes up before the battles, the reverse of DoStopGame, so the counters and menus
    // exist when the battles begin to report to them.
    hooks().CommonHUD_StartUI();
    hooks().Menu_StartUI();
    hooks().BattleMain_CameraMode_Default();
    hooks().Castle_StartBattle();
    hooks().Dungeon_StartBattle();
    hooks().Realty_StartRealty();
    hooks().CommonHUD_SetTextRecord();
}

// Adds one entry per kill, so a stage whose boss falls twice is listed twice until the records are
// saved. A time slip's save does not clear this list.
void QJGameData::AddBossKilled() { m_listUnsavedBossKillRecord.push_back(m_hwlDungeonStage); }

// ---- Progress checks ---------------------------------------------------------------------------

void QJGameData::checkTutorialStep() {
    // Measures progress as ten units per stage plus one per ten of target distance, with stage 1
    // at target 0 counting as 0. Stage 2 with target 30 gives 20 + 3 - 10 = 13. Stage 2 at its
    // start gives 10, the last value of the second step, and stage 11 at its start gives 100, the
    // last of the third.
    const uint32_t W = m_hwlDungeonStage * 10u + m_hwlDungeonDistTarget / 10u - 10u;
    // A pigland count of 2 or more ends the tutorial whatever the stage, so a player who is back
    // at a low stage is not sent through it again.
    const uint64_t ulPigland =
        QJNetwork_GameData::Instance != nullptr ? QJNetwork_GameData::Instance->piglandcount() : 0;
    eTutorialStep step;
    if (ulPigland >= 2)
        step = eTutorialStep::tutorial_finished;
    else if (W <= 3)
        step = eTutorialStep::tutorial_1;
    else if (W <= 10)
        step = eTutorialStep::tutorial_2;
    else if (W <= 100)
        step = eTutorialStep::tutorial_3;
    else
        step = eTutorialStep::tutorial_finished;
    hooks().Tutorial_SetTutorialStep(static_cast<int32_t>(step));
    // The step is read back, so the repairs below follow what the tutorial actually holds, which
    // may differ from the step derived above.
    step = hooks().Tutorial_GetTutorialStep();

    auto resetLevel = [](QJGameData_Character& c, uint64_t ulLevel, const char* strStep) {
        // The message is built before InitializeCharacter, because it has to name the old level
        // that the call overwrites.
        engine::Log::Error(std::string("Tutorial Step = ") + strStep + ". but " + c.GetCharacterName() +
                           " level is " + std::to_string(c.GetLevel()) + ".  Reset level to " +
                           std::to_string(ulLevel) + ".");
        c.InitializeCharacter(c.GetID(), ulLevel);
    };
    if (step == eTutorialStep::tutorial_1) {
        // The first step has one valid state: stage 1 at distance 0, raider 1 at level 1, the
        // other raiders unhired, the defenders at level 1, no gold and no orbs. Whatever deviates
        // is put back, and a changed level marks its group for saving.
        if (m_hwlDungeonStage != 1 || m_hwlDungeonDist != 0 || m_hwlDungeonDistTarget != 0) {
            engine::Log::Error("Tutorial Step = 1. but stage data is not 1-1.  Reset stage to 1-1.");
            m_hwlDungeonStage = 1;
            m_hwlDungeonDist = 0;
            m_hwlDungeonDistTarget = 0;
        }
        for (const auto& r : m_listRaider) {
            if (r->GetID() == 1) {
                if (r->GetLevel() != 1) {
                    resetLevel(*r, 1, "1");
                    SetChanged_ra();
                }
                // The skill timers of raider 1 are cleared even when the level was already right,
                // so the skill is ready at the start of the tutorial.
                r->SetCurrentSkillCoolTime(0);
                r->SetCurrentSkillDuration(0);
            } else if (r->GetLevel() != 0) {
                resetLevel(*r, 0, "1");
                SetChanged_ra();
            }
        }
        for (const auto& d : m_listDefender) {
            if (d->GetLevel() == 1) continue;
            resetLevel(*d, 1, "1");
            SetChanged_df();
        }
        ClearMonster_Dungeon();
        // The amounts are written straight to the members, so the two counter texts have to be
        // refreshed by hand afterwards.
        m_hwlGold = ZBBigDouble::Zero;
        m_hwlMonsterOrb = ZBBigDouble::Zero;
        hooks().Counter_SetTextGold();
        hooks().Counter_SetTextOrbs();
    } else if (step == eTutorialStep::tutorial_2 && m_hwlDungeonStage >= 2) {
        // For the second step the repair applies from stage 2 on; a player still on stage 1 keeps
        // everything. Gold and raiders are left alone, while the defenders, the buildings, the
        // dungeon monster and the orbs are put back.
        if (m_hwlDungeonStage > 2 || m_hwlDungeonDist != 0 || m_hwlDungeonDistTarget != 0) {
            engine::Log::Error("Tutorial Step = 2. but stage data is not 2-1.  Reset stage to 2-1.");
            m_hwlDungeonStage = 2;
            m_hwlDungeonDist = 0;
            m_hwlDungeonDistTarget = 0;
        }
        for (const auto& d : m_listDefender) {
            if (d->GetLevel() == 1) continue;
            resetLevel(*d, 1, "2");
            SetChanged_df();
        }
        // Seasons and plots are numbered from 1. A plot without data comes back as null and is
        // passed over.
        for (uint32_t s = 1; s <= GetCurrentSeasonID(); ++s)
            for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k)
                if (QJGameData_Realty_Stage* stage = GetGameData_RealtyStage(s, k))
                    stage->BuildingSetLevel(0);
        ClearMonster_Dungeon();
        m_hwlMonsterOrb = ZBBigDouble::Zero;
        hooks().Counter_SetTextOrbs();
    }
}

void QJGameData::OnCurrentStageChanged() {
    // The realty data is brought up to the new stage first, so the achievement checks that follow
    // see it in its current form.
    checkRealtyGameData();
    using T = QJDataTable_Achievement::eAchievementType;
    CheckAchievementComplete(T::w1clear_with_nolevelup);
    CheckAchievementComplete(T::w1clear_with);
    CheckAchievementComplete(T::check_stage);
    CheckAchievementOsComplete(QJDataTable_Achievement_os::eAchievementOsType::check_stageclear);
    CheckNewSealBook();
    checkCurrentStageStoryPiece();
}

void QJGameData::checkCurrentStageStoryPiece() {
    // When the piece was not taken there is nothing to reset, and an ID still on offer stays. When
    // it was, clearing the flag lets MakeCurrentStageStoryPiece draw again on the new stage.
    if (!m_bCurrentStageStoryPieceIsTaken) return;
    m_bCurrentStageStoryPieceIsTaken = false;
    m_uiCurrentStageStoryPieceID = 0;
    SetChanged_Story();
}

void QJGameData::CheckAchievementOsComplete(QJDataTable_Achievement_os::eAchievementOsType checkType) {
    if (!hooks().HaveBattleMain()) return;
    for (const auto& a : m_listAchievementOs)
        a->CheckComplete(checkType);
}

void QJGameData::CheckAllAchievements() {
    // Walks the enum by number, which relies on its values running from 0 to MAX without gaps. The
    // second loop makes the same demand on the other enum.
    for (int i = 0; i < static_cast<int>(QJDataTable_Achievement::eAchievementType::MAX); ++i)
        CheckAchievementComplete(static_cast<QJDataTable_Achievement::eAchievementType>(i));
    for (int i = 0; i < static_cast<int>(QJDataTable_Achievement_os::eAchievementOsType::MAX); ++i)
        CheckAchievementOsComplete(static_cast<QJDataTable_Achievement_os::eAchievementOsType>(i));
    CheckNewSealBook();
}

void QJGameData::CheckNewSealBook() {
    for (const auto& seal : m_listSealBook) {
        // Seals that have left the None state are passed over, so a repeated check cannot set a
        // later state back to Have.
        if (seal->GetState() != QJGameData_SealBook::eState::None || seal->GetTableData() == nullptr)
            continue;
        // The comparison is strict: a condition of 10 is met from stage 11 on, once stage 10 lies
        // behind the player.
        if (seal->GetTableData()->m_STAGECONDITION < m_hwlDungeonStage) seal->SetStateHave();
    }
}

// Draws the story piece for the current stage. Once the stage's piece is taken it offers nothing
// more; otherwise it gathers one candidate per fitting book and picks one of them, or hides the
// piece when there is none.
void QJGameData::MakeCurrentStageStoryPiece() {
    if (m_bCurrentStageStoryPieceIsTaken) {
        m_uiCurrentStageStoryPieceID = 0;
        hooks().Dungeon_HideStoryPiece();
        return;
    }
    // Kept between calls: a boss wave draws its piece without allocating.
    std::vector<uint32_t>& list = m_listStoryPieceCandidates;
    list.clear();
    const uint32_t uiSeason = GetCurrentSeasonID();
    // On each tenth map the boss books have first claim. The ordinary books are tried on other
    // maps, and also here when no boss book has a piece left to give.
    if (GetCurrentMapID() % 10 == 0) {
        for (const auto& book : m_listStoryBook) {
            if (book->GetEpisode() != uiSeason || !book->AppearOnBossStage()) continue;
            // An ID of 0 means the book has nothing to spawn, so 0 can also stand for "no piece"
            // in m_uiCurrentStageStoryPieceID.
            if (const uint32_t id = book->GetSpawnPieceID(); id != 0) list.push_back(id);
        }
    }
    if (list.empty()) {
        for (const auto& book : m_listStoryBook) {
            if (book->GetEpisode() != uiSeason || book->AppearOnBossStage()) continue;
            const uint32_t uiChar = book->GetCharacterID();
            // Character IDs up to 1000 are looked up as raiders, and their book counts just when
            // the raider is known and hired, that is above level 0. Higher IDs skip this test.
            if (uiChar <= 1000) {
                const QJGameData_CharacterRaider* r = GetRaiderGameData(uiChar);
                if (r == nullptr || r->GetLevel() == 0) continue;
            }
            if (const uint32_t id = book->GetSpawnPieceID(); id != 0) list.push_back(id);
        }
    }
    if (!list.empty()) {
        // The index stays in range because RandomRange is relied on to leave out its upper bound:
        // three candidates give 0, 1 or 2.
        m_uiCurrentStageStoryPieceID =
            list[static_cast<size_t>(RandomRange(0, static_cast<int>(list.size())))];
        hooks().Dungeon_ShowStoryPiece();
    } else {
        m_uiCurrentStageStoryPieceID = 0;
        hooks().Dungeon_HideStoryPiece();
    }
}

void QJGameData::HideCurrentStageStoryPiece() {
    // The taken flag is left alone, so a hidden piece is not used up and a new one can be drawn on
    // the same stage.
    m_uiCurrentStageStoryPieceID = 0;
    hooks().Dungeon_HideStoryPiece();
}

void QJGameData::TakeCurrentStageStoryPiece() {
    // An ID of 0 makes a second call for the same piece harmless, since the first one clears it.
    if (m_uiCurrentStageStoryPieceID == 0) return;
    for (const auto& book : m_listStoryBook) {
        const int32_t idx = book->FindIndexByTableID(m_uiCurrentStageStoryPieceID);
        if (idx < 0) continue;
        // The flag and the ID are settled before the book changes state, so code that SetStateHave
        // sets off already sees the piece as taken. The index was found beforehand and does not
        // depend on the ID any more.
        m_bCurrentStageStoryPieceIsTaken = true;
        m_uiCurrentStageStoryPieceID = 0;
        book->SetStateHave(idx);
        return;
    }
}

void QJGameData::OnServerDateChanged() {
    // A new server day wipes the daily progress and marks it as changed, so the cleared state is
    // saved as well. An open trophy window is redrawn, as its entries have just gone stale.
    clearAchievementDaily();
    SetChanged_AchievementDaily();
    if (hooks().Trophy_IsShowing()) hooks().Trophy_RefreshContents();
    hooks().Menu_CheckChallgengeMenuNew();
}

void QJGameData::AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType addType) {
    for (const auto& a : m_listAchievementDaily)
        a->AddProgress(addType);
    if (hooks().Trophy_IsShowing()) hooks().Trophy_RefreshContents();
}

void QJGameData::CheckAchievementDaily_FinishDailyProgress() {
    using T = QJDataTable_Achievement_daily::eAchievementDailyType;
    // The count builds up in list order, so a finish_daily entry is handed the number of rewarded
    // entries that stand before it; it belongs after them in the list. Entries that are completed
    // but not yet collected do not count.
    int32_t n = 0;
    for (const auto& a : m_listAchievementDaily) {
        const auto* row = a->GetCurrentTableData();
        if (row == nullptr) continue;
        if (row->m_ENUM_TYPE != T::finish_daily) {
            if (a->GetAchievementState() == QJGameData_Achievement_daily::eAchievementDailyState::Rewarded)
                ++n;
        } else {
            a->CheckFinishDaily(n);
        }
    }
    if (hooks().Trophy_IsShowing()) hooks().Trophy_RefreshContents();
}

bool QJGameData::ExistAchievementComplete() const {
    // Completed means finished with the reward still to be collected. Entries already rewarded do
    // not match, so the answer turns false again after collecting.
    for (const auto& a : m_listAchievement)
        if (a->GetAchievementState() == QJGameData_Achievement::eAchievementState::Completed) return true;
    return false;
}

bool QJGameData::ExistAchievementDailyComplete() const {
    for (const auto& a : m_listAchievementDaily)
        if (a->GetAchievementState() == QJGameData_Achievement_daily::eAchievementDailyState::Completed)
            return true;
    return false;
}

bool QJGameData::ExistStoryBookHave() const {
    for (const auto& b : m_listStoryBook)
        if (b->ExistStoryBookHave()) return true;
    return false;
}

bool QJGameData::ExistSealBookHave() const {
    for (const auto& s : m_listSealBook)
        if (s->GetState() == QJGameData_SealBook::eState::Have) return true;
    return false;
}

// True when a time slip would help: the stage is above 10, the current run has lasted three hours,
// and the boss would outlast a minute of raider damage. With a raider DPS of 100 and a boss of
// 7000 HP, 6000 is less than 7000, so the lines are due.
bool QJGameData::NeedLines_TimeSlip() const {
    if (m_hwlDungeonStage <= 10 || calc() == nullptr) return false;
    if (m_statistics->CurrentPlaytime().TotalSeconds() < 3.0 * 3600.0) return false;
    const ZBBigDouble bdBossHP = ZBBigDouble::Floor(calc()->GetCurrentMonsterHP()) * calc()->GetBossHPMult();
    return m_bdDPS_Raiders * 60.0 < bdBossHP;
}

bool QJGameData::NeedLines_Building() const {
    // Looks for a plot that can hold a building (maximum level above 0) but has none yet. The
    // first match is enough.
    for (uint32_t s = 1; s <= GetCurrentSeasonID(); ++s)
        for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k)
            if (const QJGameData_Realty_Stage* stage = GetGameData_RealtyStage(s, k))
                if (stage->GetBuildingMaxLevel() > 0 && stage->GetBuildingLevel() == 0) return true;
    return false;
}

// ---- Automatic level-up ------------------------------------------------------------------------

bool QJGameData::CanUseAutoLevelup() const {
    return HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::auto_levelup);
}

void QJGameData::ToggleAutoLevelup_defender() {
    m_bAutoLevelup_defender = !m_bAutoLevelup_defender;
    SetChanged_Config();
    // The countdown returns to five seconds when the last switch goes off, so the next switch-on
    // waits a full period. Toggling one switch while another is on leaves the running countdown
    // alone.
    if (!IsAutoLevelup_any()) m_fAutoLevelupTime = 5.0f;
}

void QJGameData::ToggleAutoLevelup_raider() {
    m_bAutoLevelup_raider = !m_bAutoLevelup_raider;
    SetChanged_Config();
    if (!IsAutoLevelup_any()) m_fAutoLevelupTime = 5.0f;
}

void QJGameData::ToggleAutoLevelup_realty() {
    m_bAutoLevelup_realty = !m_bAutoLevelup_realty;
    SetChanged_Config();
    if (!IsAutoLevelup_any()) m_fAutoLevelupTime = 5.0f;
}

void QJGameData::SetOffAllAutoLevelup() {
    m_bAutoLevelup_defender = false;
    m_bAutoLevelup_raider = false;
    m_bAutoLevelup_realty = false;
    SetChanged_Config();
    m_fAutoLevelupTime = 5.0f;
}

void QJGameData::processAutoLevelup() {
    if (!QJGameOnOff::Instance().BlessOfPig()) return;
    processAutoLevelup_Character();
    processAutoLevelup_Realty();
}

namespace {

// The first raider's maximum level serves as the ceiling for all fighters, defenders included.
// With no raiders or no table it is 0, and the level loop in processAutoLevelup_Character then
// does not start.
uint64_t firstRaiderMaxLevel(const QJGameData& gd) {
    if (gd.ListRaider().empty() || gd.ListRaider().front()->GetDataTable() == nullptr) return 0;
    return gd.ListRaider().front()->GetDataTable()->m_MAX_LEVEL;
}

}  // namespace

// Finds the lowest level among the groups that are switched on, starting from the ceiling. It is
// more than a query: it also has each of those fighters recalculate the gold for the next level,
// so it runs before the steps are priced.
uint64_t QJGameData::getAutoLevelup_LowLevel() {
    uint64_t low = firstRaiderMaxLevel(*this);
    if (m_bAutoLevelup_raider) {
        for (const auto& r : m_listRaider) {
            r->CalcNeedGold_ToNextLevel_forAutoLevelup();
            low = std::min(low, r->GetLevel());
        }
    }
    if (m_bAutoLevelup_defender) {
        for (const auto& d : m_listDefender) {
            d->CalcNeedGold_ToNextLevel_forAutoLevelup();
            low = std::min(low, d->GetLevel());
        }
    }
    return low;
}

bool QJGameData::processAutoLevelup_Character() {
    if (!m_bAutoLevelup_defender && !m_bAutoLevelup_raider) return false;
    if (calc() == nullptr) return false;
    const uint64_t M = firstRaiderMaxLevel(*this);
    uint64_t C = getAutoLevelup_LowLevel();
    ZBBigDouble bdSumD = ZBBigDouble::Zero;
    ZBBigDouble bdSumR = ZBBigDouble::Zero;
    uint64_t ulTargetD = 0;
    uint64_t ulTargetR = 0;
    // Planning works on this copy of the gold. Nothing is spent until the Execute calls, so the
    // sums have to stay within this amount together.
    const ZBBigDouble bdGold = m_hwlGold;
    // Level by level, the defenders' step first, as far as the gold on hand goes; unhired raiders
    // are hired on the way.
    while (C < M) {
        // With 100 gold, defender steps of 30 and raider steps of 40, the first round plans 30 +
        // 40 = 70. In the second the defenders bring it to 100, the raiders' 40 no longer fits,
        // and the loop ends with the defenders one level ahead.
        const uint64_t N = C + 1;
        const ZBBigDouble needD = m_bAutoLevelup_defender
                                      ? QJLevelUp::Step(m_listDefender, N, QJLevelUp::eWho::All)
                                      : ZBBigDouble::Zero;
        const ZBBigDouble needR = m_bAutoLevelup_raider
                                      ? QJLevelUp::Step(m_listRaider, N, QJLevelUp::eWho::All)
                                      : ZBBigDouble::Zero;
        bool bDefAdvanced = false;
        // A defender step that is too dear does not end the loop by itself; the raiders' step is
        // still tried with what is left.
        if (needD > ZBBigDouble::Zero && bdSumD + bdSumR + needD <= bdGold) {
            bdSumD += needD;
            ulTargetD = N;
            bDefAdvanced = true;
        }
        if (needR > ZBBigDouble::Zero) {
            // The raiders' step sets the pace: when it cannot be paid the plan ends, even if a
            // later defender step might still fit.
            if (!(bdSumD + bdSumR + needR <= bdGold)) break;
            bdSumR += needR;
            ulTargetR = N;
            C = N;
        } else {
            // Reached when the raiders need nothing at this level. If the defenders did not
            // advance either, going on would just repeat unpaid steps, so the loop stops.
            if (!bDefAdvanced) break;
            C = N;
        }
    }
    int nCount = 0;
    const bool bMenu = hooks().HaveBattleMenu();
    // A target of 0 means no step was planned for this group. The sum passed on is the price
    // agreed during planning, so the level-up costs what was checked against the gold.
    if (ulTargetD != 0 && bdSumD > ZBBigDouble::Zero) {
        nCount += QJLevelUp::Execute(*this, m_listDefender, ulTargetD, bdSumD, QJLevelUp::eWho::All,
                                     [&](QJGameData_CharacterDefender* d) {
                                         if (bMenu) hooks().Menu_OnAutoLevelup_ShowEffect_defender(d);
                                     });
        if (bMenu) hooks().Menu_OnAutoLevelup_defender();
    }
    if (ulTargetR != 0 && bdSumR > ZBBigDouble::Zero) {
        nCount += QJLevelUp::Execute(*this, m_listRaider, ulTargetR, bdSumR, QJLevelUp::eWho::All,
                                     [&](QJGameData_CharacterRaider* r) {
                                         if (bMenu) hooks().Menu_OnAutoLevelup_ShowEffect_raider(r);
                                     });
        if (bMenu) hooks().Menu_OnAutoLevelup_raider();
    }
    if (nCount == 0) return false;
    // Damages are recalculated once for both groups and not per fighter. Without a menu to
    // refresh, the two DPS figures are recalculated directly.
    CalcAllCharactersAttackDamages();
    if (bMenu) {
        hooks().Menu_SetTextAP();
    } else {
        CalcDPS_Defenders();
        CalcDPS_Raiders();
    }
    return true;
}

// Raises the buildings season by season, each time the lowest one of the season, until the orbs
// run short or nothing can rise. A season that stops early does not keep the next one from being
// tried.
bool QJGameData::processAutoLevelup_Realty() {
    if (!m_bAutoLevelup_realty || calc() == nullptr) return false;
    int nCount = 0;
    for (const auto& season : m_listRealty_Season) {
        for (;;) {
            QJGameData_Realty_Stage* chosen = nullptr;
            // Starts above the levels expected here, so the first usable plot takes its place. A
            // building at level 10000 or more would not be chosen.
            uint32_t uiLow = 10000;
            for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k) {
                QJGameData_Realty_Stage* stage = season->GetStage(k);
                if (stage->GetBuildingMaxLevel() == 0 || stage->IsMaxLevel()) continue;
                // An empty plot gets its first level free of charge, even with no orbs at hand.
                // This happens before the comparison, so the plot takes part in the same scan with
                // its new level.
                if (stage->GetBuildingLevel() == 0) {
                    levelupBuilding(stage, 1, ZBBigDouble::Zero);
                    ++nCount;
                }
                // The strict comparison lets the first plot win a tie: with levels 5, 3 and 3 the
                // second plot is raised, and the third follows in the next round.
                if (stage->GetBuildingLevel() < uiLow) {
                    uiLow = stage->GetBuildingLevel();
                    chosen = stage;
                }
            }
            if (chosen == nullptr) break;
            const QJGameData_Realty_Stage::cLevelAndNeedOrb price = QJBuildingLevelUp::Price(*chosen);
            // If the lowest building is too dear, the season is done; a cheaper upgrade on a
            // higher building is not looked for.
            if (!(m_hwlMonsterOrb >= price.m_hwlNeedOrb)) break;
            const uint32_t uiBefore = chosen->GetBuildingLevel();
            levelupBuilding(chosen, price.m_hwlLevel, price.m_hwlNeedOrb);
            ++nCount;
            if (chosen->GetBuildingLevel() == uiBefore) break;  // the plot could not rise; never loop on it
        }
    }
    if (nCount == 0) return false;
    CalcAllCharactersAttackDamages();
    if (hooks().HaveBattleMenu()) {
        hooks().Menu_SetTextAP();
        hooks().Menu_OnAutoLevelup_realty();
    } else {
        CalcDPS_Defenders();
        CalcDPS_Raiders();
    }
    return true;
}

void QJGameData::levelupBuilding(QJGameData_Realty_Stage* gdStage, uint32_t uiLevel,
                                 const ZBBigDouble& bdNeedOrb) {
    if (gdStage == nullptr) return;
    // The level is applied whether or not anything is on screen. The effect below needs a battle
    // with the realty area present, so the offline run can use the same path without one.
    QJBuildingLevelUp::Apply(*this, *gdStage, uiLevel, bdNeedOrb);
    if (!inBattle() || !hooks().HaveRealty()) return;
    hooks().Menu_OnAutoLevelup_ShowEffect_realty(gdStage);
}

// ---- Offline calculation mode ------------------------------------------------------------------

void QJGameData::OnStartOfflineCalc() {
    m_bOfflineCalc_finished = false;
    // The start stage and the zeroed totals are the baseline for the closing message, so they are
    // set before the first step changes anything.
    m_uiOfflineStartDungeonStage = m_hwlDungeonStage;
    m_bdOfflineAdded_CastleOrb = ZBBigDouble::Zero;
    m_bdOfflineAdded_DungeonGold = ZBBigDouble::Zero;
    m_bdOfflineAdded_DungeonPigtail = ZBBigDouble::Zero;
    m_bdOfflineAdded_RealtyGold = ZBBigDouble::Zero;
    // Seconds since midnight UTC, for example 3600 at one o'clock. Taking the remainder on
    // integers first keeps the number small enough for a float to hold with useful precision.
    m_fTime_total =
        static_cast<float>(static_cast<double>(UtcNowTicks() % (int64_t(86400) * 10000000)) / 1.0e7);
    m_fTime_dungeon = m_fTime_castle = m_fTime_skill = m_fTime_realty = m_fTime_auto = 0;
    // Counts 100 metres per stage up to and including the limit, less what is already walked. With
    // a limit of 20, stage 18 and 40 metres done it is (20 + 1 - 18) * 100 - 40 = 260. The
    // arithmetic is unsigned, so the stage must not be past the limit; OnTick checks that before
    // it starts this mode.
    const uint32_t uiMeters =
        (GetGraceOfPigVal_bodyattack() + 1u - m_hwlDungeonStage) * 100u - m_hwlDungeonDist;
    const float fDistance = static_cast<float>(uiMeters) * kDungeonPixelPerMeter;
    // The buff is cut to whole seconds, so the steps that are bounded by it do not end in a tiny
    // fraction of a second.
    m_hwlBuffTime_MoveSpeed = std::floor(m_hwlBuffTime_MoveSpeed);
    const float fBuff = m_hwlBuffTime_MoveSpeed;
    const float fSpeed = m_listRaider.empty() ? 0.0f : m_listRaider.front()->GetMoveSpeed_OnePunch();
    float fNeed;
    // One speed holds for the whole way when there is no buff, or when the buff outlasts the
    // absence or the distance. Otherwise the way splits at the buff's end and the rest goes at
    // half speed: 1000 units at speed 10 with 60 seconds of buff take 60 + 400 / 5 = 140 seconds.
    if (!(fBuff > 0) || fBuff >= m_fOfflineCalcTime || fDistance <= fBuff * fSpeed)
        fNeed = fDistance / fSpeed;
    else
        fNeed = fBuff + (fDistance - fBuff * fSpeed) / (fSpeed * 0.5f);
    // With no raiders the speed is 0. A zero distance then gives NaN, which is replaced here;
    // another distance gives infinity, which the minimum below brings down to the time away.
    if (!(fNeed == fNeed)) fNeed = m_fOfflineCalcTime;
    m_fOfflineNeedTime = std::min(fNeed, m_fOfflineCalcTime);
}

// Simulates one slice of the absence per call, so the caller repeats it until
// m_bOfflineCalc_finished is set. Within a slice the dungeon, castle, skills, buildings and
// level-ups run in turn on the same fTick.
void QJGameData::DoProcessOfflineCalc() {
    if (m_bOfflineCalc_finished) return;
    // Estimated need less the time already simulated. For an absence of 7200 seconds with 6600
    // left and a need of 3000 it is 3000 - 600 = 2400, which selects a step of 600.
    const float fRemaining =
        std::min(m_fOfflineNeedTime - (m_fLastSaveTimeSpan - m_fOfflineCalcTime), m_fOfflineCalcTime);
    // Steps are coarse while much remains and get finer towards the end: 600, 300, 60 and finally
    // 30 seconds. This keeps long absences quick and the stop at the stage limit reasonably exact.
    float fStep = 30.0f;
    if (fRemaining > 1800.0f)
        fStep = 600.0f;
    else if (fRemaining > 1200.0f)
        fStep = 300.0f;
    else if (fRemaining > 600.0f)
        fStep = 60.0f;
    float fTick = std::min(fStep, m_fOfflineCalcTime);
    // A step does not reach past the end of the move buff, so one speed holds throughout the step.
    if (m_hwlBuffTime_MoveSpeed > 0) fTick = std::min(fTick, m_hwlBuffTime_MoveSpeed);
    // A negative or NaN step becomes 0. The remaining time then does not fall, and the check at
    // the bottom ends the run.
    if (!(fTick > 0)) fTick = 0;
    const float fTimeBefore = m_fOfflineCalcTime;
    m_fOfflineCalcTime -= fTick;

    // Each part's real time goes to its counter.
    int64_t lapStart = UtcNowTicks();
    // Adds the time since the previous call to the given counter and restarts the clock, so each
    // call has to follow directly after the part it measures.
    auto lap = [&](float& fCounter) {
        const int64_t now = UtcNowTicks();
        fCounter += static_cast<float>(static_cast<double>(now - lapStart) / 1.0e7);
        lapStart = now;
    };
    ZBBigDouble bdGold = ZBBigDouble::Zero;
    ZBBigDouble bdPig = ZBBigDouble::Zero;
    hooks().Dungeon_DoOfflineCalc_sec(fTick, bdGold, bdPig);
    m_bdOfflineAdded_DungeonGold += bdGold;
    m_bdOfflineAdded_DungeonPigtail += bdPig;
    lap(m_fTime_dungeon);
    m_bdOfflineAdded_CastleOrb += hooks().Castle_DoOfflineCalc_sec(fTick);
    lap(m_fTime_castle);
    for (const auto& r : m_listRaider)
        r->OnSkillTick(fTick);
    for (const auto& d : m_listDefender)
        d->OnSkillTick(fTick);
    lap(m_fTime_skill);
    for (const auto& season : m_listRealty_Season)
        m_bdOfflineAdded_RealtyGold += season->OnTimeSpan(fTick);
    lap(m_fTime_realty);
    // Level-ups come last in the slice, after its income, and the next slice already fights with
    // the raised levels.
    processAutoLevelup();
    lap(m_fTime_auto);
    // An absence too large for a step to count down (a broken figure) would never run out; the
    // ordinary credit takes the rest.
    const bool bTimeCountsDown = m_fOfflineCalcTime < fTimeBefore;
    // The run goes on while time is left and the stage has not passed the limit. If the limit is
    // passed first, the unused time stays in m_fOfflineCalcTime for EndOfflineCalc.
    if (bTimeCountsDown && m_fOfflineCalcTime > 0 && GetGraceOfPigVal_bodyattack() >= m_hwlDungeonStage)
        return;
    EndOfflineCalc();
}

void QJGameData::EndOfflineCalc() {
    m_bOfflineCalc_finished = true;
    // Time left over is credited at the ordinary rate, and that call also shows the message with
    // the run's totals added in. With none left, the message is built here from the totals alone.
    if (m_fOfflineCalcTime > 0) {
        checkTimeSpan_process(m_fOfflineCalcTime, true);
    } else {
        const std::string msg = offlineOnePunchMessage(
            m_bdOfflineAdded_DungeonGold + m_bdOfflineAdded_RealtyGold, m_bdOfflineAdded_CastleOrb);
        hooks().CommonUI_ShowMessageBox_NotifyAuto(qjstate::Text("welcometitle"), msg, 5.0f);
    }
    // Set before the save request below, so the flag is already in place when the save is made.
    m_bIsOfflineSave = true;
    hooks().GameMain_EndOfflineCalcMode();
    // After an absence of a minute or less no save is requested here; the gains stay in the player
    // state for a later one.
    if (m_fLastSaveTimeSpan > 60.0f) hooks().GameMain_SaveData(false, false, true, false);
}
