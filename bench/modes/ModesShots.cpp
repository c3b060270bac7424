// Screenshots of the side modes' screens in the window backend:
//   modes_shots OUT.png WIDTH HEIGHT checkmacro|minigames|runner
// "checkmacro": the anti-macro challenge in the common overlay, as five token attacks tapped at
// one pixel open it. "minigames": the minigame list; "runner": the runner three seconds in, in
// the air. "lobby": the side modes' lobby on its stage tab, with the raid tabs switched on.
// "party": the lobby with a player state, its party panel on a changed slot; "stage": a stage
// battle four seconds in; "result": the result panel of a cleared stage.
// "raidbig", "raidsmall": the raid tabs over a list of raids; "raidrank": the rank window of a big
// raid on its reward tab, "raidranking" on its ranking tab; "raidshow": a big-raid show in its
// last second with two other players' teams.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/QJCommonUI.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJUI_WaitServer.h"
#include "battle/QJObjectPool.h"
#include "battle/QJUnitStateMachine.h"
#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Image.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "modes/QJModesSeams.h"
#include "modes/minigame/QJMinigame.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/raids/QJWorldRaidUI_RaidBig.h"
#include "modes/raids/QJWorldRaidUI_RaidSmall.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ShellSlots.h"

namespace {

using Dict = nlohmann::ordered_json;

// Canned server answers for the raid screens.
void answerRaidRequests(QJNetwork_GameData& net) {
    using Done = QJWorldRaidUI_Util::cRequests::Done;
    // Makes one big-raid row. Id 1 and the other ids differ in name, background and monster, and
    // the player's damage follows the play count: 2 plays give 3600.
    auto big = [](int64_t id, bool alive, int64_t hp, int64_t mine) {
        Dict d = {{"id", id},
                  {"name", id == 1 ? "巨大スライム" : "ゴブリン王"},
                  {"bg_id", id == 1 ? 1 : 3},
                  {"monster_id", id == 1 ? 2001 : 2002},
                  {"level", 500},
                  {"hp_max", 3000000},
                  {"hp_current", hp},
                  {"played_user", 37},
                  {"reward_type_id", 1},
                  {"raid_type", 0},
                  {"my_total_played_count", mine},
                  {"my_total_damage", mine * 1800},
                  {"playreward_dedudavudo", 10},
                  {"playreward_raidtoken", 1},
                  {"total_pignose", 3000},
                  {"alive", alive}};
        // A living raid carries the player's current plays and the next refill time; a dead one
        // carries the end of its reward time instead.
        if (alive) {
            d["cur_played_count"] = 1;
            d["next_refilltime"] = "2026-03-02T16:20:00Z";
        } else {
            d["end_rewardtime"] = "2026-03-03T08:00:00Z";
        }
        return d;
    };
    // Makes one small-raid row. Level and health follow the id: raid 1 is level 15 with 23000 of
    // 40000 left, raid 3 is level 25 with 17000. A dead raid has 0. From the third play on, needds
    // is 10, in step with dsfreetime.
    auto small = [](int64_t id, bool mine, const char* finder, int64_t bg, int64_t played, bool alive) {
        return Dict{{"isMyRaid", mine},
                    {"id", id},
                    {"name", finder},
                    {"bg_id", bg},
                    {"monster_id", 2002},
                    {"level", 10 + 5 * id},
                    {"hp_max", 40000},
                    {"hp_current", alive ? 26000 - 3000 * id : 0},
                    {"played_user", 3},
                    {"reward_type_id", 2},
                    {"my_total_played_count", played},
                    {"my_total_damage", played * 1300},
                    {"alive", alive},
                    {"end_datetime", "2026-03-02T10:48:10Z"},
                    {"needtoken", 1},
                    {"dsfreetime", 3},
                    {"needds", played >= 3 ? 10 : 0}};
    };
    // The answers are stored in a shared object and run after this function returns, so the row
    // builders are captured by value. The net object is captured by reference further down and
    // must outlive every screen that asks.
    QJWorldRaidUI_Util::cRequests& r = QJWorldRaidUI_Util::Requests();
    // One living and one dead raid, so both row states can appear. The reply is a local that is
    // valid only while the callback runs, and the callback is called at once.
    r.raidbig_getlist = [big](Done d) {
        const Dict reply = {{"result", Dict::array({big(1, true, 2412345, 2), big(2, false, 0, 3)})}};
        d(true, &reply);
    };
    // The four rows cover the player's own raid, one not yet played, one with its three plays used
    // up and one already dead. The third name has tags in it, so the shot shows how the list draws
    // them.
    r.raidsmall_getlist = [small](Done d, double) {
        const Dict reply = {{"result", Dict::array({small(1, true, "Looper", 1, 2, true),
                                                    small(2, false, "Pig Baron", 2, 0, true),
                                                    small(3, false, "<b>Tailwind</b>", 3, 3, true),
                                                    small(4, false, "Snout", 1, 1, false)})},
                            {"cmpd", 5}};
        d(true, &reply);
    };
    // Serves both raid sizes and ignores the id. Damage falls from 42000 to 12000 in steps of
    // 6000, and plays go 6, 6, 5, 5, 4, 4. The player's rank 4 matches "Looper", the nickname
    // main() sets.
    auto rank = [](Done d, int64_t) {
        Dict list = Dict::array();
        const char* names[] = {"Pig Baron", "Tailwind", "Snout", "Looper", "<i>Moss</i>", "Bramble"};
        for (int i = 0; i < 6; ++i)
            list.push_back({{"rank", i + 1},
                            {"nickname", names[i]},
                            {"total_damage", 42000 - 6000 * i},
                            {"total_played_count", 6 - i / 2}});
        const Dict reply = {{"rankList", list}, {"myRank", 4}};
        d(true, &reply);
    };
    r.raidbig_getrank = rank;
    r.raidsmall_getrank = rank;
    // Reward ids 1 and 2 match the reward_type_id values of the big and small raids above.
    r.getraidrewardlist = [&net](std::function<void(bool)> d) {
        auto bracket = [](int64_t to, int64_t pn, int64_t pc, int64_t doll) {
            Dict items = Dict::array({Dict{{"t", "pn"}, {"a", pn}}, Dict{{"t", "pc"}, {"a", pc}}});
            // The doll is added only for a positive count, which here means the first bracket of
            // reward id 1.
            if (doll > 0) items.push_back({{"t", "doll"}, {"a", doll}, {"id", 5}});
            return Dict{{"rank", to}, {"reward", items}};
        };
        const Dict list = Dict::array(
            {Dict{{"id", 1},
                  {"rankreward", Dict::array({bracket(1, 300, 100, 1), bracket(3, 200, 60, 0),
                                              bracket(10, 100, 30, 0), bracket(0, 30, 10, 0)})}},
             Dict{{"id", 2}, {"rankreward", Dict::array({bracket(1, 100, 30, 0), bracket(0, 20, 5, 0)})}}});
        // The rewards are stored before the callback runs, so a screen that reads them from net in
        // its callback finds them there.
        net.SetRaidRewardData(&list);
        d(true);
    };
}

}  // namespace

// Exits with 2 when the arguments do not parse, 1 when the window or a prefab cannot be set up,
// and otherwise with the result of the capture.
int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "checkmacro");
    if (!args) return 2;
    // Component types are registered before any prefab is instantiated.
    shots::RegisterComponents();
    engine::TestDriver driver;
    static ShellSlots shellSlots;  // the shell's answers, as the game installs them
    QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
    QJDataTableManager::LoadDataTableScene();
    QJNetwork_GameData net;
    net.Awake();
    // A fixed server time keeps time displays the same from run to run; the times in the canned
    // answers are chosen around it.
    net.Set_ServerNow("2026-03-02T10:00:00");
    shots::Window window(args->width, args->height);
    if (!window.Start(driver.GetWorld())) return 1;
    if (driver.Instantiate("prefab/app/CommonUI") == nullptr) return 1;
    driver.Step();
    QJCommonUI* common = QJCommonUI::Instance;
    // Switched off so that the fade image does not end up in the captured frame.
    if (common->m_Image_Fade_All) common->m_Image_Fade_All->GetObject()->SetActive(false);
    auto* macro = common->m_CheckMacroUI->GetComponent<QJUI_CheckMacro>();
    if (std::string(argv[4]) == "checkmacro" && macro != nullptr) {
        // An empty reporter: whatever the challenge reports goes nowhere, as there is no server.
        macro->SetReporter([](const std::string&, const std::string&, const std::string&,
                              QJUI_CheckMacro::BasicDelegate) {});
        // The pointer stays at one position, so all five checks below see the same tap.
        macro->SetPointerSource([] { return engine::Vec2{360.0f, 640.0f}; });
        for (int i = 0; i < 5; ++i)
            macro->CheckMacro_Pos(QJUI_CheckMacro::eCheckType::raidsmall_attack, nullptr, nullptr);
        // Two characters picked, as a player on the way to an answer.
        driver.Step();
        // Runs a step after the challenge opens. Empty button slots are skipped.
        for (size_t i : {size_t(1), size_t(6)})
            if (macro->m_ArrayButton[i]) macro->OnButtonClick(macro->m_ArrayButton[i]->GetObject());
    }
    const std::string what = argv[4];
    if (what == "minigames" || what == "runner") {
        if (driver.Instantiate("prefab/modes/Minigame") == nullptr) return 1;
        driver.Step();
        QJMinigameManager* m = QJMinigameManager::Instance;
        // The manager is initialized before the mode starts, and both wait for the step after the
        // prefab is created.
        m->InitializeMinigameManager();
        m->StartMinigameMode();
        if (what == "runner") {
            driver.Click("Minigame/Canvas_Minigame/Menu/Row_01/Button_Play");
            driver.StepSeconds(3.0f);
            driver.Click("Minigame/Minigame_1/Canvas_Game/Button_Jump");
            driver.StepSeconds(0.1f);
        }
    }
    // Lives until main() ends, so switches set in the branches below still hold at capture.
    QJGameOnOff::cTestScope onoff;
    static MenuSlots menuSlots;
    static BattleHooksSlot battleSlot;  // the shell's answers over the menus', as the game has them
    // Declared outside the branches because the screens still use them when the frame is captured.
    // They stay null for screens without a player.
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;
    // A fresh player state and the units' pool, as the game scene holds them (for the screens
    // that fight).
    auto makePlayer = [&] {
        // The calc object is created and initialized before the game data, the same order the
        // benches use.
        calc = std::make_unique<QJGameData_Calc>();
        calc->Initialize();
        gd = std::make_unique<QJGameData>();
        gd->InitializeGameData();
        engine::Object* poolObject = driver.GetWorld().CreateObject("ObjectPool");
        QJObjectPool* pool = poolObject->AddComponent<QJObjectPool>();
        pool->m_HPGauge = "prefab/battle/HPGauge";
        pool->m_DamageText = "prefab/battle/DamageText";
    };
    // True for every name that starts with "raid", so a new raid screen gets the lobby setup
    // without being listed here.
    const bool raid = what.rfind("raid", 0) == 0;
    if (what == "lobby" || raid) {
        // The switches are set before the lobby prefab is created.
        onoff.Values().m_bParallelVuzezUzo = true;
        onoff.Values().m_bRaid = true;
        // The first value lies 25 minutes 30 seconds after the server time set above.
        net.Set_crystal(QJNetwork_GameData::Dict("2026-03-02T10:25:30"), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(600));
        net.SetParallelDD_LastClearStageID(12);
        net.SetParallelDD_HighStage(15);
        // Among the raid screens only the show needs fighters, so only it gets a player state,
        // made before the prefab.
        if (what == "raidshow") makePlayer();
        if (driver.Instantiate("prefab/modes/ParallelVuzezuzo") == nullptr) return 1;
        driver.Step();
        QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        if (raid) {
            // The canned answers must be in place before the lobby opens a raid tab, because the
            // tab's requests are answered from them.
            answerRaidRequests(net);
            net.SetRaidToken(7);
            net.SetCrackPiece_today(2);
            net.SetCrackPiece_Max_PerDay(5);
            const Dict points = {{"nickname", "Looper"}};
            net.SetNewPointData(&points);
        }
        m->InitializeManager();
        m->StartParallelVuzezuzoMode();
        QJParallelVuzezuzoUI_Common& lobby = *m->m_UI_Common.Get();
        // Only "raidsmall" opens the small tab; the big tab serves all other raid names, including
        // the rank windows and the show.
        if (what == "raidsmall") {
            lobby.OnButtonClick(lobby.m_Button_RaidSmall->GetObject());
        } else if (raid) {
            lobby.OnButtonClick(lobby.m_Button_RaidBig->GetObject());
        }
        if (what == "raidrank" || what == "raidranking") {
            // A step passes between opening the tab and reading its rows. Row 0 is the living raid
            // with id 1.
            driver.Step();
            QJWorldRaidUI_RaidBig_Content* row = lobby.m_RaidBig->Contents().at(0);
            row->OnButtonClick(row->GetObject()->Find("Button_Rank"));
            if (what == "raidranking") {
                // The ranking tab belongs to the rank window, so the window has to be opened
                // first.
                QJWorldRaidUI_Raid_Rank* w = lobby.m_RaidBig->m_Raid_Rank.Get();
                w->OnButtonClick(w->m_Button_Tab_Ranking->GetObject());
            }
        }
        if (what == "raidshow") {
            driver.Step();
            QJWorldRaidUI_RaidBig_Content* row = lobby.m_RaidBig->Contents().at(0);
            // The numbers agree with the list: 2412345 less 1800 damage is 2410545, and the 7
            // tokens set above plus 1 make 8. The two other players have a long and a four-field
            // costume string, so both lengths are drawn.
            const Dict reply = {
                {"success", true},
                {"damage", 1800},
                {"newHP", 2410545},
                {"dollCount", 3},
                {"isDead", false},
                {"addedGem", 10},
                {"totalGem", 510},
                {"addedRaidToken", 1},
                {"totalRaidToken", 8},
                {"otherUsers", Dict::array({Dict{{"nickname", "Pig Baron"},
                                                 {"doll_count", 2},
                                                 {"costume_data", "2_1_1_1_1_1_1_1_1_1_1_1_1_1_0"}},
                                            Dict{{"nickname", "<b>Tailwind</b>"},
                                                 {"doll_count", 1},
                                                 {"costume_data", "1_2_1_1"}}})}};
            // The reply goes straight to the row's handler, so no attack request has to be sent.
            row->onFinishedAttackPacket(true, &reply);
            // With the 1.3 seconds stepped before the capture, the frame is 5.4 seconds after the
            // reply.
            driver.StepSeconds(0.5f + 3.6f);
        }
    }
    if (what == "party" || what == "stage" || what == "result") {
        onoff.Values().m_bParallelVuzezUzo = true;
        makePlayer();
        // Moves the server time to 12:30, which shares its hour with the first special-time entry
        // below. The crystal time is again 25 minutes 30 seconds ahead.
        net.Set_ServerNow("2026-03-02T12:30:00");
        net.Set_crystal(QJNetwork_GameData::Dict("2026-03-02T12:55:30"), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(600));
        net.Set_gem(500);
        net.SetParallel_NeedDS4Play(100);
        net.SetParallelDD_LastClearStageID(12);
        net.SetParallelDD_HighStage(15);
        const auto windows =
            QJNetwork_GameData::Dict::parse(R"([{"hour":12,"duration":1},{"hour":20,"duration":2}])");
        net.SetSpecialTime(&windows);
        // Party slots are numbered 0 to 4, and the array index is the slot.
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            net.EquipData()->ChangePartyMember(i, party[i]);
        // The member the party shot chooses wears a doll in one of its three slots.
        net.EquipData()->AddDoll(901, 112, 0);
        // The doll string starts with 901, the id given to AddDoll() just above, and leaves the
        // other two places at 0. The doll is added before it is equipped.
        net.EquipData()->ChangeEquipData(QJNetwork_GameData::Dict::parse(R"({"c_7":3,"d_7":"901_0_0"})"));
        if (driver.Instantiate("prefab/modes/ParallelVuzezuzo") == nullptr) return 1;
        driver.Step();
        QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        m->InitializeManager();
        m->StartParallelVuzezuzoMode();
        driver.Step(2);
        if (what == "party") {
            driver.Click("ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/PartyUI/Root/PDD/Button_Change_2");
        } else {
            // The stage is selected first, then the battle's player data is made for the same
            // stage 3, and only then does the game start.
            m->m_UI_Common.Get()->m_StageList.Get()->SelectStage(3);
            m->MakePlayerGD(3);
            m->OnGameStart(1);
            driver.StepSeconds(4.0f);
            if (what == "result") {
                QJParallelVuzezuzo_BattleUI* hud = QJParallelVuzezuzo_GameMain::Instance->HUD();
                // The clear is triggered directly instead of being fought out, and the finish
                // reply is then handed to the panel's own handler.
                hud->StageClear();
                const auto reply = QJNetwork_GameData::Dict::parse(
                    R"({"result":true,"rewardInvaderLevel":12,"rewardPignose":5,"addedDollmileage":1})");
                hud->onFinishedFinishGamePacket(true, &reply);
                // No server here: the request's wait overlay would cover the panel.
                if (common->m_WaitServerUI) common->m_WaitServerUI->GetObject()->SetActive(false);
            }
        }
    }
    // Lets the screen settle before the capture. The runner gets only 0.2 seconds, which with the
    // 0.1 after the jump makes 0.3, so the character is still in the air.
    driver.StepSeconds(what == "runner" ? 0.2f : 1.3f);
    // The capture comes before any teardown, since the live screens may still read the player
    // state.
    const int code = window.CaptureAndStop(driver.GetWorld(), args->out);
    // Released in the reverse of their creation, game data before calc; for screens without a
    // player both resets do nothing. net is a plain local whose Awake() was called by hand, so
    // OnDestroy() is called by hand too.
    gd.reset();
    calc.reset();
    net.OnDestroy();
    return code;
}
