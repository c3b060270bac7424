// The attendance window: the check-in sent once when it is open, the boxes stamped up to the
// count with the new day pulsing, the countdown to the server's midnight, and replies that fail,
// refuse or are broken.

#include "WindowsFixture.h"
#include "engine/ui/Image.h"
#include "network/QJNetwork_GameData.h"
#include "tests/common/BackKey.h"
#include "tests/common/CountingAllocator.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_AttendanceCheck.h"

namespace {

const std::string kWin = "UI_AttendanceCheck";
const std::string kGrid = kWin + "/Window/Grid/";

class AttendanceTest : public WindowsTest {
protected:
    void Open() {
        QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Attendance);
        Drain();
        Step(1);
    }
    QJNetwork_GameData& Mirror() { return *QJNetwork_GameData::Instance; }
    void SetState(bool bOpen, int64_t count, const char* now = "2026-12-29T07:00:00Z") {
        Mirror().Set_attendanceCount(Dict(count));
        Mirror().Set_attendanceDateTime(bOpen);
        Mirror().Set_ServerNow(now);
    }
    QJBattleUI_AttendanceCheck_Box* Box(int day) {
        char name[16];
        std::snprintf(name, sizeof(name), "Box_%02d", day);
        return Get<QJBattleUI_AttendanceCheck_Box>(kGrid + name);
    }
    bool Stamped(int day) { return Box(day)->m_Image_Checked.Get()->GetColor().a > 0.5f; }
    int Pulsing() {
        int n = 0;
        for (int d = 1; d <= 28; ++d)
            n += Box(d)->m_bCheckNow;
        return n;
    }
    size_t Attendances() {
        size_t n = 0;
        for (const std::string& c : Commands())
            n += c == "attendance";
        return n;
    }
};

TEST_F(AttendanceTest, AnOpenCheckInIsSentOnceThenTheNewDayPulsesAndThePrizeIsShown) {
    LoadScreen();
    SetState(true, 0);
    ASSERT_FALSE(Active(kWin));
    QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Attendance);
    EXPECT_FALSE(Active(kWin)) << "the window waits for the reply";
    Open();  // a second tap while the first is on its way sends nothing more
    EXPECT_EQ(Attendances(), 1u);
    ASSERT_TRUE(Active(kWin));
    EXPECT_EQ(Mirror().attendanceCount(), 1u);
    EXPECT_FALSE(Mirror().canAttendance());
    EXPECT_EQ(Mirror().gem(), 550u);
    EXPECT_TRUE(Stamped(1));
    EXPECT_FALSE(Stamped(2));
    EXPECT_TRUE(Box(1)->m_bCheckNow);
    EXPECT_EQ(Pulsing(), 1);
    EXPECT_EQ(TextOf(kGrid + "Box_01/Text_Day"), "Day 1");
    EXPECT_EQ(TextOf(kGrid + "Box_01/Text_GemNum").substr(0, 1), "x");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, "ジェム獲得");
    EXPECT_EQ(m_boxes[0].msg, "50ジェムを手に入れました");
    // The stamp swells and shrinks once a second.
    Step(15);
    EXPECT_GT(Box(1)->m_Image_Checked.Get()->GetObject()->GetTransform().localScale.x, 1.2f);
    // Today's check-in is used: the countdown to the server's midnight (07:00 -> 17 hours).
    EXPECT_EQ(TextOf(kWin + "/Window/Text_Tomorrow"), "次の出席まで17時間0分");
    ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    EXPECT_FALSE(Active(kWin));
    EXPECT_TRUE(backkey::Count() == 0);
    // Opening again sends nothing and pulses nothing.
    Open();
    EXPECT_EQ(Attendances(), 1u);
    EXPECT_TRUE(Active(kWin));
    EXPECT_EQ(Pulsing(), 0);
    EXPECT_TRUE(Stamped(1));
}

TEST_F(AttendanceTest, WithTheCheckInUsedTheCountdownShowsMinutesAndNoBoxIsStamped) {
    LoadScreen();
    SetState(false, 0, "2026-12-29T23:35:20Z");
    Open();
    EXPECT_EQ(Attendances(), 0u);
    ASSERT_TRUE(Active(kWin));
    EXPECT_FALSE(Stamped(1));
    EXPECT_EQ(TextOf(kWin + "/Window/Text_Tomorrow"), "次の出席まで0時間24分");
    // A count past the boxes stamps every box and pulses none.
    QJMenuWindows::Get().EndPanelWindows();
    EXPECT_FALSE(Active(kWin));
    SetState(false, 40);
    Open();
    for (int d = 1; d <= 28; ++d)
        EXPECT_TRUE(Stamped(d)) << d;
    EXPECT_EQ(Pulsing(), 0);
}

TEST_F(AttendanceTest, ACheckInDroppedByARestartAsksAgainAndARefusalOpensWithoutAPrize) {
    LoadScreen();
    SetState(true, 3);
    m_replies["attendance"] = {{.kind = FakeServer::eKind::Drop},
                               {.kind = FakeServer::eKind::Drop},
                               {.kind = FakeServer::eKind::Drop}};
    QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Attendance);
    for (int i = 0; i < 50 && retryBoxes == 0; ++i)
        Step(1);
    ASSERT_EQ(retryBoxes, 1);
    EXPECT_FALSE(Active(kWin));
    // A restart drops the check-in on its way: nothing answers it, nothing changes, no box.
    Net().BackupPacketQueue();
    LogInDirectly();
    Net().RestoreBackupPacketQueue();
    Drain();
    Step(1);
    EXPECT_FALSE(Active(kWin));
    EXPECT_TRUE(Mirror().canAttendance()) << "a dropped request keeps today's check-in open";
    EXPECT_EQ(Mirror().attendanceCount(), 3u);
    EXPECT_TRUE(m_boxes.empty());
    // The next opening asks again, and is answered.
    Open();
    EXPECT_EQ(Attendances(), 4u);
    EXPECT_TRUE(Active(kWin));
    EXPECT_EQ(Mirror().attendanceCount(), 1u);
    QJMenuWindows::Get().EndPanelWindows();
    SetState(true, 3);
    m_boxes.clear();
    // A refusal closes today's check-in (the server only refuses a day already attended).
    m_replies["attendance"] = {{.payload = Recorded("attendance_fail")}};
    Open();
    EXPECT_TRUE(Active(kWin));
    EXPECT_FALSE(Mirror().canAttendance());
    EXPECT_EQ(Mirror().attendanceCount(), 1u);
    EXPECT_EQ(Pulsing(), 0);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AttendanceTest, BrokenRepliesOpenAUsableWindowAndCreditNothing) {
    LoadScreen();
    struct cCase {
        const char* name;
        std::function<void(Dict&)> spoil;
        size_t errors = 1;
    };
    const cCase cases[] = {
        {"no attendanceCount", [](Dict& d) { d.erase("attendanceCount"); }},
        {"no now", [](Dict& d) { d.erase("now"); }},
        {"no success", [](Dict& d) { d.erase("success"); }},
        {"count as text", [](Dict& d) { d["attendanceCount"] = "7"; }},
        {"now as number", [](Dict& d) { d["now"] = 5; }},
        {"success as text", [](Dict& d) { d["success"] = "true"; }},
        // Optional keys of another type are left out, as if absent.
        {"points as a list", [](Dict& d) { d["earnPointData"] = Dict::array(); }, 0},
        {"gems as text", [](Dict& d) { d["totalGem"] = "many"; }, 0},
        // A count past the boxes stamps them all.
        {"count of 10^9", [](Dict& d) { d["attendanceCount"] = 1000000000; }, 0},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t gems = Mirror().gem();
        SetState(true, 2);
        Dict reply = Recorded("attendance");
        c.spoil(reply);
        m_replies["attendance"] = {{.payload = reply}};
        Log().Clear();
        Open();
        ASSERT_TRUE(Active(kWin));
        EXPECT_EQ(Log().Errors().size(), c.errors);
        EXPECT_LE(Pulsing(), 1);
        if (std::string(c.name).rfind("no ", 0) == 0) {
            EXPECT_EQ(Mirror().gem(), gems) << "nothing credited";
        }
        ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
        EXPECT_FALSE(Active(kWin));
        m_boxes.clear();
    }
}

TEST_F(AttendanceTest, ASteadyFrameWithTheWindowOpenAllocatesNothing) {
    LoadScreen();
    SetState(true, 0);
    Open();
    ASSERT_TRUE(Active(kWin));
    ASSERT_EQ(Pulsing(), 1);
    Step(130);  // the first ticks of the clock and the countdown settle
    // Three seconds of frames: the stamp pulses and the server clock ticks three times.
    CountingAllocator::Start();
    Step(180);
    EXPECT_EQ(CountingAllocator::Stop(), 0);
}

}  // namespace
