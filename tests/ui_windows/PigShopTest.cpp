// The pig shop against the scripted server: opening and the three tabs, the box's cells and
// counts, plays with their result panel and totals, paid and free refreshes, the raid-token
// exchange, the throttled re-ask of an expired box, and the feature switch.

#include "WindowsFixture.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJBattleUI_GachaView.h"

namespace {

using View = QJBattleUI_GachaView;
const std::string kWin = "UI_PigShop/Window";

// Tests script answers in m_replies, act through clicks or direct calls, then Drain delivers the
// replies and Step runs frames before labels, buttons and panels are read. Message boxes gather in
// m_boxes and sent commands in m_server->posts.
class PigShopTest : public WindowsTest {
protected:
    // Switched on at construction, so the feature is already on when a test loads the screen; a
    // test that wants it off must change it before LoadScreen.
    PigShopTest() { m_onOff.Values().m_bPigShop = true; }
    QJNetwork_GameData& Mirror() { return *QJNetwork_GameData::Instance; }
    View& Shop() { return *View::Instance; }
    // The server's clock two hours before the recorded boxes end.
    void Open(int64_t pigcoins = 100, int64_t tokens = 999) {
        // A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        LoadScreen();
        ASSERT_NE(View::Instance, nullptr);
        ASSERT_TRUE(Mirror().Set_ServerNow("2026-12-30T10:00:00Z"));
        // Clock and balances go in before StartUI, because the gauge and the exchange buttons are
        // drawn from them. A negative pigcoins would wrap to a huge balance in the cast.
        Mirror().SetPigCoin(static_cast<uint64_t>(pigcoins));
        Mirror().SetRaidToken(tokens);
        Shop().StartUI();
        Drain();
        Step(1);
    }
    bool Enabled(const std::string& button) { return Get<ZBButton>(kWin + "/" + button)->IsButtonEnabled(); }
    size_t Posts(const std::string& command) {
        size_t n = 0;
        for (const std::string& c : Commands())
            n += c == command;
        return n;
    }
    // Expected texts are read from the same table as the shop's, so rewording a text breaks no
    // test.
    std::string T(const std::string& key) { return QJDataTableManager::Instance()->GetText(key); }
    static FakeServer::cAnswer Reply(Dict d) { return {FakeServer::eKind::Reply, 0, std::move(d)}; }

    QJGameOnOff::cTestScope m_onOff;
};

TEST_F(PigShopTest, OpeningShowsTheFirstShopsBoxAndEmptyTabsAreCleared) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The whole list is compared, so the item list must be asked for first and any further request
    // fails.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"pigshop2_getitemlist", "pigshop2_getshoplist"}));
    // The box "1_x4_8_12": four cells, the second drawn.
    const auto& cells = Shop().ListItemContent();
    // Fatal on a mismatch, because the lines below index cells 0 to 3.
    ASSERT_EQ(cells.size(), 4u);
    const char* names[] = {"10", "20", "1", "3"};  // amounts of items 1, 4, 8, 12
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(cells[i]->m_bShow) << i;
        EXPECT_NE(cells[i]->m_Text_ItemName.Get()->GetText().find(names[i]), std::string::npos) << i;
        // The x of "x4" marks the drawn item, so only index 1 carries the check.
        EXPECT_EQ(cells[i]->m_GO_Check.Get()->ActiveSelf(), i == 1) << i;
    }
    EXPECT_EQ(cells[3]->GetObject()->Name(), "Item_04");
    EXPECT_EQ(cells[0]->m_Image_ItemIcon.Get()->Sprite().path, "ui/windows/pigshop/ball_ds");
    EXPECT_EQ(cells[3]->m_Image_ItemIcon.Get()->Sprite().path, "ui/windows/pigshop/ball_pet_3001");
    // Items and plays are counted apart: four cells less one drawn leave 3 items, while three
    // plays less one sold leave 2.
    EXPECT_EQ(TextOf(kWin + "/Counts/Text_RemainItemCount_value"), "3");
    EXPECT_EQ(TextOf(kWin + "/Counts/Text_RemainPlayCount_value"),
              ZBStringFormat::Format(T("PIGSHOP_RemainPlayCount_value"), 2));
    EXPECT_EQ(TextOf(kWin + "/Refresh/Button_Refresh/Text_RefreshDS"), "50");
    // At 10:00 with the end at 12:00, two hours of a 24-hour gauge are left, about 0.083. The
    // tolerance of 0.001 is worth some 86 seconds, room for the frames already run.
    EXPECT_NEAR(Get<engine::Image>(kWin + "/Refresh/Gauge/Image_Gauge")->FillAmount(), 2.0f / 24.0f, 1e-3);
    EXPECT_FALSE(TextOf(kWin + "/Refresh/Text_RefreshTime").empty());
    // 999 raid tokens at 0.5 coins each.
    EXPECT_TRUE(Enabled("Exchange/Button_RaidTokenChange_1"));
    EXPECT_TRUE(Enabled("Exchange/Button_RaidTokenChange_2"));
    // The third button gives 500 coins, which at 0.5 each costs 1000 tokens, so 999 is one short.
    // Its label is filled in even while it is off.
    EXPECT_FALSE(Enabled("Exchange/Button_RaidTokenChange_3"));
    EXPECT_EQ(TextOf(kWin + "/Exchange/Button_RaidTokenChange_3/Text_Pigcoin"), "500");

    // Shop 12 is not in the list: its tab shows the cleared box.
    ASSERT_TRUE(Click(kWin + "/Button_Shop2"));
    // An unlisted shop leaves no current data, so this pointer must be checked before use on such
    // a tab.
    EXPECT_EQ(Shop().CurrentPigShopData(), nullptr);
    for (const char* b :
         {"Refresh/Button_Refresh", "Play/Button_GoGacha", "Play/Button_Up", "Play/Button_Down"})
        EXPECT_FALSE(Enabled(b)) << b;
    for (auto* cell : cells)
        EXPECT_FALSE(cell->m_bShow);
    EXPECT_EQ(TextOf(kWin + "/Refresh/Text_RefreshTime"), "");
    EXPECT_TRUE(Active(kWin + "/GO_Shop2"));
    EXPECT_FALSE(Active(kWin + "/GO_Shop1"));
    // The exchange does not depend on the box, so it still works on an empty tab.
    EXPECT_TRUE(Enabled("Exchange/Button_RaidTokenChange_2"));

    // Reopening asks for nothing while the lists are good.
    ASSERT_TRUE(Click(kWin + "/Button_Close"));
    // Counts requests of every command, so reopening may not send anything at all.
    const size_t posts = m_server->posts.size();
    Shop().StartUI();
    Drain();
    EXPECT_EQ(m_server->posts.size(), posts);
}

TEST_F(PigShopTest, PlayShowsTheResultStoresTheTotalsAndRedrawsTheBox) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Click(kWin + "/Play/Button_Up"));
    EXPECT_EQ(Shop().m_uiCurrentGoGachaCount, 2u);
    // Up follows the box's plays in all (3), not the plays left (2): three plays ask too many.
    ASSERT_TRUE(Click(kWin + "/Play/Button_Up"));
    EXPECT_FALSE(Enabled("Play/Button_Up"));
    // The count is now 3 with 2 plays left, so playing is off; one step down makes it 2 and
    // playable again.
    EXPECT_FALSE(Enabled("Play/Button_GoGacha"));
    ASSERT_TRUE(Click(kWin + "/Play/Button_Down"));
    EXPECT_TRUE(Enabled("Play/Button_GoGacha"));
    ASSERT_TRUE(Click(kWin + "/Play/Button_GoGacha"));
    Drain();
    Step(1);
    EXPECT_EQ(LastRequest()["command"], "pigshop2_play");
    EXPECT_EQ(LastRequest()["shopid"], 11);
    EXPECT_EQ(LastRequest()["playcount"], 2);
    // The request carries the price of all its plays: 20 coins for 2, or 10 each.
    EXPECT_EQ(LastRequest()["pigcoin"], 20);
    // The recorded result: 10 gems and 20 pig noses from items 1 and 4.
    ASSERT_TRUE(Active(kWin + "/PigShopResult"));
    EXPECT_EQ(TextOf(kWin + "/PigShopResult/Panel/Text_TotalResult"),
              ZBStringFormat::Format(T("PIGSHOP_ITEM_ds"), 10) + "\n" +
                  ZBStringFormat::Format(T("PIGSHOP_ITEM_pn"), 20));
    EXPECT_EQ(QJMenuTotals::Gem(), 510u);
    EXPECT_EQ(QJMenuTotals::Pignose(), 120u);
    // The balance is the reply's total, not a local subtraction: 100 less 20 would give 80.
    EXPECT_EQ(Mirror().pigcoin(), 30u);
    EXPECT_EQ(Mirror().raidtoken(), 20u);
    // Sold 3 of 3: the box is spent, so refreshing is free and playing is off.
    EXPECT_EQ(Shop().CurrentPigShopData()->m_uiSoldCount, 3u);
    EXPECT_EQ(TextOf(kWin + "/Refresh/Button_Refresh/Text_RefreshDS"), T("PIGSHOP_refresh_free"));
    // One sold before plus two now makes 3 of 3, which turns playing off although the coins would
    // pay for more.
    EXPECT_FALSE(Enabled("Play/Button_GoGacha"));
    EXPECT_TRUE(Enabled("Refresh/Button_Refresh"));
    ASSERT_TRUE(Click(kWin + "/PigShopResult/Panel/Button_Ok"));
    EXPECT_FALSE(Active(kWin + "/PigShopResult"));

    // The spent box is replaced for nothing; the refresh reply's box takes its place.
    m_boxes.clear();
    ASSERT_TRUE(Click(kWin + "/Refresh/Button_Refresh"));
    Drain();
    Step(1);
    EXPECT_EQ(LastRequest()["ds"], 0);
    // The list was emptied before the click, so index 0 is this refresh's own first box.
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes[0].msg, ZBStringFormat::Format(T("PIGSHOP_refreshfree_msg"), T("PIGSHOP_1")));
    EXPECT_EQ(Shop().CurrentPigShopData()->m_uiSoldCount, 0u);
    // Still one entry: the new box replaces the old one of the same shop instead of being added
    // beside it.
    EXPECT_EQ(Shop().ListPigShopData().size(), 1u);
    // The gem total changes although the request offered 0, because it too is taken from the
    // reply.
    EXPECT_EQ(QJMenuTotals::Gem(), 450u);
}

TEST_F(PigShopTest, APlayOfAnotherShopKeepsTheBoxButShowsItsResultAndTotals) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Dict play = Recorded("pigshop2_play");
    // Only the shop's id is altered; the open tab is shop 11, so the reply's box must not be drawn
    // over it.
    play["result"]["shop_id"] = 12;
    m_replies["pigshop2_play"] = {Reply(play)};
    ASSERT_TRUE(Click(kWin + "/Play/Button_GoGacha"));
    Drain();
    Step(1);
    EXPECT_EQ(Shop().CurrentPigShopData()->m_strItem, "1_x4_8_12");
    // Still the count from opening, while the panel and totals below do take the reply's values.
    EXPECT_EQ(Shop().CurrentPigShopData()->m_uiSoldCount, 1u);
    EXPECT_TRUE(Active(kWin + "/PigShopResult"));
    EXPECT_EQ(QJMenuTotals::Gem(), 510u);
    EXPECT_EQ(Mirror().pigcoin(), 30u);
}

TEST_F(PigShopTest, PaidRefreshAsksForTheGemPrice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    QJMenuTotals::SetTotalGem(49);
    Shop().ChangeTab(1);
    // 49 and 50 sit on either side of the price; ChangeTab(1) redraws the same tab after each new
    // total.
    EXPECT_FALSE(Enabled("Refresh/Button_Refresh")) << "plays are left and gems are short";
    QJMenuTotals::SetTotalGem(50);
    Shop().ChangeTab(1);
    ASSERT_TRUE(Click(kWin + "/Refresh/Button_Refresh"));
    Drain();
    EXPECT_EQ(LastRequest()["command"], "pigshop2_forcerefresh");
    EXPECT_EQ(LastRequest()["ds"], 50);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes[0].msg, ZBStringFormat::Format(T("PIGSHOP_refresh_msg"), 50, T("PIGSHOP_1")));
}

TEST_F(PigShopTest, RefusalsShowTheirCodesOwnTextOrTheGeneralOne) {
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Case {
        int64_t code;
        std::string msg;
    };
    // Code 3 has a text of its own, while 7 falls back to the general text with the number filled
    // in.
    for (const Case& c : {Case{3, T("PIGSHOP_play_fail_msg_3")},
                          Case{7, ZBStringFormat::Format(T("PIGSHOP_play_fail_msg"), 7)}}) {
        m_boxes.clear();
        m_replies["pigshop2_play"] = {Reply(Dict{{"success", false}, {"errcode", c.code}})};
        // The second round also shows that a refusal leaves the play button usable.
        ASSERT_TRUE(Click(kWin + "/Play/Button_GoGacha"));
        Drain();
        ASSERT_EQ(m_boxes.size(), 1u) << c.code;
        EXPECT_EQ(m_boxes[0].title, T("PIGSHOP_play_fail_title"));
        EXPECT_EQ(m_boxes[0].msg, c.msg);
        EXPECT_FALSE(Active(kWin + "/PigShopResult"));
    }
}

TEST_F(PigShopTest, RaidTokensChangeIntoPigCoinsAtTheServersRate) {
    ASSERT_NO_FATAL_FAILURE(Open(100, 999));
    ASSERT_TRUE(Click(kWin + "/Exchange/Button_RaidTokenChange_1"));
    Drain();
    Step(1);
    EXPECT_EQ(LastRequest()["command"], "pigshop2_changecoin");
    EXPECT_EQ(LastRequest()["raidtoken"], 10);
    ASSERT_EQ(m_boxes.size(), 2u);
    // 10 tokens at 0.5 make 5 coins. This box comes first and names both amounts; the success box
    // follows and names the coins.
    EXPECT_EQ(m_boxes[0].msg, ZBStringFormat::Format(T("PIGSHOP_CHANGECOIN_msg"), 10, 5));
    EXPECT_EQ(m_boxes[1].msg, ZBStringFormat::Format(T("PIGSHOP_CHANGECOIN_success"), 5));
    // Again the reply's totals: local sums would give 105 coins and 989 tokens.
    EXPECT_EQ(Mirror().pigcoin(), 55u);
    EXPECT_EQ(Mirror().raidtoken(), 10u);
    EXPECT_FALSE(Enabled("Exchange/Button_RaidTokenChange_2"));
}

TEST_F(PigShopTest, AnExpiredBoxIsAskedForAgainOnceAtATimeAndNotEverySecond) {
    // The server keeps answering with the same box, whose end has passed.
    ASSERT_NO_FATAL_FAILURE(Open());
    // Five seconds past the recorded end, so the box counts as expired from the next frame on.
    ASSERT_TRUE(Mirror().Set_ServerNow("2026-12-30T12:00:05Z"));
    const size_t before = Posts("pigshop2_getshoplist");
    // A slow server: each list takes three seconds of frames to come.
    for (int i = 0; i < 20; ++i) {
        FakeServer::cAnswer a = Reply(Recorded("pigshop2_getshoplist"));
        // 180 frames are three seconds, so twenty answers cover 60 seconds and cannot run out
        // within the 30 stepped.
        a.frames = 180;
        m_replies["pigshop2_getshoplist"].push_back(a);
    }
    m_driver->StepSeconds(30.0f);
    const size_t asked = Posts("pigshop2_getshoplist") - before;
    EXPECT_GE(asked, 2u);
    // One request at once and then one for each retry interval; were the constant 10, the limit
    // would be 30 / 10 + 1 = 4. It must be at least 1, since the cast cuts off fractions before
    // dividing.
    EXPECT_LE(asked, 30u / static_cast<size_t>(View::kShopListRetrySeconds) + 1);
    // The time left stops at zero instead of going negative, and so does the gauge.
    EXPECT_EQ(TextOf(kWin + "/Refresh/Text_RefreshTime"),
              ZBStringFormat::Format(T("PIGSHOP_refresh_time"), ZBMath::ToFullStringFromSecond(0)));
    EXPECT_FLOAT_EQ(Get<engine::Image>(kWin + "/Refresh/Gauge/Image_Gauge")->FillAmount(), 0.0f);
}

TEST_F(PigShopTest, TheShopStaysShutWhileItsFeatureIsOff) {
    m_onOff.Values().m_bPigShop = false;
    LoadScreen();
    Shop().StartUI();
    Drain();
    EXPECT_FALSE(Shop().IsShowing());
    EXPECT_FALSE(Active("UI_PigShop"));
    // The switch is checked before any request, so not even the lists are fetched.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PigShopTest, ResultLinesFollowTheKindsOrderWithoutALeadingNewline) {
    LoadScreen();
    // Zero amounts stand first and last, so a skipped kind must leave neither an empty line nor a
    // stray newline.
    const Dict result = {{"ds", 0}, {"pn", 5}, {"pet_3002", 1}, {"kkuri", 0}};
    EXPECT_EQ(QJBattleUI_PigShopResult::TotalText(result),
              ZBStringFormat::Format(T("PIGSHOP_ITEM_pn"), 5) + "\n" +
                  ZBStringFormat::Format(T("PIGSHOP_ITEM_result_pet_3002"), 1));
    EXPECT_EQ(QJBattleUI_PigShopResult::TotalText(Dict::object()), "");
    // Splitting keeps the x, so the drawn mark survives for whoever reads the parts.
    EXPECT_EQ(QJBattleUI_PigShopData::SplitItems("12_x7_31"), (std::vector<std::string>{"12", "x7", "31"}));
}

}  // namespace
