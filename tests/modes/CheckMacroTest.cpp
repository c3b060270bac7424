// The anti-macro check of the small raids, in the common overlay as the game carries it: the rate
// and position tests, the challenge's puzzle, its reports and the pending challenge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameDataHooks.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

namespace {

using Macro = QJUI_CheckMacro;
using Type = Macro::eCheckType;

// The fixture brings up the real common overlay through the test driver and replaces only what the
// check gets from outside: its reporter and its pointer. Reports are kept as "type|title|reason"
// text, and their completions wait in m_pendingReplies until Answer() runs them, so a test can
// look at the state between a report and its reply.
class CheckMacro : public ::testing::Test {
protected:
    // The shell's answers as the game installs them; no menus, neutral answers for theirs.
    ShellSlots m_shellSlots;
    NeutralSlots<QJBattleMenuSeam, QJShellMenuHooks> m_noMenus;
    void SetUp() override {
        m_driver = std::make_unique<engine::TestDriver>();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        QJDataTableManager::LoadDataTableScene();
        ASSERT_NE(QJDataTableManager::Instance(), nullptr);
        m_net.Awake();
        ASSERT_TRUE(m_net.Set_ServerNow("2026-03-02T10:00:00"));
        ASSERT_NE(m_driver->Instantiate("prefab/app/CommonUI"), nullptr);
        m_driver->Step();
        engine::Object* o = QJCommonUI::Instance->m_CheckMacroUI.Get();
        ASSERT_NE(o, nullptr);
        m_macro = o->GetComponent<Macro>();
        ASSERT_NE(m_macro, nullptr);
        ASSERT_FALSE(o->ActiveSelf());
        // A report without a completion is recorded but not queued, so Answer() can call each
        // queued entry without checking it.
        m_macro->SetReporter([this](const std::string& type, const std::string& title,
                                    const std::string& reason, Macro::BasicDelegate done) {
            m_reports.push_back(type + "|" + title + "|" + reason);
            if (done) m_pendingReplies.push_back(std::move(done));
        });
        // The source reads m_pointer at each call, so a test moves the tap simply by assigning
        // that field.
        m_macro->SetPointerSource([this] { return m_pointer; });
    }
    // The driver goes first, while the network data and the hooks used by the scene are still in
    // place; the null installs then keep this test's hooks out of the next one.
    void TearDown() override {
        m_driver.reset();
        m_net.OnDestroy();
        QJShellMenuHooks::Install(nullptr);
        ZBFrameworkHooks::Install(nullptr);
        QJGameDataHooks::Install(nullptr);
    }
    // Completes the reports' requests.
    void Answer() {
        // The queue is moved out and cleared before anything runs, so a completion that sends
        // another report appends to the member and not to the vector being walked.
        auto replies = std::move(m_pendingReplies);
        m_pendingReplies.clear();
        for (auto& r : replies)
            r();
    }
    // The delegates may run long after this call, once a challenge is settled, so the counters
    // they point to must live until the end of the test.
    void Time(int* passed, int* failed) {
        m_macro->CheckMacro_Time(
            Type::raidsmall_getlist, [passed] { ++*passed; }, [failed] { ++*failed; });
    }
    void Pos(Type t, int* passed, int* failed) {
        m_macro->CheckMacro_Pos(
            t, [passed] { ++*passed; }, [failed] { ++*failed; });
    }
    ZBButton* Button(size_t i) { return m_macro->m_ArrayButton[i].Get(); }
    std::string ButtonText(size_t i) {
        return Button(i)->GetObject()->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    void Click(engine::Object* o) { m_macro->OnButtonClick(o); }
    // Goes through the driver by object path, so the button must be laid out and reachable,
    // whereas Click() hands the object straight to the handler.
    void ClickNamed(const std::string& name) {
        m_driver->Step();  // laid out
        ASSERT_TRUE(m_driver->Click("CommonUI/CheckMacro/Window/" + name)) << name;
    }
    // Selects the buttons whose characters float (bRight), or as many others.
    void Pick(bool bRight) {
        // With bRight false this picks as many buttons as there are letters, but only ones whose
        // character does not float: OK is enabled and the answer is still wrong.
        std::vector<std::string> wanted;
        for (const auto& l : m_macro->Letters())
            wanted.push_back(l.m_TextLetter->GetText());
        size_t picked = 0;
        for (size_t i = 0; i < m_macro->m_ArrayButton.size() && picked < wanted.size(); ++i) {
            const bool floats = std::find(wanted.begin(), wanted.end(), ButtonText(i)) != wanted.end();
            if (floats == bRight) {
                Click(Button(i)->GetObject());
                ++picked;
            }
        }
        // Fails the test when too few buttons of the wanted kind exist, instead of going on with a
        // short answer that leaves OK disabled.
        ASSERT_EQ(picked, wanted.size());
    }

    std::unique_ptr<engine::TestDriver> m_driver;
    QJNetwork_GameData m_net;
    Macro* m_macro = nullptr;
    std::vector<std::string> m_reports;
    std::vector<Macro::BasicDelegate> m_pendingReplies;
    engine::Vec2 m_pointer{100.0f, 200.0f};
};

// The twentieth call runs neither delegate at once: passed stays 19 while the challenge shows and
// becomes 20 only when the success report has been answered. The test does not set the clock
// again, so the calls fall into one window.
TEST_F(CheckMacro, TheTwentiethListFetchInFiveMinutesStartsAChallengeThatAPassClears) {
    int passed = 0;
    int failed = 0;
    for (int i = 0; i < 19; ++i)
        Time(&passed, &failed);
    EXPECT_EQ(passed, 19);
    EXPECT_FALSE(m_macro->IsShowing());
    Time(&passed, &failed);
    EXPECT_EQ(passed, 19);
    ASSERT_TRUE(m_macro->IsShowing());
    EXPECT_TRUE(m_macro->GetObject()->ActiveSelf());
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0], "start|checktime raidsmall_getlist|many time - 20 time / 5 Minutes");

    // Every floating character is among the buttons; OK waits for as many picks as letters.
    ZBButton* ok = m_macro->m_Button_Ok.Get();
    EXPECT_FALSE(ok->IsButtonEnabled());
    Pick(true);
    EXPECT_TRUE(ok->IsButtonEnabled());
    // One more pick than letters disables OK; taking it back enables it again.
    size_t extra = 0;
    // Finds the first button not yet picked; the bound stops at the last button, so the index
    // stays valid even if none is free.
    while (!Button(extra)->GetButtonNormalOn() && extra + 1 < m_macro->m_ArrayButton.size())
        ++extra;
    Click(Button(extra)->GetObject());
    EXPECT_FALSE(ok->IsButtonEnabled());
    Click(Button(extra)->GetObject());
    EXPECT_TRUE(ok->IsButtonEnabled());

    ClickNamed("Button_Ok");
    ASSERT_EQ(m_reports.size(), 2u);
    // rfind from position 0 is a prefix test: the type and title are fixed, while the reason after
    // the last bar is left open.
    EXPECT_EQ(m_reports[1].rfind("success|checktime raidsmall_getlist|", 0), 0u);
    EXPECT_TRUE(m_macro->IsShowing());  // closes when the report's request completes
    Answer();
    EXPECT_EQ(passed, 20);
    EXPECT_FALSE(m_macro->IsShowing());
    EXPECT_TRUE(m_macro->CheckTitle().empty());
    // The counts started over.
    Time(&passed, &failed);
    // Had the old count survived, this call would be over the limit again and passed would stay at
    // 20.
    EXPECT_EQ(passed, 21);
}

// Compares the two ways to fail: a cancel runs the failed delegate at once and sends nothing,
// while a wrong answer is reported first and fails only when the reply comes. After either one the
// check title stays set.
TEST_F(CheckMacro, TheFifthTokenAttackAtOnePixelStartsAChallengeAndACancelLeavesItPending) {
    int passed = 0;
    int failed = 0;
    for (int i = 0; i < 4; ++i)
        Pos(Type::raidsmall_attack, &passed, &failed);
    EXPECT_EQ(passed, 4);
    Pos(Type::raidsmall_attack, &passed, &failed);
    ASSERT_TRUE(m_macro->IsShowing());
    EXPECT_EQ(m_reports.back(), "start|checkpos raidsmall_attack|same pos - (100:200) - 5 time");

    ClickNamed("Button_Cancel");  // fails at once, nothing reported
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(m_macro->IsShowing());
    EXPECT_EQ(m_reports.size(), 1u);
    // Pending: the next guarded action of any kind shows it again, without a second start.
    m_pointer = {5.0f, 5.0f};
    // This is the first list fetch, far below twenty, and at a new pixel, so only the pending
    // challenge can bring the window up. Its title still names the attack that started it.
    Time(&passed, &failed);
    EXPECT_TRUE(m_macro->IsShowing());
    EXPECT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_macro->CheckTitle(), "checkpos raidsmall_attack");

    // A wrong answer is reported as failed and stays pending.
    Pick(false);
    ClickNamed("Button_Ok");
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[1].rfind("fail|checkpos raidsmall_attack|", 0), 0u);
    // The second failure is counted here, on the reply; the first came from the cancel.
    Answer();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(m_macro->CheckTitle().empty());
}

// The taps use x 0 to 50, one each, so no position comes near five uses and the 51st pushes out x
// 0. Each check type has its own history, which is why the attack one stays empty.
TEST_F(CheckMacro, ThePositionHistoryKeepsTheFiftyLastUsedPositions) {
    int passed = 0;
    int failed = 0;
    for (int i = 0; i < 51; ++i) {
        m_pointer = {static_cast<float>(i), 0.0f};
        Pos(Type::raidsmall_getlist, &passed, &failed);
    }
    EXPECT_EQ(m_macro->PosHistorySize(Type::raidsmall_getlist), 50u);
    EXPECT_EQ(m_macro->PosHistorySize(Type::raidsmall_attack), 0u);
    // The first position fell out: tapping it again counts from 1.
    m_pointer = {0.0f, 0.0f};
    // Had x 0 kept its first tap, the fourth of these would be its fifth and start a challenge.
    // Instead all pass: 51 + 4 = 55.
    for (int i = 0; i < 4; ++i)
        Pos(Type::raidsmall_getlist, &passed, &failed);
    EXPECT_EQ(passed, 55);
    EXPECT_FALSE(m_macro->IsShowing());
}

TEST_F(CheckMacro, TheLettersBounceInsideTheirAreaWhileTheChallengeShows) {
    int passed = 0;
    int failed = 0;
    // Five attacks at one unmoved pixel are the shortest way to open the challenge.
    for (int i = 0; i < 5; ++i)
        Pos(Type::raidsmall_attack, &passed, &failed);
    ASSERT_TRUE(m_macro->IsShowing());
    // Checks each letter after every one of 600 steps, since a letter that leaves the area for a
    // single frame would be missed by a look at the end.
    for (int f = 0; f < 600; ++f) {
        m_driver->Step();
        for (const auto& l : m_macro->Letters()) {
            const engine::Vec3& p = l.m_TextLetter->GetObject()->Rect().anchoredPosition;
            ASSERT_LE(std::abs(p.x), 260.0f);  // half the 620-wide area less 50
            ASSERT_LE(std::abs(p.y), 130.0f);
        }
    }
    for (const auto& l : m_macro->Letters())
        EXPECT_NE(l.m_TextLetter->GetText(), "");
}

}  // namespace
