// The mailbox: the list asked for at most once every 10 seconds, one row per mail with its items,
// amounts and time left, claims by the daily or the plain command, what the game credits itself
// (pig tails, buff time, for both items of a two-item mail), and failed or broken lists.

#include "WindowsFixture.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_MailBox.h"

namespace {

// Opens the mailbox against scripted or recorded lists and checks the rows built from them, the
// commands sent and what a claim credits. A list reply fills the rows, a click on a row sends a
// claim, and the claim's reply carries the remaining mails, from which the rows are built anew.
// The window keeps the time of its last request in m_dtLastPacketTime, so a test that needs a
// fresh list soon after another resets that field before opening.
const std::string kWin = "UI_MailBox";
// Rows are numbered by position across both kinds, so a two-item mail in second place is
// MailDouble_02 and the mail after it is Mail_03. Number 00 belongs to the templates.
const std::string kRows = kWin + "/Window/Scroll_List/Content/";
using Row = QJBattleUI_MailBoxContent;

class MailBoxTest : public WindowsTest {
protected:
    // Unlike LoadScreen this can be called repeatedly in a test. When a list is asked for, Drain
    // lets its reply arrive before the step.
    void Open() {
        QJMenuWindows::Get().Open(QJMenuWindows::eWindow::MailBox);
        Drain();
        Step(1);
    }
    QJBattleUI_MailBox& Box() { return *QJBattleUI_MailBox::Instance; }
    QJGameData& GD() { return *QJGameData::Instance; }
    size_t Count(const std::string& command) {
        size_t n = 0;
        for (const std::string& c : Commands())
            n += c == command;
        return n;
    }
    // A reply with the given mails (and no daily ones).
    static Dict List(std::vector<Dict> mails, Dict extra = Dict::object()) {
        // Claim replies use extra for their result code. The two list keys are set afterwards, so
        // they replace whatever extra holds under those names.
        Dict d = extra;
        d["maillist"] = Dict::array();
        for (Dict& m : mails)
            d["maillist"].push_back(m);
        d["checklist"] = Dict::array();
        return d;
    }
    // Builds a one-item mail without a time limit. Adding item_type2 and item_amount2 turns it
    // into a two-item row, and the target decides the claim: "dailybuff" goes out as
    // read_mailbox_daily.
    static Dict Mail(int64_t id, int64_t type, int64_t amount, const char* target = "one") {
        return {{"mail_id", id},     {"mail_text", "mail " + std::to_string(id)},
                {"item_type", type}, {"item_amount", amount},
                {"nolimit", true},   {"remain_time", 0},
                {"target", target}};
    }
};

TEST_F(MailBoxTest, TheListIsAskedForOnceInTenSecondsAndEachMailIsARow) {
    LoadScreen();
    Open();
    ASSERT_TRUE(Active(kWin));
    EXPECT_EQ(Count("req_mailbox"), 1u);
    ASSERT_EQ(Box().m_listMailBoxContent.size(), 3u);
    EXPECT_TRUE(QJNetwork_GameData::Instance->HaveMails());
    // The recorded list: a gem mail, a two-item mail with a time limit, then the daily mail.
    EXPECT_EQ(TextOf(kRows + "Mail_01/Text_Mail"), "Welcome!");
    EXPECT_EQ(TextOf(kRows + "Mail_01/Text_ItemAmount"), "100個");
    EXPECT_FALSE(Active(kRows + "Mail_01/Text_RemainTime"));
    EXPECT_EQ(TextOf(kRows + "MailDouble_02/Text_ItemAmount2"), "10個");
    EXPECT_EQ(TextOf(kRows + "MailDouble_02/Text_RemainTime"), "残り3日0時間");
    EXPECT_EQ(TextOf(kRows + "Mail_03/Button_Get/Text_Get"), "受け取る");
    EXPECT_FALSE(Active(kRows + "Mail_00")) << "the templates stay hidden";
    ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    EXPECT_FALSE(Active(kWin));
    Open();
    EXPECT_EQ(Count("req_mailbox"), 1u) << "within 10 seconds the rows are shown again";
    EXPECT_EQ(Box().m_listMailBoxContent.size(), 3u);
}

TEST_F(MailBoxTest, AmountsAndTimesReadInTheirForms) {
    struct cAmount {
        uint8_t type;
        uint64_t amount;
        const char* text;
    };
    // Type 2 is a time in seconds, cut down to whole units: 3599 is 59 minutes and 59 seconds and
    // reads as 59 minutes. Other amounts are counts with thousands separators.
    for (const cAmount& c : {cAmount{2, 59, "59秒"}, cAmount{2, 3599, "59分"}, cAmount{2, 7200, "2時間"},
                             cAmount{1, 1234567, "1,234,567個"}})
        EXPECT_EQ(Row::AmountText(c.type, c.amount), c.text) << c.amount;
    // The argument is in milliseconds. Exactly 24 hours still reads in hours, and one second more
    // turns it into 1 day 0 hours. Exactly one hour already reads as about to expire, as does a
    // negative time.
    EXPECT_EQ(Row::getRemainTimeString(86400000), "残り24時間");
    EXPECT_EQ(Row::getRemainTimeString(86401000), "残り1日0時間");
    EXPECT_EQ(Row::getRemainTimeString(3600000), "まもなく期限切れ");
    EXPECT_EQ(Row::getRemainTimeString(-5), "まもなく期限切れ");
}

TEST_F(MailBoxTest, ClaimsPayWhatTheGameKeepsForBothItemsAndRebuildTheList) {
    LoadScreen();
    Dict tails = Mail(8, 3, 5);
    tails["item_type2"] = 2;  // a second item of buff time
    tails["item_amount2"] = 600;
    m_replies["req_mailbox"] = {{.payload = List({tails, Mail(9, 0, 0, ""), Mail(10, 2, 60, "dailybuff")})}};
    Open();
    ASSERT_EQ(Box().m_listMailBoxContent.size(), 3u);
    // Both balances are taken before the claim so that the checks measure the credit alone. The
    // claim replies hold no tail or buff totals, so the amounts come from the mail as it was
    // listed.
    const ZBBigDouble before = GD().ZBNPigTail();
    const float buff = GD().BuffTime_Attack();
    // Mail 8 is gone from this reply, so mail 9 moves up to Mail_01, the row clicked next.
    m_replies["read_mailbox"] = {
        {.payload = List({Mail(9, 0, 0, ""), Mail(10, 2, 60, "dailybuff")}, {{"result", 0}})}};
    ASSERT_TRUE(Click(kRows + "MailDouble_01"));
    Drain();
    Step(1);
    EXPECT_EQ(GD().ZBNPigTail(), before + ZBBigDouble(5.0));
    EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), buff + 600.0f) << "the second item is credited too";
    // One box for the whole mail, naming its first item; the buff time is credited without a box
    // of its own.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].msg, "しっぽを5本受け取りました");
    ASSERT_EQ(Box().m_listMailBoxContent.size(), 2u);
    // A message without an item: removed without a notice; a daily mail by its own command.
    EXPECT_EQ(TextOf(kRows + "Mail_01/Button_Get/Text_Get"), "削除");
    m_replies["read_mailbox"] = {{.payload = List({Mail(10, 2, 60, "dailybuff")}, {{"result", 0}})}};
    ASSERT_TRUE(Click(kRows + "Mail_01"));
    Drain();
    // Still the one box from the first claim.
    EXPECT_EQ(m_boxes.size(), 1u);
    m_replies["read_mailbox_daily"] = {{.payload = List({}, {{"result", 0}})}};
    ASSERT_TRUE(Click(kRows + "Mail_01"));
    Drain();
    EXPECT_EQ(Count("read_mailbox_daily"), 1u);
    EXPECT_EQ(Server().posts.back().request["target"], "dailybuff");
    // 600 seconds from the two-item mail plus 60 from the daily one.
    EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), buff + 660.0f);
    EXPECT_TRUE(Box().m_listMailBoxContent.empty());
    EXPECT_FALSE(QJNetwork_GameData::Instance->HaveMails()) << "an empty list puts the badge out";
}

TEST_F(MailBoxTest, AListDroppedByARestartLeavesTheBadgeAndTheNextOpeningAsksAgain) {
    LoadScreen();
    QJNetwork_GameData::Instance->SetHaveMails(true);
    Open();
    ASSERT_EQ(Box().m_listMailBoxContent.size(), 3u);
    ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    // Past the 10 seconds the list is asked for again; this time a restart drops the request.
    Box().m_dtLastPacketTime = ZBDateTime();
    // Three dropped tries use up the automatic attempts and bring up the retry box, which the loop
    // below waits for.
    m_replies["req_mailbox"] = {{.kind = FakeServer::eKind::Drop},
                                {.kind = FakeServer::eKind::Drop},
                                {.kind = FakeServer::eKind::Drop}};
    QJMenuWindows::Get().Open(QJMenuWindows::eWindow::MailBox);
    for (int i = 0; i < 50 && retryBoxes == 0; ++i)
        Step(1);
    ASSERT_EQ(retryBoxes, 1);
    // Plays the restart: the queue is set aside before the new login and restored after it. The
    // order matters, as the list request must be dropped by the restart and not answered later.
    Net().BackupPacketQueue();
    LogInDirectly();
    Net().RestoreBackupPacketQueue();
    Drain();
    Step(1);
    EXPECT_TRUE(QJNetwork_GameData::Instance->HaveMails()) << "a dropped list is no empty mailbox";
    EXPECT_TRUE(m_boxes.empty());
    QJMenuWindows::Get().EndPanelWindows();
    EXPECT_FALSE(Active(kWin));
    // The request time is not reset here, so this also shows that a dropped list does not start
    // the ten-second wait.
    Open();
    // One answered request, three dropped tries and this last one; the restart itself sends no
    // further list request.
    EXPECT_EQ(Count("req_mailbox"), 5u);
    EXPECT_EQ(Box().m_listMailBoxContent.size(), 3u);
}

TEST_F(MailBoxTest, BrokenRecordsAreLeftOutWithOneErrorEach) {
    LoadScreen();
    struct cCase {
        const char* name;
        std::function<void(Dict&)> spoil;
        size_t rows;
    };
    // Each spoiled mail stands before an intact one, so one remaining row shows that a bad record
    // does not take its neighbour with it. Type 300 has the right JSON type but does not fit in
    // the uint8_t used for item types.
    const cCase cases[] = {
        {"no mail_id", [](Dict& m) { m.erase("mail_id"); }, 1},
        {"text as number", [](Dict& m) { m["mail_text"] = 3; }, 1},
        {"type 300", [](Dict& m) { m["item_type"] = 300; }, 1},
        {"time as text", [](Dict& m) { m["remain_time"] = "soon"; }, 1},
        {"target as number", [](Dict& m) { m["target"] = 2; }, 1},
        {"a list that is no list", [](Dict& m) { m = Dict(); }, 0},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dict bad = Mail(1, 1, 5);
        c.spoil(bad);
        // The last case replaces the mail list itself with an object, so its spoiled record is
        // never sent.
        Dict reply = std::string(c.name) == "a list that is no list"
                         ? Dict{{"maillist", Dict::object()}, {"checklist", Dict::array({Mail(2, 1, 5)})}}
                         : List({bad, Mail(2, 1, 5)});
        // Empties the daily list as well, so the expected zero rows depend on maillist alone.
        if (c.rows == 0) reply["checklist"] = Dict::array();
        m_replies["req_mailbox"] = {{.payload = reply}};
        // Without this reset the cases after the first would fall within ten seconds and show the
        // old rows instead of asking for the new reply.
        Box().m_dtLastPacketTime = ZBDateTime();
        // Cleared just before opening, so the single error counted below belongs to this reply.
        Log().Clear();
        Open();
        ASSERT_TRUE(Active(kWin));
        EXPECT_EQ(Box().m_listMailBoxContent.size(), c.rows);
        EXPECT_EQ(Log().Errors().size(), 1u);
        ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    }
}

}  // namespace
