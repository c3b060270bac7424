// The travel-point panel: its two layouts by the side-mode switch, the gain's pop and toast, the
// tutorial's enabling, the pig-shop switch, and its three buttons with the pig-land gate and the
// side modes' battles; the battles, the shell and the mirror reach it through their hooks.

#include "PointsFixture.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "ui/dolls/QJBattleUI_PointView.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJRireruravTravelPoint.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJMenuText.h"

namespace {

const std::string kPanel = "UI_TravelPoint/Panel";
using Dict = FakeServer::Dict;

class TravelPointTest : public PointsTest {
protected:
    QJRireruravTravelPoint& Panel() { return *Get<QJRireruravTravelPoint>("UI_TravelPoint"); }
    size_t Toasts() {
        QJBattleNotifyUI* n = QJBattleNotifyUI::Instance;
        return n ? n->ListNotify().size() + n->QueuedCount() : 0;
    }
    void Earn(uint64_t ulAdded, uint64_t ulToday) {
        const Dict d = {{"pointtoday", ulToday}, {"pointtoday_added", ulAdded}};
        QJNetwork_GameData::Instance->EarnPoint(&d);
    }
    void SetGrade(int64_t lGrade) {
        const Dict rewards = Dict::array({10, 6, 4, 3, 2, 0});
        QJNetwork_GameData::Instance->SetInvaderReward(&rewards);
        QJNetwork_GameData::Instance->SetInvaderRewardDS(&rewards);
        QJNetwork_GameData::Instance->SetInvaderLevel(1234);
        QJNetwork_GameData::Instance->ChangeInvaderGradeByRank(lGrade);
    }
    std::string EmblemPath() {
        return Get<engine::Image>(kPanel + "/Points/Invader_On/Image_Emblem")->Sprite().path;
    }
};

TEST_F(TravelPointTest, TheSideModeSwitchChoosesTheLayoutThePointsAndTheEmblem) {
    struct Case {
        bool bParallel;
        const char* shown;
        const char* hidden;
        const char* emblem;  // grade 1 on, the last grade's emblem off
    };
    for (const Case& c : {Case{true, "Invader_On", "Invader_Off", "emblem_1"},
                          Case{false, "Invader_Off", "Invader_On", "emblem_5"}}) {
        SCOPED_TRACE(c.bParallel);
        QJGameOnOff::cTestScope scope;
        scope.Values().m_bParallelVuzezUzo = c.bParallel;
        LoadScreen();
        EXPECT_TRUE(Active(kPanel + "/Points/" + c.shown));
        EXPECT_FALSE(Active(kPanel + "/Points/" + c.hidden));
        Earn(0, 12345);
        EXPECT_EQ(TextOf(kPanel + "/Points/" + c.shown + "/Today/Text_Today_Point"), "12,345");
        EXPECT_EQ(TextOf(kPanel + "/Points/" + c.shown + "/Today/Text_Today"), "今日のポイント");
        SetGrade(1);
        EXPECT_NE(EmblemPath().find(c.emblem), std::string::npos) << EmblemPath();
        EXPECT_EQ(TextOf(kPanel + "/Points/Invader_On/Invader/Text_InvaderLevelValue"),
                  c.bParallel ? "1,234" : "0");
    }
}

TEST_F(TravelPointTest, AGradePastTheEmblemsShowsTheLastOneWithOneError) {
    m_switches.Values().m_bParallelVuzezUzo = true;
    LoadScreen();
    QJNetwork_Reply::ForgetLoggedErrors();
    Log().Clear();
    SetGrade(99);
    SetGrade(99);
    EXPECT_NE(EmblemPath().find("emblem_5"), std::string::npos) << EmblemPath();
    EXPECT_EQ(Log().CountErrors(), 1) << ::testing::PrintToString(Log().Errors());
}

TEST_F(TravelPointTest, AGainPopsAndToastsOnlyWhileThePointsShowAndEachGainRestartsThePop) {
    LoadScreen();
    size_t before = Toasts();
    Earn(30, 30);
    EXPECT_EQ(TextOf(kPanel + "/Points/Text_Add_Point"), "+30");
    EXPECT_EQ(Toasts(), before + 1);
    Step(3);  // 0.05 s in: scaled up, the text showing
    engine::Text& gain = *Get<engine::Text>(kPanel + "/Points/Text_Add_Point");
    EXPECT_GT(gain.GetObject()->GetTransform().localScale.x, 1.0f);
    EXPECT_GT(gain.GetColor().a, 0.0f);
    before = Toasts();
    Earn(1500, 1530);
    EXPECT_EQ(TextOf(kPanel + "/Points/Text_Add_Point"), "+1,500");
    EXPECT_EQ(Toasts(), before + 1) << "one toast per gain";
    Step(200);  // past the 2.1 s pop: invisible and back at rest
    EXPECT_FLOAT_EQ(gain.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(gain.GetObject()->GetTransform().localScale.x, 1.0f);

    // Points group hidden: only the number changes.
    Find(kPanel + "/Points")->SetActive(false);
    before = Toasts();
    Earn(7, 1537);
    EXPECT_EQ(TextOf(kPanel + "/Points/Text_Add_Point"), "+1,500");
    EXPECT_EQ(Toasts(), before);
    Find(kPanel + "/Points")->SetActive(true);
    EXPECT_EQ(TextOf(kPanel + "/Points/Invader_Off/Today/Text_Today_Point"), "1,537");
}

TEST_F(TravelPointTest, TheBattlesAndTheShellReachThePanelThroughTheirHooks) {
    m_switches.Values().m_bPigShop = true;
    LoadScreen();
    EXPECT_TRUE(Active(kPanel + "/Gacha"));
    QJBattleMenuSeam::Get().TravelPoint_SetEnable(false);  // tutorial steps 0 and 1
    for (const char* b : {"Rirerurav Travel Point", "Vuzezuzo_Toy", "Gacha"})
        EXPECT_FALSE(Enabled(kPanel + "/" + b)) << b;
    EXPECT_TRUE(Active(kPanel + "/Nickname_Disable"));
    QJBattleMenuSeam::Get().TravelPoint_SetEnable(true);
    EXPECT_TRUE(Enabled(kPanel + "/Gacha"));
    EXPECT_FALSE(Active(kPanel + "/Nickname_Disable"));
    QJShellMenuHooks::Get().SetActiveGacha(false);  // a side mode starts
    EXPECT_FALSE(Active(kPanel + "/Gacha"));
    QJShellMenuHooks::Get().SetActiveGacha(true);
    EXPECT_TRUE(Active(kPanel + "/Gacha"));
    QJBattleMenuSeam::Get().TravelPoint_AddPoint(40);  // kept from before the battle screen
    EXPECT_EQ(TextOf(kPanel + "/Points/Text_Add_Point"), "+40");

    // A nickname from the server is drawn as typed.
    const Dict named = {{"nickname", "<b>Pig</b>"}};
    QJNetwork_GameData::Instance->EarnPoint(&named);
    EXPECT_EQ(TextOf(kPanel + "/Text_Nickname"), "<b>Pig</b>");

    // With the pig-shop switch off the button stays hidden whatever the shell says.
    m_switches.Values().m_bPigShop = false;
    QJShellMenuHooks::Get().SetActiveGacha(true);
    EXPECT_FALSE(Active(kPanel + "/Gacha"));
}

TEST_F(TravelPointTest, TheDollAndPigShopButtonsWaitForThePigLandAndThePointButtonOpensTheWindow) {
    m_switches.Values().m_bPigShop = true;
    m_switches.Values().m_bDoll = true;
    LoadScreen();
    QJNetwork_GameData::Instance->Set_piglandcount(1);
    ASSERT_TRUE(Click(kPanel + "/Vuzezuzo_Toy"));
    ASSERT_TRUE(Click(kPanel + "/Gacha"));
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].title, QJMenuText::Get("dollnotyet_title"));
    EXPECT_EQ(m_boxes[1].title, QJMenuText::Get("PIGSHOP_notyet_title"));
    // The point window has no such gate.
    ASSERT_TRUE(Click(kPanel + "/Rirerurav Travel Point"));
    EXPECT_TRUE(QJBattleUI_PointView::Instance->IsShowing());
    Drain();
    ASSERT_TRUE(Click("UI_PointView/Window/Button_Close"));
    EXPECT_FALSE(QJBattleUI_PointView::Instance->IsShowing());
}

// The side modes own the screen during their fades and battles: the panel's buttons do nothing.
class BusySideModes : public QJMenuShellMenuHooks {
public:
    bool IsOnStageList() override { return bOnList; }
    bool bOnList = false;
};

TEST_F(TravelPointTest, AClickDuringASideModeBattleDoesNothing) {
    LoadScreen();
    BusySideModes busy;
    QJShellMenuHooks& menus = QJShellMenuHooks::Get();
    QJShellMenuHooks::Install(&busy);
    m_mirrorSlot.hooks.mode = eGameMode::ParallelVuzezuzo;
    ASSERT_TRUE(Click(kPanel + "/Rirerurav Travel Point"));
    EXPECT_FALSE(QJBattleUI_PointView::Instance->IsShowing());
    busy.bOnList = true;
    Step(1);  // the panel, aside during the battle, is back over the lobby
    ASSERT_TRUE(Click(kPanel + "/Rirerurav Travel Point"));
    EXPECT_TRUE(QJBattleUI_PointView::Instance->IsShowing());
    QJShellMenuHooks::Install(&menus);
}

// Over the side modes' lobby the panel shows; while their battle plays (its member cards are
// where the panel stands) it steps aside, and comes back with the lobby.
TEST_F(TravelPointTest, ThePanelStepsAsideDuringASideModeBattle) {
    LoadScreen();
    BusySideModes busy;
    busy.bOnList = true;
    QJShellMenuHooks& menus = QJShellMenuHooks::Get();
    QJShellMenuHooks::Install(&busy);
    m_mirrorSlot.hooks.mode = eGameMode::ParallelVuzezuzo;
    Step(1);
    EXPECT_TRUE(Active(kPanel));
    busy.bOnList = false;
    Step(1);
    EXPECT_FALSE(Active(kPanel));
    busy.bOnList = true;
    Step(1);
    EXPECT_TRUE(Active(kPanel));
    QJShellMenuHooks::Install(&menus);
}

}  // namespace
