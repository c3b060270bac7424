// The coupon window: what can be typed, OK from three characters and locked five seconds after
// every answer, the paid amounts, and each failure code's text.

#include "WindowsFixture.h"
#include "engine/ui/InputField.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_Coupon.h"

namespace {

// Drives the coupon window through its input field and OK button, then reads the outcome from the
// message boxes, the mirror's gems and the button's state. A request without an entry in m_replies
// gets the fixture's own answer, and an entry replaces it. Since an answer locks OK, a test that
// sends again first steps the clock past the five seconds. The checks of characters and failure
// codes call static functions and need no screen.
const std::string kWin = "UI_Coupon";
using C = QJBattleUI_Coupon;

class CouponTest : public WindowsTest {
protected:
    // Loads the screen too, so a test calls this once. There is no Drain because opening this
    // window sends nothing: the first Send brings the command count to 1.
    void Open() {
        LoadScreen();
        QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Coupon);
        Step(1);
    }
    engine::InputField& Input() { return *Get<engine::InputField>(kWin + "/Window/Input"); }
    bool OkEnabled() { return Get<ZBButton>(kWin + "/Window/Button_Ok")->IsButtonEnabled(); }
    void Type(const std::string& s) {
        Input().TypeText(s);
        Step(1);
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void Send() {
        ASSERT_TRUE(Click(kWin + "/Window/Button_Ok"));
        Drain();
        Step(1);
    }
};

TEST_F(CouponTest, OnlyLettersDigitsAndTheHyphenAreTyped) {
    // The validator returns an accepted character unchanged and 0 for a refused one. A letter
    // outside ASCII, such as U+00E9, is refused.
    for (char32_t c : {U'a', U'Z', U'0', U'9', U'-'})
        EXPECT_EQ(C::OnValidateInput("", 0, c), c);
    for (char32_t c : {U' ', U'_', U'@', U'\u00E9', U'\u3042', U'{'})
        EXPECT_EQ(C::OnValidateInput("", 0, c), 0u) << static_cast<uint32_t>(c);
}

TEST_F(CouponTest, AGoodCodePaysAndEveryAnswerLocksOkForFiveSeconds) {
    Open();
    ASSERT_TRUE(Active(kWin));
    EXPECT_FALSE(OkEnabled());
    Type("WE");
    EXPECT_FALSE(OkEnabled()) << "two characters";
    Type("L");
    EXPECT_TRUE(OkEnabled());
    Input().SetText("WELCOME");
    Send();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, "クーポン");
    EXPECT_EQ(m_boxes[0].msg, "100ジェムを手に入れました");
    // 500 gems at the start plus the 100 paid.
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 600u);
    EXPECT_EQ(Input().GetText(), "") << "a paid code is cleared";
    Input().SetText("WELCOME");
    Step(1);
    EXPECT_FALSE(OkEnabled()) << "locked after the answer";
    // Click succeeds even on the locked button, so the command count staying at 1 is what proves
    // that nothing was sent.
    ASSERT_TRUE(Click(kWin + "/Window/Button_Ok"));
    EXPECT_EQ(Commands().size(), 1u);
    m_driver->StepSeconds(5.2f);
    EXPECT_TRUE(OkEnabled());
    // A refusal keeps the code to correct it.
    m_replies["usecoupon"] = {{.payload = Recorded("usecoupon_fail")}};
    Send();
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].msg, "このクーポンはもう使われています");
    EXPECT_EQ(Input().GetText(), "WELCOME");
    EXPECT_FALSE(OkEnabled());
}

TEST_F(CouponTest, FailureCodesReadAsTheirTexts) {
    struct cCase {
        int64_t code;
        const char* key;
    };
    // Codes from 2000 read like the code 1000 lower: 2100 gives the text of 1100 and 2250 that of
    // 1250, while 2200 follows 1200 to the text of 1000. Small codes differ too: 99 has its own
    // text, 3 does not.
    for (const cCase& c : {cCase{3, "CouponReward_Fail_1000"}, cCase{99, "CouponReward_Fail_99"},
                           cCase{1010, "CouponReward_Fail_1000"}, cCase{1200, "CouponReward_Fail_1000"},
                           cCase{2000, "CouponReward_Fail_1000"}, cCase{2100, "CouponReward_Fail_1100"},
                           cCase{2200, "CouponReward_Fail_1000"}, cCase{2250, "CouponReward_Fail_1250"},
                           cCase{1300, "CouponReward_Fail_1300"}, cCase{1500, "CouponReward_Fail"},
                           cCase{-1, "CouponReward_Fail"}})
        EXPECT_STREQ(C::FailText(c.code), c.key) << c.code;
}

TEST_F(CouponTest, BrokenRepliesShowTheGeneralFailureAndLockOk) {
    Open();
    struct cCase {
        const char* name;
        Dict reply;
        const char* msg;
    };
    // A missing or mistyped success counts as a failure, and a failcode sent as text is not
    // converted. A success that pays nothing still brings up a box, with an empty message.
    const cCase cases[] = {
        {"no success", Dict{{"failcode", 1000}}, "クーポンを使えませんでした"},
        {"success as text", Dict{{"success", "yes"}}, "クーポンを使えませんでした"},
        {"failcode as text", Dict{{"success", false}, {"failcode", "1000"}}, "クーポンを使えませんでした"},
        {"paid nothing", Dict{{"success", true}}, ""},
        {"only pig noses", Dict{{"success", true}, {"addedPignose", 30}}, "豚の鼻を30個受け取りました"},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_replies["usecoupon"] = {{.payload = c.reply}};
        Input().SetText("ABC-123");
        // Waits out the lock left by the previous case; without it the next Send would click a
        // locked button and no box would come.
        m_driver->StepSeconds(5.2f);
        m_boxes.clear();
        Send();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].msg, c.msg);
        EXPECT_FALSE(OkEnabled());
        EXPECT_TRUE(Active(kWin));
    }
}

}  // namespace
