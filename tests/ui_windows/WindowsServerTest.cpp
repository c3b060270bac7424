// The reward and record windows against the local game server in strict validation: each action
// by taps, checked against the server's database afterwards.

#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Achievement.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "gamedata/QJGameData_SealBook.h"
#include "gamedata/QJGameData_StoryBook.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ScriptedNetworkHooks.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_AttendanceCheck.h"
#include "ui/windows/QJBattleUI_Coupon.h"
#include "ui/windows/QJBattleUI_MailBox.h"
#include "ui/windows/QJBattleUI_Trophy.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

// Runs the windows against a real server process and its database, so a claim is checked at both
// ends: the mirror on the client and the accounts, mails and owned tables. The tests start the
// server, log in a new guest, make the player state, load the game data and then load a scene, in
// that order, since each stage uses the one before. Taps send the requests, StepUntil runs frames
// until the queue is empty or a message has come, and the shell's notices are collected in
// m_notices and m_messages. The closing look at the server's log fails the test if strict
// validation has complained.
class WindowsServerTest : public LoopbackTest {
protected:
    // The menus' answers and the player state's answers to the mirror; neutral shell answers.
    MenuSlots m_menuSlots;
    SlotWith<QJMenuWindows, QJWindowsAnswers> m_windows;  // the windows answer the menus
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirror{m_hooks.on};
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_noShellFramework;  // the tables' texts, no shell

    WindowsServerTest() {
        // The shell's boxes, read as they come up: the notices are kept, confirmations declined.
        shellbox::Reader* reader =
            shellbox::AddCommonUIWithReader(*m_driver, [this](const shellbox::Shown& shown) {
                // Boxes with two buttons are confirmations. They are left out of both lists, so
                // the counts in the tests refer to notices alone.
                if (shown.twoButtons) return;
                m_notices.push_back(shown.title);
                m_messages.push_back(shown.msg);
            });
        EXPECT_NE(reader, nullptr);
        // Answers a confirmation with no, so an unexpected one cannot set off an action that the
        // test did not ask for.
        if (reader != nullptr) reader->bConfirm = false;
    }
    // Puts the canvas name in front of the path and runs one frame after the click, whether it hit
    // or not. The result tells whether the click found its target.
    bool Tap(const std::string& path) {
        const bool ok = m_driver->Click("Canvas/" + path);
        m_driver->Step(1);
        return ok;
    }
    // The game data the start-up asks for first (the attendance state among it).
    void LoadGameData() {
        bool done = false;
        // The callback writes to a local variable by reference, which works because StepUntil
        // keeps this function running until the callback has come. Its argument is ignored, so
        // this waits for an answer of either outcome.
        Net().AddSendPacket_getgamedata([&](bool) { done = true; });
        StepUntil([&] { return done; });
    }
    void OpenAttendance() {
        QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Attendance);
        // Opening the window is what starts the check-in, so visibility alone is not enough: the
        // queue must be empty too before the database is read.
        StepUntil([&] { return Active("UI_AttendanceCheck") && Net().QueueLength() == 0; });
    }
    std::vector<std::string> m_notices, m_messages;
};

TEST_F(WindowsServerTest, TheDailyCheckInIsPaidOnceADayAndAgainAfterTheServersMidnight) {
    // A fatal assertion inside a helper leaves just that helper. The wrapper passes the failure on
    // and stops the test here, before it goes on without a server.
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Windows"));
    MakePlayerState();
    LoadGameData();
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    m_driver->Step(2);
    ASSERT_TRUE(QJNetwork_GameData::Instance->canAttendance());
    // The total before the check-in. The window pays as it opens, so this has to be read first.
    const uint64_t gems = Gems();
    OpenAttendance();
    // The same count is read from the database and from the mirror, so a payment that reached one
    // side alone would be noticed.
    EXPECT_EQ(Query("SELECT attendance_count FROM accounts"), 1);
    EXPECT_EQ(QJNetwork_GameData::Instance->attendanceCount(), 1u);
    ASSERT_EQ(m_notices.size(), 1u);
    // The mirror holds the server's total (day 1 of the shipped table pays gems).
    EXPECT_GT(QJNetwork_GameData::Instance->gem(), gems);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    ASSERT_TRUE(Tap("UI_AttendanceCheck/Window/Button_Close"));
    // A second opening on the same day must leave the count at 1.
    OpenAttendance();
    EXPECT_EQ(Query("SELECT attendance_count FROM accounts"), 1) << "one check-in a day";
    ASSERT_TRUE(Tap("UI_AttendanceCheck/Window/Button_Close"));
    // The server's midnight: the mirror's clock rolls the day over (two seconds before it, then
    // the frames of three seconds), and the server's record of the day is one day old.
    QJNetwork_GameData& mirror = *QJNetwork_GameData::Instance;
    const ZBDateTime midnight = mirror.ServerTomorrow();
    // The time goes in as text in UTC form, as the mirror's setter takes it. Two seconds before
    // midnight the day is still the old one, which the next line confirms.
    ASSERT_TRUE(mirror.Set_ServerNow(midnight.AddSeconds(-2).ToString("yyyy-MM-ddTHH:mm:ssZ")));
    EXPECT_FALSE(mirror.canAttendance());
    // Enough frames to carry the mirror's clock over midnight, so the new day comes from its own
    // running and not from being set.
    m_driver->Step(200);
    ASSERT_TRUE(mirror.canAttendance());
    // The mirror's clock does not move the server's. Without this step the server would still hold
    // today's check-in and refuse the second one.
    Query("UPDATE accounts SET attendance_day = attendance_day - 1");
    OpenAttendance();
    EXPECT_EQ(Query("SELECT attendance_count FROM accounts"), 2);
    EXPECT_EQ(QJNetwork_GameData::Instance->attendanceCount(), 2u);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(WindowsServerTest, EveryMailIsClaimedByTapsAndTheServerPaysEachOnce) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Mails"));
    MakePlayerState();
    // An empty save is loaded and then initialised, so that the pig tails and buffs from the mails
    // have a prepared state to go to.
    QJGameData::Instance->LoadGameDataFromServer(QJGameData::SaveDict::object());
    QJGameData::Instance->InitializeGameData_Load();
    LoadGameData();
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    m_driver->Step(2);
    QJMenuWindows::Get().Open(QJMenuWindows::eWindow::MailBox);
    StepUntil([&] { return Active("UI_MailBox") && Net().QueueLength() == 0; });
    QJBattleUI_MailBox& box = *QJBattleUI_MailBox::Instance;
    // Counted before the first claim, because the list shrinks as mails are taken.
    const size_t mails = box.m_listMailBoxContent.size();
    ASSERT_GE(mails, 8u);  // one of each item type, a two-item mail and two daily mails
    const ZBBigDouble tails = QJGameData::Instance->ZBNPigTail();
    const float buff = QJGameData::Instance->BuffTime_Attack();
    // Claim the first row until only the daily mails (claimed once today) are left.
    for (size_t i = 0; i < mails; ++i) {
        const auto& rows = box.m_listMailBoxContent;
        if (rows.empty()) break;
        // The path is read afresh each time, since the front row is another one after every claim.
        // It is already complete, so the driver is clicked directly and not through Tap, which
        // would add the canvas name again.
        const std::string path = rows.front().Get()->GetObject()->Path();
        ASSERT_TRUE(m_driver->Click(path));
        StepUntil([&] { return Net().QueueLength() == 0; });
        // The queue is empty once the reply is in; the frames let the list drop the claimed row
        // before the next round looks at it.
        m_driver->Step(2);
    }
    EXPECT_TRUE(box.m_listMailBoxContent.empty());
    EXPECT_FALSE(QJNetwork_GameData::Instance->HaveMails());
    // The two named targets are the daily mails. They stay unread in the table although today's
    // claim is done, so they are left out of the count.
    EXPECT_EQ(
        Query("SELECT COUNT(*) FROM mails WHERE is_read = 0 AND target NOT IN ('repeat_002', 'dailybuff')"),
        0);
    // The mirror's totals are unsigned and the query's result is signed, so the cast lets the two
    // be compared as the same type.
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->pignose()),
              Query("SELECT pignose FROM accounts"));
    EXPECT_GT(QJGameData::Instance->ZBNPigTail(), tails) << "the pig tails of their mail";
    EXPECT_GT(QJGameData::Instance->BuffTime_Attack(), buff + 3600.0f) << "both buff mails";
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(WindowsServerTest, CouponsTypedAndSentAreAnsweredWithTheirTexts) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Coupons"));
    MakePlayerState();
    LoadGameData();
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    m_driver->Step(2);
    QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Coupon);
    m_driver->Step(1);
    // Looked up once and kept, which holds as long as the scene stays loaded; the loop below loads
    // nothing.
    auto* input = m_driver->Find("Canvas/UI_Coupon/Window/Input")->GetComponent<engine::InputField>();
    auto* ok = m_driver->Find("Canvas/UI_Coupon/Window/Button_Ok")->GetComponent<ZBButton>();
    const int64_t gems = Query("SELECT gem FROM accounts");
    struct cTry {
        const char* code;
        const char* msg;
    };
    // The order matters: the first try uses the coupon up, so that the same code gets the refusal
    // in the second.
    const cTry tries[] = {{"WELCOME", "100ジェムを手に入れました"},
                          {"WELCOME", "このクーポンはもう使われています"},
                          {"NO-SUCH-CODE", "クーポン番号がまちがっています"}};
    for (const cTry& t : tries) {
        // Typing adds to what is in the field, so the previous code is cleared first.
        input->SetText("");
        input->TypeText(t.code);
        m_driver->StepSeconds(5.2f);  // past the lock of the previous answer
        ASSERT_TRUE(ok->IsButtonEnabled()) << t.code;
        m_messages.clear();
        ASSERT_TRUE(Tap("UI_Coupon/Window/Button_Ok"));
        // The notice is the sign that the answer has arrived. The list was emptied just before the
        // tap, so an older notice cannot end the wait.
        StepUntil([&] { return !m_messages.empty(); });
        ASSERT_EQ(m_messages.size(), 1u) << t.code;
        EXPECT_EQ(m_messages[0], t.msg) << t.code;
    }
    // Too short: OK stays off and nothing is sent.
    input->SetText("");
    input->TypeText("AB");
    // Waits past the lock here as well, so that a disabled button can be due to nothing but the
    // short text.
    m_driver->StepSeconds(5.2f);
    EXPECT_FALSE(ok->IsButtonEnabled());
    // Four inputs, one payment: the 100 gems of the first try are the whole difference.
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems + 100);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind = 'coupon'"), 1);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), gems + 100);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(WindowsServerTest, ADailyMissionAndAnAchievementArePaidOnceThenAnsweredAlreadyPaid) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Trophies"));
    MakePlayerState();
    LoadGameData();
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    m_driver->Step(2);
    QJGameData& gd = *QJGameData::Instance;
    QJGameData_Achievement_daily& daily = *gd.ListAchievementDaily().at(0);
    QJGameData_Achievement& chain = *gd.ListAchievement().at(0);
    const int64_t gems = Query("SELECT gem FROM accounts");
    // The amounts are read before any claim, because the chain moves on when paid and could then
    // name the reward of its next step.
    const int64_t dailyGem = daily.GetRewardGemAmount(), chainGem = chain.GetRewardGemAmount();
    const std::string dailyRow =
        "UI_Trophy/Window/DailyMission/Scroll_List/Content/DailyMission_01/Button_GetGem";
    const std::string chainRow =
        "UI_Trophy/Window/Achievement/Scroll_List/Content/Achievement_01/Button_GetGem";
    // Waits for the notice and for an empty queue together, so that neither the texts nor the
    // database are read too early. An assertion that fails in here leaves just the lambda, hence
    // the wrapper around each call.
    auto claim = [&](const std::string& row) {
        m_messages.clear();
        ASSERT_TRUE(Tap(row));
        StepUntil([&] { return !m_messages.empty() && Net().QueueLength() == 0; });
    };
    // Twice each: the second time as from another device that has not heard of the first claim.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Resets the client's records alone. The server keeps its claims, so in the second round
        // the client offers a reward that the server has already paid.
        daily.ClearAchievementState();
        daily.setAchievementState_Completed();
        chain.ClearAchievementState();
        chain.setAchievementState_current_Completed();
        QJMenuBattleHooks().Trophy_StartUI();  // as the top bar's trophy button
        m_driver->Step(1);
        ASSERT_TRUE(Active("UI_Trophy"));
        ASSERT_NO_FATAL_FAILURE(claim(dailyRow));
        // Holds in both rounds: an already-paid answer marks the record as rewarded too, which
        // stops the client from offering it again.
        EXPECT_EQ(daily.GetAchievementState(),
                  QJGameData_Achievement_daily::eAchievementDailyState::Rewarded);
        EXPECT_EQ(m_messages[0],
                  round == 0 ? std::to_string(dailyGem) + "ジェムを手に入れました" : "もう受け取っています");
        ASSERT_TRUE(Tap("UI_Trophy/Window/Button_Achievement"));
        ASSERT_NO_FATAL_FAILURE(claim(chainRow));
        EXPECT_EQ(chain.GetStepState(0), QJGameData_Achievement::eAchievementState::Rewarded);
        EXPECT_EQ(m_messages[0],
                  round == 0 ? std::to_string(chainGem) + "ジェムを手に入れました" : "もう受け取っています");
        // The window reopens on the tab last chosen, and the next round begins with the daily row,
        // so that tab is chosen before closing.
        ASSERT_TRUE(Tap("UI_Trophy/Window/Button_DailyQuest"));
        ASSERT_TRUE(Tap("UI_Trophy/Window/Button_Close"));
    }
    // Each reward is in the sum once although it was claimed twice. With rewards of 5 and 10, a
    // start of 100 must end at 115 and not at 130.
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems + dailyGem + chainGem);
    // One row per kind: the refused second claims have added none.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind IN ('claim_daily', 'claim_achievement')"), 2);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), gems + dailyGem + chainGem);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(WindowsServerTest, AStoryPageAndASealArePaidOnceByTapsThenAnsweredAlreadyPaid) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Museum"));
    MakePlayerState();
    LoadGameData();
    ASSERT_TRUE(m_driver->LoadScene("ui_museum_test/Museum"));
    m_driver->Step(2);
    QJGameData& gd = *QJGameData::Instance;
    QJGameData_StoryBook& book = *gd.ListStoryBook().at(0);
    QJGameData_SealBook& seal = *gd.ListSealBook().at(3);
    const int64_t gems = Query("SELECT gem FROM accounts");
    // Page index 2 is the third page, the one opened by Button_Paper_3 below; index and button
    // number differ by one.
    const int64_t pageGem = book.GetTableData(2)->m_REWARD_GEM, sealGem = seal.GetTableData()->m_SHARE_GEM;
    const std::string museum = "UI_Menu/Panels/View_Museum";
    auto claim = [&](const std::string& button) {
        m_messages.clear();
        ASSERT_TRUE(Tap(button));
        StepUntil([&] { return !m_messages.empty() && Net().QueueLength() == 0; });
    };
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_4"));
    // Twice each: the second time as from another device that has not heard of the first claim.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The part of the notice common to any amount. It is searched for within the message, and
        // the exact sums are left to the database checks at the end.
        const std::string paid = round == 0 ? "ジェムを手に入れました" : "もう受け取っています";
        // The page is cleared and then set to owned on the client, so its reward is open again in
        // the second round while the server still remembers the first.
        book.ClearState();
        book.SetStateHave(2);
        ASSERT_TRUE(Tap(museum + "/Button_StoryBook"));
        ASSERT_TRUE(
            Tap(museum + "/StoryBook/View_StoryBook/Scroll_List/Content/StoryBook_01/Button_Paper_3"));
        ASSERT_TRUE(Active("UI_StoryBookDesc"));
        ASSERT_NO_FATAL_FAILURE(claim("UI_StoryBookDesc/Window/ButtonsReward/Button_Reward"));
        EXPECT_EQ(book.GetState(2), QJGameData_StoryBook::eState::Rewarded);
        EXPECT_NE(m_messages[0].find(paid), std::string::npos) << m_messages[0];
        // The reward button and this one sit in different groups of the window. After the claim
        // the normal group must be in use, or the tap would miss.
        ASSERT_TRUE(Tap("UI_StoryBookDesc/Window/ButtonsNormal/Button_Ok"));

        seal.ClearState();
        seal.SetStateHave();
        ASSERT_TRUE(Tap(museum + "/Button_SealBook"));
        ASSERT_TRUE(Tap(museum + "/SealBook/View_SealBook/Scroll_List/Content/Seal_01/Button_View"));
        ASSERT_TRUE(Active("UI_SealBookDesc"));
        ASSERT_NO_FATAL_FAILURE(claim("UI_SealBookDesc/Window/ButtonsReward/Button_Share"));
        EXPECT_EQ(seal.GetState(), QJGameData_SealBook::eState::Rewarded);
        EXPECT_NE(m_messages[0].find(paid), std::string::npos) << m_messages[0];
        ASSERT_TRUE(Tap("UI_SealBookDesc/Window/ButtonsNormal/Button_Ok"));
    }
    // Two rounds of claims for a page and a seal must still add up to one payment of each.
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems + pageGem + sealGem);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind = 'claim_story'"), 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind = 'claim_seal_share'"), 1);
    // The mirror has to end on the server's figure as well, so the already-paid answers did not
    // add gems on the client.
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), gems + pageGem + sealGem);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

}  // namespace
