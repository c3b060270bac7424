/*
 * Stands in for the server under tests of the raid screens. Each request slot the screens call is
 * replaced by a function that stores the command, its arguments and its callback, so nothing is
 * replied until the test calls Answer or takes the request out. Time works the same way: the clock
 * stays put until At or Tick moves it. Derived fixtures run this SetUp first, then start the mode
 * and open a tab, which adds the first requests to the shared record. The static builders supply
 * reply data that tests alter before answering.
 */
#pragma once
// The side-mode lobby with raids switched on, in the game's templates, over a server-state mirror
// on a clock the test sets; the raid screens' requests are recorded and answered by the test.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameDataHooks.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/raids/QJWorldRaidUI_RaidBig.h"
#include "modes/raids/QJWorldRaidUI_RaidSmall.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

class RaidTabs : public ::testing::Test {
protected:
    using Dict = nlohmann::ordered_json;
    using Done = QJWorldRaidUI_Util::cRequests::Done;

    // One unanswered request. Exactly one of the two callbacks is set, and Answer chooses its path
    // by whether doneRewards is there.
    struct cRequest {
        std::string command;
        Dict args;
        Done done;
        std::function<void(bool)> doneRewards;
    };

    static constexpr const char* kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";

    ShellSlots m_shellSlots;
    NeutralSlots<QJBattleMenuSeam, QJShellMenuHooks> m_noMenus;

    void SetUp() override {
        QJNetwork_Reply::ForgetLoggedErrors();
        m_driver = std::make_unique<engine::TestDriver>();
        engine::RegisterUiComponents();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        QJDataTableManager::LoadDataTableScene();
        ASSERT_NE(QJDataTableManager::Instance(), nullptr);
        // Both switches are set before the templates are instantiated, so the screens find raids
        // on from their first frame.
        m_onoff.Values().m_bParallelVuzezUzo = true;
        m_onoff.Values().m_bRaid = true;
        m_net.Awake();
        // The clock and the recording slots must be ready before any screen exists: a screen may
        // read the time or send a request as soon as it is created.
        At(0);
        record();
        ASSERT_NE(m_driver->Instantiate("prefab/app/CommonUI"), nullptr);
        m_driver->Step();
        // Macro() finds its object through the common UI, so this comes after that template is
        // instantiated. The replacement reporter calls its callback at once, so no check is left
        // waiting on a report.
        if (QJUI_CheckMacro* macro = Macro()) {
            macro->InitializeUI();
            macro->SetReporter([](const std::string&, const std::string&, const std::string&,
                                  QJUI_CheckMacro::BasicDelegate done) {
                if (done) done();
            });
        }
        ASSERT_NE(m_driver->Instantiate("prefab/modes/ParallelVuzezuzo"), nullptr);
        m_driver->Step();
        m_manager = QJParallelVuzezuzoManager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_manager->InitializeManager();
        ASSERT_NE(Big(), nullptr);
        ASSERT_NE(Small(), nullptr);
    }
    // The scene goes first, while the server state and hooks its objects may use are still in
    // place. ResetRequests then drops the recording functions, which hold a pointer to this
    // fixture and would dangle in the next test.
    void TearDown() override {
        m_driver.reset();
        m_net.OnDestroy();
        QJWorldRaidUI_Util::ResetRequests();
        QJShellMenuHooks::Install(nullptr);
        ZBFrameworkHooks::Install(nullptr);
        QJGameDataHooks::Install(nullptr);
    }

    // The server clock at 2026-03-02 10:00:00 plus the given seconds.
    void At(int64_t lSeconds) {
        // Kept as an offset from the starting time so that Tick can add to it.
        m_lNow = lSeconds;
        ASSERT_TRUE(m_net.Set_ServerNow(Time(lSeconds)));
    }
    static std::string Time(int64_t lSeconds, bool bZ = false) {
        // The month is fixed, so the offset must be non-negative and stay within March. For
        // example 3600 gives 39600 seconds into day 2, 2026-03-02T11:00:00, and 50400 gives
        // exactly 86400, which rolls over to 2026-03-03T00:00:00.
        int64_t t = 10 * 3600 + lSeconds;
        const int64_t day = 2 + t / 86400;
        t %= 86400;
        char buf[48];
        std::snprintf(buf, sizeof buf, "2026-03-%02lldT%02lld:%02lld:%02lld%s", static_cast<long long>(day),
                      static_cast<long long>(t / 3600), static_cast<long long>(t / 60 % 60),
                      static_cast<long long>(t % 60), bZ ? "Z" : "");
        return buf;
    }
    // Moves the clock on second by second, with the lobby's per-second tick.
    void Tick(int64_t lSeconds) {
        // One-second steps let the lobby see every second in between, so a change due part-way is
        // not jumped over.
        for (int64_t i = 0; i < lSeconds; ++i) {
            At(m_lNow + 1);
            Lobby().SetCrystalValues();
        }
    }

    // Needs m_manager and its UI to exist; there is no null check. Big() and Small() go through it
    // but may themselves return null, which SetUp asserts against.
    QJParallelVuzezuzoUI_Common& Lobby() { return *m_manager->m_UI_Common.Get(); }
    QJWorldRaidUI_RaidBig* Big() { return Lobby().m_RaidBig.Get(); }
    QJWorldRaidUI_RaidSmall* Small() { return Lobby().m_RaidSmall.Get(); }
    QJUI_CheckMacro* Macro() {
        engine::Object* o =
            QJCommonUI::Instance != nullptr ? QJCommonUI::Instance->m_CheckMacroUI.Get() : nullptr;
        return o != nullptr ? o->GetComponent<QJUI_CheckMacro>() : nullptr;
    }
    // The marker tells a missing label from one whose text is empty, since tests also expect "".
    std::string TextOf(const engine::Handle<engine::Text>& h) { return h ? h->GetText() : "<none>"; }
    static std::string T(const std::string& key) { return QJDataTableManager::Instance()->GetText(key); }

    // Requests of a command sent since the last call, taken out of the record.
    std::vector<cRequest> Take(const std::string& command) {
        std::vector<cRequest> out;
        std::vector<cRequest> keep;
        // Both lists keep the sending order. The caller now owns the callbacks; dropping them
        // means the reply never arrives.
        for (auto& r : m_requests)
            (r.command == command ? out : keep).push_back(std::move(r));
        m_requests = std::move(keep);
        return out;
    }
    // Counts only what is still waiting: an answered or taken request no longer shows, so 0 after
    // reopening a window means that it sent nothing new.
    size_t Count(const std::string& command) const {
        size_t n = 0;
        for (const auto& r : m_requests)
            n += r.command == command;
        return n;
    }
    // Answers the oldest request of a command.
    void Answer(const std::string& command, bool bSuccess, const Dict& reply) {
        for (size_t i = 0; i < m_requests.size(); ++i) {
            if (m_requests[i].command != command) continue;
            // The request leaves the record before its callback runs, because the callback may
            // send another request and so change the vector being walked. The return below ends
            // the loop for the same reason.
            cRequest r = std::move(m_requests[i]);
            m_requests.erase(m_requests.begin() + static_cast<std::ptrdiff_t>(i));
            if (r.doneRewards) {
                // This callback carries only a success flag, so the tables must be stored before
                // it runs. On failure the stored ones stay as they were.
                if (bSuccess) m_net.SetRaidRewardData(&reply);
                r.doneRewards(bSuccess);
            } else {
                // A failure passes null, whatever reply the test gave.
                r.done(bSuccess, bSuccess ? &reply : nullptr);
            }
            return;
        }
        // A non-fatal failure: the test is marked failed but runs on.
        ADD_FAILURE() << "no " << command << " request to answer";
    }

    // A big-raid record of the list, alive with its window ending in an hour unless changed.
    static Dict BigRaid(int64_t id) {
        // The player's pig-nose share with these numbers is 3000 x 50000 / 1000000 = 150. The
        // window's end is counted from the starting time, not from the current clock, so a record
        // built after Tick(3600) is already at its end.
        return Dict{{"id", id},
                    {"name", "Boss " + std::to_string(id)},
                    {"bg_id", 1},
                    {"monster_id", 2001},
                    {"level", 500},
                    {"hp_max", 1000000},
                    {"hp_current", 600000},
                    {"played_user", 4},
                    {"reward_type_id", 1},
                    {"raid_type", 0},
                    {"my_total_played_count", 2},
                    {"my_total_damage", 50000},
                    {"total_pignose", 3000},
                    {"alive", true},
                    {"cur_played_count", 1},
                    {"next_refilltime", Time(3600, true)}};
    }
    // Ends at 10:30:00 on the starting day, however far the clock has moved. Its reward type is
    // the second table of RewardList.
    static Dict SmallRaid(int64_t id, bool bMine = false) {
        return Dict{{"isMyRaid", bMine},
                    {"id", id},
                    {"name", "Finder " + std::to_string(id)},
                    {"bg_id", 2},
                    {"monster_id", 2002},
                    {"level", 15},
                    {"hp_max", 40000},
                    {"hp_current", 30000},
                    {"played_user", 2},
                    {"reward_type_id", 2},
                    {"my_total_played_count", 0},
                    {"my_total_damage", 0},
                    {"alive", true},
                    {"end_datetime", Time(1800, true)},
                    {"needtoken", 1},
                    {"dsfreetime", 3},
                    {"needds", 0}};
    }
    // The reward tables as "getraidrewardlist" brings them: type 1 brackets 1, 2, 3, 10, open.
    static Dict RewardList() {
        // A bracket's rank is the last one it covers, starting after the bracket before it: 10
        // following 3 means ranks 4 to 10. Rank 0 marks the open bracket, here 11 and beyond, so a
        // player ranked 7 falls in the fourth.
        auto bracket = [](int64_t rank, int64_t pn, int64_t pc) {
            return Dict{
                {"rank", rank},
                {"reward", Dict::array({Dict{{"t", "pn"}, {"a", pn}}, Dict{{"t", "pc"}, {"a", pc}}})}};
        };
        return Dict::array(
            {Dict{{"id", 1},
                  {"rankreward", Dict::array({bracket(1, 300, 100), bracket(2, 250, 80), bracket(3, 200, 60),
                                              bracket(10, 100, 30), bracket(0, 30, 10)})}},
             Dict{{"id", 2}, {"rankreward", Dict::array({bracket(1, 100, 30), bracket(0, 20, 5)})}}});
    }

    std::unique_ptr<engine::TestDriver> m_driver;
    QJGameOnOff::cTestScope m_onoff;
    QJNetwork_GameData m_net;
    QJParallelVuzezuzoManager* m_manager = nullptr;
    // Oldest first, the order in which Answer serves requests of the same command.
    std::vector<cRequest> m_requests;
    int64_t m_lNow = 0;

private:
    void record() {
        QJWorldRaidUI_Util::cRequests& r = QJWorldRaidUI_Util::Requests();
        // Each slot below keeps its own copy of this function, and with it the pointer to the
        // fixture.
        auto put = [this](const char* c, Dict args, Done d) {
            m_requests.push_back({c, std::move(args), std::move(d), {}});
        };
        r.raidbig_getlist = [put](Done d) { put("raidbig_getlist", Dict::object(), std::move(d)); };
        r.raidsmall_getlist = [put](Done d, double t) {
            put("raidsmall_getlist", Dict{{"time", t}}, std::move(d));
        };
        r.raidbig_getrank = [put](Done d, int64_t id) {
            put("raidbig_getrank", Dict{{"raid_id", id}}, std::move(d));
        };
        r.raidsmall_getrank = [put](Done d, int64_t id) {
            put("raidsmall_getrank", Dict{{"raid_id", id}}, std::move(d));
        };
        r.raidbig_getreward = [put](Done d, int64_t id) {
            put("raidbig_getreward", Dict{{"raid_id", id}}, std::move(d));
        };
        r.raidsmall_getreward = [put](Done d, int64_t id) {
            put("raidsmall_getreward", Dict{{"raid_id", id}}, std::move(d));
        };
        r.raidbig_attack = [put](Done d, int64_t id, const std::string& c) {
            put("raidbig_attack", Dict{{"raid_id", id}, {"costume_data", c}}, std::move(d));
        };
        r.raidsmall_attack = [put](Done d, int64_t id, const std::string& c) {
            put("raidsmall_attack", Dict{{"raid_id", id}, {"costume_data", c}}, std::move(d));
        };
        // The one slot whose callback takes no reply data, so it is stored in doneRewards and done
        // stays empty.
        r.getraidrewardlist = [this](std::function<void(bool)> d) {
            m_requests.push_back({"getraidrewardlist", Dict::object(), nullptr, std::move(d)});
        };
    }
};
