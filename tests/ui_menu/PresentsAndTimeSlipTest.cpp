// The grace list's purchases and the time-slip pop-up's gates and replies.

#include "FakeServer.h"
#include "MenuFixture.h"
#include "engine/Object.h"
#include "framework/ZBButton.h"
#include "tests/common/BackKey.h"
#include "ui/menu/QJBattleUI_GraceOfPigContent.h"
#include "ui/menu/QJBattleUI_TimeSlip.h"
#include "ui/menu/QJBattleUI_View_GraceOfPig.h"
#include "ui/menu/QJMenuText.h"

namespace {
// Paths start below the canvas, as Click, Active and Get take them. kGrace has no closing slash
// because it also names the view itself; kPopup ends in one so that a child's path can be appended
// directly.
const std::string kGrace = "UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig";
const std::string kPopup = "UI_TimeSlip/Window/";
}  // namespace

class PresentsTest : public MenuTest {
protected:
    // Finds a row by its table ID rather than by its place in the list. Gives null when no row
    // carries the ID, so callers assert on the result before using it.
    QJBattleUI_GraceOfPigContent* RowOf(uint32_t uiID) {
        for (QJBattleUI_GraceOfPigContent* r : Get<QJBattleUI_View_GraceOfPig>(kGrace)->ListContent())
            if (r->GameData()->GetTableData()->m_ID == uiID) return r;
        return nullptr;
    }
    // Needs tab 3 closed on entry and sets the stage before opening it, since the time-slip button
    // is gated by stage. ASSERT_TRUE returns from the function it stands in, so a failure here
    // ends this helper and not the calling test.
    void OpenPopup(uint32_t uiStage) {
        GD().SetDungeonStage(uiStage);
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
        ASSERT_TRUE(Click(kGrace + "/Scroll_List/Content/Row_TimeSlip/Button_TimeSlip"));
        ASSERT_TRUE(Active("UI_TimeSlip"));
    }
    // The server's answer to a grace level purchase: a new level and the gems left.
    static std::function<QJMenuTotals::Dict(uint32_t)> Bought(int nNewLevel, int nTotalGem) {
        // Captures by value: the reply is stored in m_replyGop and runs after Bought has returned,
        // when references to its parameters would dangle.
        return [=](uint32_t) {
            QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
            d["success"] = true;
            d["newlevel"] = nNewLevel;
            d["totalGem"] = nTotalGem;
            return d;
        };
    }
};

TEST_F(PresentsTest, TheAmountButtonCyclesEveryPigTailRowAndABuyStopsAtTheMaximum) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    QJBattleUI_GraceOfPigContent* row = nullptr;
    // Takes the first row on screen that has an amount button; the inner conditional keeps the
    // first match while the loop runs on.
    for (QJBattleUI_GraceOfPigContent* r : Get<QJBattleUI_View_GraceOfPig>(kGrace)->ListContent())
        if (r->m_Button_LevelUpAmount.Alive() && r->GetObject()->ActiveInHierarchy()) row = row ? row : r;
    ASSERT_NE(row, nullptr);
    const std::string amount = row->m_Button_LevelUpAmount->GetObject()->Path();
    // The amount starts at 1, so the fourth tap wraps round to it, which the three taps further
    // down rely on.
    for (uint32_t want : {10u, 100u, 1000u, 1u}) {
        ASSERT_TRUE(Driver().Click(amount));
        EXPECT_EQ(row->CurrentLevelUpAmount(), want);
    }
    // Three levels short of the top, an amount of 1000 buys exactly three.
    QJGameData_GraceOfPig* node = row->GameData();
    const uint32_t max = node->GetTableData()->m_MAX_LEVEL;
    ASSERT_GT(max, 3u);
    GD().SetLevelUpNewLevel_GraceOfPig(node, max - 3);
    // From 1, three taps give 10, 100 and 1000. With three levels left the label reads MAX instead
    // of the number.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Driver().Click(amount));
    EXPECT_EQ(row->m_Text_LevelUpAmount->GetText(), "MAX");
    // Asked for 1000 levels, the price covers the three that remain. The 5 pig tails added on top
    // must be all that is left afterwards, which shows that the charge matches this price exactly.
    const ZBBigDouble price = node->GetNeedPigTail_AddLevel(1000);
    GD().AddPigTail(price + ZBBigDouble(5.0));
    Driver().Step(1);
    ASSERT_TRUE(Driver().Click(row->m_Button_LevelUpButton->GetObject()->Path()));
    EXPECT_EQ(node->GetLevel(), max);
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble(5.0));
}

// Holding a pig-tail row's level-up button buys again on every repeat until the price is out of
// reach; the release after repeats is no extra click. A gem row does not repeat.
TEST_F(PresentsTest, HoldingAPigTailRowsLevelUpRepeatsUntilThePriceIsOutOfReach) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    QJBattleUI_GraceOfPigContent* row = nullptr;
    for (QJBattleUI_GraceOfPigContent* r : Get<QJBattleUI_View_GraceOfPig>(kGrace)->ListContent())
        if (r->m_Button_LevelUpAmount.Alive() && r->GetObject()->ActiveInHierarchy()) row = row ? row : r;
    ASSERT_NE(row, nullptr);
    QJGameData_GraceOfPig* node = row->GameData();
    ASSERT_EQ(node->GetLevel(), 0u);
    // Pig tails for exactly four levels, one at a time.
    ZBBigDouble price = ZBBigDouble::Zero;
    // GetNeedPigTail prices the next level from the node's present one, so the node is set to 0,
    // 1, 2 and 3 in turn to sum four single prices, then put back to 0 before the buying starts.
    for (uint32_t lv = 0; lv < 4; ++lv) {
        GD().SetLevelUpNewLevel_GraceOfPig(node, lv);
        price += node->GetNeedPigTail();
    }
    GD().SetLevelUpNewLevel_GraceOfPig(node, 0);
    GD().AddPigTail(price);
    Driver().Step(1);
    // Sends the pointer events straight to the button. The click follows the release even after a
    // long hold, so the button itself has to ignore it once it has repeated.
    auto hold = [&](ZBButton* b, float seconds) {
        const engine::PointerEvent e{};
        b->OnPointerDown(e);
        Driver().StepSeconds(seconds);
        b->OnPointerUp(e);
        b->OnPointerClick(e);
        Driver().Step(1);
        Drain();  // a confirmed purchase's request
    };
    ZBButton* buy = row->m_Button_LevelUpButton.Get();
    ASSERT_TRUE(buy->IsButtonEnabled());
    hold(buy, 0.05f);  // too short to repeat: one click
    EXPECT_EQ(node->GetLevel(), 1u);
    // Starts at level 1 with the price of three more levels in hand, so 4 is reached by repeats
    // alone and the balance ends at exactly zero.
    hold(buy, 3.0f);  // repeats, and stops when the fourth level leaves no pig tails
    EXPECT_EQ(node->GetLevel(), 4u);
    EXPECT_FALSE(buy->IsButtonEnabled());
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble::Zero);

    QJBattleUI_GraceOfPigContent* gem = RowOf(10101);
    ASSERT_NE(gem, nullptr);
    // Ten times the price, so a shortage of gems at the start cannot be what keeps the row from
    // repeating.
    QJMenuTotals::SetTotalGem(gem->GameData()->GetNeedGem() * 10);
    m_replyGop = Bought(1, 0);
    const size_t requests = m_requests.size();
    hold(gem->m_Button_LevelUpButton.Get(), 3.0f);
    EXPECT_EQ(m_requests.size(), requests + 1) << "a held gem row buys once, on its release";
}

TEST_F(PresentsTest, AGemNodeBuysThroughTheServerWhichSetsTheLevelAndTheGems) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    QJBattleUI_GraceOfPigContent* row = RowOf(10101);
    ASSERT_NE(row, nullptr);
    const std::string buy = row->m_Button_LevelUpButton->GetObject()->Path();
    EXPECT_FALSE(row->m_Button_LevelUpButton->IsButtonEnabled()) << "no gems";
    QJMenuTotals::SetTotalGem(row->GameData()->GetNeedGem());
    EXPECT_TRUE(row->m_Button_LevelUpButton->IsButtonEnabled()) << "the gem hook re-tests the price";
    // Neither number could come from local arithmetic: one level up from 0 would be 1, and paying
    // the full price would leave 0 gems. Seeing 7 and 3 shows that the reply's values are the ones
    // applied.
    m_replyGop = Bought(7, 3);
    ASSERT_TRUE(Driver().Click(buy));
    Driver().Step(1);  // the confirmation is answered at the end of its frame
    Drain();
    EXPECT_EQ(m_requests.back(), "buy_gop_lvup 10101");
    EXPECT_EQ(row->GameData()->GetLevel(), 7u);
    EXPECT_EQ(QJMenuTotals::Gem(), 3u);

    m_replyGop = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = false;
        d["totalGem"] = 9999;
        return d;
    };
    // Pays for the next level at level 7, so the button is enabled again and the refusal comes
    // from the server, not from the price gate.
    QJMenuTotals::SetTotalGem(row->GameData()->GetNeedGem());
    ASSERT_TRUE(Driver().Click(buy));
    Driver().Step(1);  // the confirmation is answered at the end of its frame
    Drain();
    EXPECT_EQ(row->GameData()->GetLevel(), 7u) << "a refusal changes no level";
    EXPECT_EQ(QJMenuTotals::Gem(), 9999u) << "but still brings the totals";
}

TEST_F(PresentsTest, TheTimeSlipRowWaitsForStageElevenAndThePopupGatesEachKind) {
    LoadScreen();
    GD().SetDungeonStage(10);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    EXPECT_FALSE(
        Get<ZBButton>(kGrace + "/Scroll_List/Content/Row_TimeSlip/Button_TimeSlip")->IsButtonEnabled());
    // A second tap on the open tab closes it, so that the tap inside OpenPopup opens it again.
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));

    QJMenuTotals::SetTotalGem(999);
    QJMenuTotals::SetSTTicket(1);
    OpenPopup(40);
    EXPECT_FALSE(Active(kPopup + "Section_Super/Button_Super")) << "a ticket replaces the gem price";
    EXPECT_TRUE(Active(kPopup + "Section_Super/Button_SuperTicket"));
    EXPECT_TRUE(Active(kPopup + "Section_Ultra/Button_Ultra"));
    EXPECT_FALSE(Get<ZBButton>(kPopup + "Section_Ultra/Button_Ultra")->IsButtonEnabled()) << "999 gems";

    // A failed request releases the auto-save hold and leaves the pop-up open.
    const QJGameMain& main = QuietGameMain();
    bool held = false;
    // An empty object has no "success" entry and counts as a failed request, unlike an explicit
    // false, which closes the pop-up in the next test. The hold is sampled inside the reply
    // because it is already released when Click returns.
    m_replyTimeSlip = [&](uint32_t) {
        held = main.IsWaitSavePacket();
        return QJMenuTotals::Dict::object();
    };
    ASSERT_TRUE(Click(kPopup + "Section_Super/Button_SuperTicket"));
    EXPECT_EQ(m_boxes.back().msg, QJMenuText::Get("TIMESLIP_CONFIRM_SUPER_TICKET"));
    EXPECT_EQ(m_requests.back(), "timeslipnew 11");
    EXPECT_TRUE(held) << "no automatic save while the slip is asked for";
    EXPECT_FALSE(main.IsWaitSavePacket());
    EXPECT_TRUE(Active("UI_TimeSlip"));
    EXPECT_EQ(GD().DungeonStage(), 40u);

    // The back key closes it like its close button.
    EXPECT_TRUE(backkey::Press(Driver()));
    Driver().Step(1);
    EXPECT_FALSE(Active("UI_TimeSlip"));
}

TEST_F(PresentsTest, ARefusedTimeSlipClosesThePopupAndPerformsNothing) {
    LoadScreen();
    m_replyTimeSlip = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = false;
        d["totalUTTicket"] = 4;
        return d;
    };
    OpenPopup(40);
    const ZBBigDouble tails = GD().ZBNPigTail();
    ASSERT_TRUE(Click(kPopup + "Section_Normal/Button_Normal"));
    // Waits past the fade and pause that come before a slip is performed, so an unchanged stage
    // and balance mean that none was started.
    Driver().StepSeconds(2.5f);
    EXPECT_FALSE(Active("UI_TimeSlip"));
    EXPECT_EQ(GD().DungeonStage(), 40u);
    EXPECT_EQ(GD().ZBNPigTail(), tails);
    EXPECT_EQ(QJMenuTotals::UTTicket(), 4u);
}

// The node whose purchase needs the server to hold the current run uploads the run first, through
// the shell's save, and buys once the save is answered.
TEST_F(PresentsTest, TheRunHoldingNodeSavesTheRunBeforeItsPurchase) {
    LoadScreen();
    QuietGameMain();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    QJBattleUI_GraceOfPigContent* row = RowOf(10103);
    ASSERT_NE(row, nullptr);
    // Gems and pig tails are both plentiful, so the order of the requests is what this test
    // depends on, not the price.
    QJMenuTotals::SetTotalGem(row->GameData()->GetNeedGem() * 10);
    GD().AddPigTail(ZBBigDouble(1e30));
    m_replyGop = Bought(1, 0);
    // Wraps the fixture's handler: the new one keeps its own copy, answers "savegame" itself and
    // passes every other post on, so the purchase still gets its reply from m_replyGop.
    auto menus = std::move(m_server->handler);
    m_server->handler = [menus](const FakeServer::cPost& post) {
        if (post.request.is_object() && post.request.value("command", "") == "savegame")
            return FakeServer::cAnswer{.payload = {{"data", "ok"}}};
        return menus(post);
    };
    const size_t posts = m_server->posts.size();
    // Path() begins with "Canvas/", which Driver().Click accepts but Click does not expect, so the
    // prefix is cut off.
    ASSERT_TRUE(
        Click(row->m_Button_LevelUpButton->GetObject()->Path().substr(std::string("Canvas/").size())));
    Driver().Step(1);
    Drain();
    std::vector<std::string> commands;
    // Looks at posts made since the tap and skips "req_notice", which is no part of the purchase.
    // Comparing the whole list checks the order and also that each command was sent once.
    for (size_t i = posts; i < m_server->posts.size(); ++i)
        if (const auto& r = m_server->posts[i].request;
            r.is_object() && r.value("command", "") != "req_notice")
            commands.push_back(r.value("command", ""));
    EXPECT_EQ(commands, (std::vector<std::string>{"savegame", "buy_gop_lvup"}));
    EXPECT_EQ(row->GameData()->GetLevel(), 1u);
}
