// The store tab: its rows made from the store table, the two panes and the closet's face buttons,
// the advert rows' waiting times and rewards, and the gem exchanges, against the scripted server.

#include "WindowsFixture.h"
#include "engine/ClickTarget.h"
#include "engine/ui/Image.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJStoreRewards.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_CostumeContent.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJBattleUI_StoreContent.h"
#include "ui/windows/QJBattleUI_View_Store.h"

namespace {

// Opens the store tab by clicks in a loaded menu scene and compares what the rows show with the
// data tables, the player state and the network mirror. OpenStore loads the scene and picks the
// tab, after which View and State reach the live singletons. For an advert or an exchange, a test
// queues a reply in m_replies, clicks the row's button, drains the traffic and runs a frame, then
// reads the last request, the recorded boxes and the new totals. Values to compare against are
// copied before the click, because the click changes the state they come from.
const std::string kView = "UI_Menu/Panels/View_Store";
using Store = QJBattleUI_View_Store;

class StoreTest : public WindowsTest {
protected:
    // The ASSERT macros return from the function that holds them, so a helper that uses them has
    // to be void. The instance is checked for null before it is dereferenced for IsShowing.
    void OpenStore() {
        ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
        Step(2);
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
        ASSERT_NE(Store::Instance, nullptr);
        ASSERT_TRUE(Store::Instance->IsShowing());
    }
    // Dereferences the singleton unchecked, so the scene must have been loaded before this is
    // called.
    Store& View() { return *Store::Instance; }
    QJGameData& State() { return *QJGameData::Instance; }
    // A click on a named child of a row; rows share their template's name, so they are clicked
    // through the object itself.
    static bool ClickChild(engine::Component* row, const std::string& child) {
        // A null row and a missing child both end up as a null object and give false, as does a
        // child hidden by itself or by a parent. True means that the child was there and visible;
        // it does not say that an enabled click target reacted.
        engine::Object* o = row ? row->GetObject()->Find(child) : nullptr;
        if (o == nullptr || !o->ActiveInHierarchy()) return false;
        for (const auto& c : o->Components())
            if (auto* t = dynamic_cast<engine::ClickTarget*>(c.get());
                t != nullptr && c->IsActiveAndEnabled())
                t->OnClick();
        return true;
    }
    // Works for both row types because it needs nothing but TableData(). A row without table data
    // is passed over, and an unknown id gives null, which the callers assert against before using
    // the row.
    template <class Row>
    Row* RowOf(const std::vector<Row*>& rows, const std::string& storeId) {
        for (Row* r : rows)
            if (r->TableData() && r->TableData()->m_STORE_ID == storeId) return r;
        return nullptr;
    }
    QJBattleUI_StoreContent_Ads* Ads(const std::string& id) { return RowOf(View().ListContentAds(), id); }
    QJBattleUI_StoreContent_ExchangeGemTo* Exchange(const std::string& id) {
        return RowOf(View().ListContentExchangeToGem(), id);
    }
    static std::string Text(engine::Handle<engine::Text>& h) {
        return h.Get() ? h.Get()->GetText() : "<none>";
    }
    // Sets the mirror's total directly, with no request to the scripted server, so the recorded
    // traffic stays as it was.
    void SetGems(int64_t n) { QJNetwork_GameData::Instance->SetTotalGem(Dict(n)); }
};

TEST_F(StoreTest, RowsFollowTheStoreTableAndTheTemplatesStayHidden) {
    OpenStore();
    const auto& table = QJDataTableManager::Instance()->StoreTable()->ListStoreTableData();
    std::vector<std::string> ads, exchanges;
    // The conditional picks the target vector: type Ads goes to one list and any other type to the
    // exchanges. Both lists keep the table's order, which the index-by-index comparisons below
    // rely on.
    for (const auto& row : table)
        (row->m_ENUM_STORETYPE == QJDataTable_Store::eStoreType::Ads ? ads : exchanges)
            .emplace_back(row->m_STORE_ID);
    // The sizes are asserted, not just expected, because the loops below index the view's lists by
    // the table's counts.
    ASSERT_EQ(View().ListContentAds().size(), ads.size());
    ASSERT_EQ(View().ListContentExchangeToGem().size(), exchanges.size());
    for (size_t i = 0; i < ads.size(); ++i) {
        EXPECT_EQ(View().ListContentAds()[i]->TableData()->m_STORE_ID, ads[i]);
        EXPECT_TRUE(View().ListContentAds()[i]->GetObject()->ActiveInHierarchy());
    }
    for (size_t i = 0; i < exchanges.size(); ++i)
        EXPECT_EQ(View().ListContentExchangeToGem()[i]->TableData()->m_STORE_ID, exchanges[i]);
    // ActiveSelf looks at the template's own flag. ActiveInHierarchy would also be false under a
    // hidden parent and would prove less.
    EXPECT_FALSE(View().m_Content_Ads.Get()->GetObject()->ActiveSelf());
    EXPECT_FALSE(View().m_Content_ExchangeToGem.Get()->GetObject()->ActiveSelf());
    // Each row draws its own icon, title and price.
    QJBattleUI_StoreContent_ExchangeGemTo* orb = Exchange("gem_to_orb_1");
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->m_Image_Icon.Get()->Sprite().path, "ui/windows/store/icon_orb_1");
    EXPECT_EQ(Text(orb->m_Text_Title), orb->TableData()->m_TEXT_TITLE);
    EXPECT_EQ(Text(orb->m_Text_Gem), "50");
    // The description holds the amount inside a longer sentence, so it is searched for the
    // formatted number rather than compared whole.
    EXPECT_NE(Text(orb->m_Text_Desc).find(ZBMath::ToAlphabetNumber(orb->m_bdAddValue)), std::string::npos);
}

TEST_F(StoreTest, ClosetFaceButtonsChooseTheirFighterAndTheTabReopensOnRaiderOne) {
    OpenStore();
    const size_t R = State().ListRaider().size(), D = State().ListDefender().size();
    // The test clicks Button_defenders_2 and reads ListDefender()[1], so it needs a second
    // defender.
    ASSERT_GE(D, 2u);
    const auto& faces = View().ListButtonFaces();
    ASSERT_EQ(faces.size(), R + D);
    // Positions are measured from the first face, which leaves the place of the whole block in the
    // layout free to change.
    const auto base = faces[0]->GetObject()->Rect().anchoredPosition;
    for (size_t k = 1; k < faces.size(); ++k) {
        const bool raider = k < R;
        // Faces run through the raiders first and then the defenders, with the column starting
        // again at 0. With 3 raiders, k = 4 gives i = 1: one step in x, one kFaceStepY in y, and
        // the name Button_defenders_2.
        const size_t i = raider ? k : k - R;
        const auto p = faces[k]->GetObject()->Rect().anchoredPosition;
        EXPECT_FLOAT_EQ(p.x - base.x, Store::kFaceStepX * static_cast<float>(i)) << k;
        EXPECT_FLOAT_EQ(p.y - base.y, raider ? 0.0f : Store::kFaceStepY) << k;
        EXPECT_EQ(faces[k]->GetObject()->Name(), raider ? "Button_raiders_" + std::to_string(k + 1)
                                                        : "Button_defenders_" + std::to_string(i + 1));
    }

    ASSERT_TRUE(Click(kView + "/Button_Closet"));
    EXPECT_TRUE(Active(kView + "/Content_Closet"));
    EXPECT_FALSE(Active(kView + "/Content_BrokeStore"));
    ASSERT_TRUE(Click(kView + "/Content_Closet/Faces/Button_defenders_2"));
    // The character number counts from 1 across raiders and then defenders, so the second defender
    // is R + 2, while its index in the face list is R + 1.
    EXPECT_EQ(View().CurrentCharacterNum(), static_cast<int32_t>(R + 2));
    // Checks the faces that must be off as well as the one that must be on, so a selection left
    // over from raider 1 would show up here.
    for (size_t k = 0; k < faces.size(); ++k)
        EXPECT_EQ(faces[k]->GetButtonNormalOn(), k == R + 1) << k;
    // The defender's own costumes are shown, as many rows as it has.
    const auto& costumes = QJDataTableManager::Instance()->CostumeTable()->GetCostumeTableDataByCharID(
        State().ListDefender()[1]->GetID());
    // The closet may hold more rows than this fighter has costumes; the surplus rows are inactive.
    // Counting the active ones gives the index of the costume that each of them must show.
    size_t shown = 0;
    for (QJBattleUI_CostumeContent* row : View().ListCostumeContent())
        if (row->GetObject()->ActiveSelf()) {
            // Compares addresses: the row must point at the table's own record, not at an equal
            // copy.
            EXPECT_EQ(row->CostumeData(), costumes[shown].get());
            ++shown;
        }
    EXPECT_EQ(shown, costumes.size());

    // Closing and reopening keeps the closet pane but starts on raider 1 again.
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    // The tab button toggles, so the first click on the open tab hides it. Without this check the
    // second click could not be told from a plain first opening.
    EXPECT_FALSE(View().IsShowing());
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    EXPECT_TRUE(Active(kView + "/Content_Closet"));
    EXPECT_EQ(View().CurrentCharacterNum(), 1);
    EXPECT_TRUE(faces[0]->GetButtonNormalOn());
}

TEST_F(StoreTest, ATabSetUpBeforeThePlayerStateBuildsItsClosetAtItsFirstOpening) {
    // The game's menus start before the player state is loaded.
    QJGameData* state = QJGameData::Instance;
    // Just the global pointer is cleared. The state object itself lives on and is put back below,
    // so the scene's first frames run as if no player state existed.
    QJGameData::Instance = nullptr;
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    Step(2);
    // Has to come before the click, because the opening tab takes its fighters from this instance.
    QJGameData::Instance = state;
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    ASSERT_NE(Store::Instance, nullptr);
    // The faces could not have been made during the scene's load, when there were no fighters to
    // count, so a full list shows that the opening built them.
    EXPECT_EQ(View().ListButtonFaces().size(), State().ListRaider().size() + State().ListDefender().size());
    EXPECT_GE(View().ListCostumeContent().size(), 2u);
    EXPECT_TRUE(Active(kView + "/Content_BrokeStore"));
}

TEST_F(StoreTest, TheClosetHasRowsForTheFighterWithTheMostCostumes) {
    OpenStore();
    // The maximum runs over raiders and defenders together, since both use the same closet rows.
    size_t most = 0;
    const QJDataTable_Costume* table = QJDataTableManager::Instance()->CostumeTable();
    for (const auto& r : State().ListRaider())
        most = std::max(most, table->GetCostumeTableDataByCharID(r->GetID()).size());
    for (const auto& d : State().ListDefender())
        most = std::max(most, table->GetCostumeTableDataByCharID(d->GetID()).size());
    EXPECT_EQ(View().ListCostumeContent().size(), most);
    // Row names carry a two-digit number counted from 1, so the last name also gives the row
    // count: 7 costumes end in Costume_07 and 12 in Costume_12. Below two costumes the expected
    // name is Costume_01.
    EXPECT_EQ(
        View().ListCostumeContent().back()->GetObject()->Name(),
        most >= 2 ? "Costume_" + std::string(most < 10 ? "0" : "") + std::to_string(most) : "Costume_01");
}

TEST_F(StoreTest, AdvertButtonShowsFreeOrTheWaitWithinADay) {
    OpenStore();
    QJBattleUI_StoreContent_Ads* gold = Ads("ads_to_gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->m_Button_Ads.Get()->IsButtonEnabled());
    EXPECT_EQ(Text(gold->m_Text_Button), QJDataTableManager::Instance()->GetText("free"));
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Half a second and one frame pass before the text is read, and fractions are dropped, so 2
    // seconds show as 1. Whole days are dropped too: 90000 seconds are 25 hours, and just under
    // that leaves 00:59:59, while two days and 61 seconds leave 00:01:00.
    for (const Case& c : {Case{2, "00:00:01"}, Case{90000, "00:59:59"}, Case{3600 * 48 + 61, "00:01:00"}}) {
        QJNetwork_GameData::Instance->Set_ads2_remainseconds(Dict(c.seconds));
        m_driver->GetClock().AdvanceSeconds(0.5);
        Step(1);
        EXPECT_FALSE(gold->m_Button_Ads.Get()->IsButtonEnabled()) << c.seconds;
        EXPECT_EQ(Text(gold->m_Text_Button), c.text) << c.seconds;
    }
    // The gem row waits on the other slot.
    QJBattleUI_StoreContent_Ads* gem = Ads("ads_to_gem");
    ASSERT_NE(gem, nullptr);
    // The cases above changed slot 2 alone, so this row must still be free.
    EXPECT_TRUE(gem->m_Button_Ads.Get()->IsButtonEnabled());
}

TEST_F(StoreTest, AdvertBuffMinutesRoundHalfToEven) {
    // The expected values fit 2 plus a sixtieth of the argument. An argument of 30 gives 2.5 and
    // tells the rounding rules apart, since rounding halves up would give 3; 90 gives 3.5, which
    // becomes 4 under either rule.
    EXPECT_EQ(QJBattleUI_StoreContent_Ads::BuffMinutes(0), 2);
    EXPECT_EQ(QJBattleUI_StoreContent_Ads::BuffMinutes(30), 2);  // 2.5
    EXPECT_EQ(QJBattleUI_StoreContent_Ads::BuffMinutes(90), 4);  // 3.5
    // 25 hours lose their whole day and leave one hour.
    EXPECT_EQ(QJBattleUI_StoreContent_Ads::WaitText(25 * 3600), "01:00:00");
}

TEST_F(StoreTest, GoldAdvertWatchedPaysTwiceAndLengthensTheBuffs) {
    OpenStore();
    QJBattleUI_StoreContent_Ads* gold = Ads("ads_to_gold");
    ASSERT_NE(gold, nullptr);
    // Copies, taken before the click, so that the sums below start from the state as it was.
    const ZBBigDouble before = State().ZBNGold();
    const float move = State().BuffTime_MoveSpeed(), attack = State().BuffTime_Attack();
    // The row shows and pays what the player state offers.
    const QJAdvertReward::cOffer offer = QJAdvertReward::Query(State(), "ads_to_gold");
    EXPECT_EQ(gold->m_bdAddGold, offer.bdGold);
    // The reply carries the new wait for slot 2 and a gem total that the menu must take over.
    m_replies["view_ads"] = {{FakeServer::eKind::Reply, 0,
                              Dict{{"success", true}, {"ads2_remainseconds", 600}, {"totalGem", 77}}}};
    ASSERT_TRUE(ClickChild(gold, "Button_Ads"));
    // Drain lets the requests and their replies run through; the frame after it lets the row
    // redraw itself from the new wait.
    Drain();
    Step(1);
    const std::vector<std::string> sent = Commands();
    // Guards the end() - 2 below. Commands sent earlier are ignored; the last two must be the
    // session check and then the advert.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"checksession", "view_ads"}));
    // The request names the row by m_ID, a different field from the m_STORE_ID used to find the
    // row here.
    EXPECT_EQ(LastRequest()["storeid"], gold->TableData()->m_ID);
    EXPECT_EQ(LastRequest()["viewsuccess"], true);
    EXPECT_EQ(State().ZBNGold(), before + offer.bdGold + offer.bdGold);
    EXPECT_FLOAT_EQ(State().BuffTime_MoveSpeed(), move + offer.fBuffSeconds);
    EXPECT_FLOAT_EQ(State().BuffTime_Attack(), attack + offer.fBuffSeconds);
    // Pins the length itself. The two checks above compare the state with the offer and would pass
    // with any length the offer gave.
    EXPECT_FLOAT_EQ(offer.fBuffSeconds, 120.0f);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QJDataTableManager::Instance()->GetText("GETGOLD_TITLE"));
    EXPECT_NE(m_boxes[0].msg.find("\n\n"), std::string::npos);
    EXPECT_EQ(QJMenuTotals::Gem(), 77u);
    // The row now waits on its slot.
    EXPECT_FALSE(gold->m_Button_Ads.Get()->IsButtonEnabled());
}

TEST_F(StoreTest, GemAdvertNoticeCarriesTheBonusOnlyWhenThereIsOne) {
    OpenStore();
    QJBattleUI_StoreContent_Ads* gem = Ads("ads_to_gem");
    ASSERT_NE(gem, nullptr);
    struct Case {
        int64_t bonus;
        bool bonusLine;
    };
    for (const Case& c : {Case{0, false}, Case{5, true}}) {
        m_boxes.clear();
        // The first round's reply leaves slot 1 waiting for 600 seconds. It is set back to 0, and
        // the clock and a frame move on below, so that the row can be clicked again in the second
        // round.
        QJNetwork_GameData::Instance->Set_ads1_remainseconds(Dict(0));
        m_replies["view_ads"] = {{FakeServer::eKind::Reply, 0,
                                  Dict{{"success", true},
                                       {"addedGem", 5},
                                       {"addedGemBonus", c.bonus},
                                       {"ads1_remainseconds", 600},
                                       {"ads2_remainseconds", 900}}}};
        m_driver->GetClock().AdvanceSeconds(1);
        Step(1);
        ASSERT_TRUE(ClickChild(gem, "Button_Ads"));
        Drain();
        Step(1);
        ASSERT_EQ(m_boxes.size(), 1u) << c.bonus;
        // The bonus part is set off by a blank line, so a double line break in the message stands
        // for its presence.
        EXPECT_EQ(m_boxes[0].msg.find("\n\n") != std::string::npos, c.bonusLine) << m_boxes[0].msg;
        // Both waits came; only slot 1 is taken.
        EXPECT_EQ(QJNetwork_GameData::Instance->ads1_remainseconds(), 600);
        EXPECT_EQ(QJNetwork_GameData::Instance->ads2_remainseconds(), 0);
    }
}

TEST_F(StoreTest, ExchangeConfirmsGrantsAndStoresTheGemTotal) {
    OpenStore();
    struct Case {
        const char* id;
        bool notice;
    };
    // Gold, orbs, move speed and attack are covered by one case each. The player state is carried
    // from case to case, which is why the values before the click are read anew in each round.
    for (const Case& c : {Case{"gem_to_gold_1", true}, Case{"gem_to_orb_2", true}, Case{"vita500", false},
                          Case{"taurin1000", false}}) {
        m_boxes.clear();
        QJBattleUI_StoreContent_ExchangeGemTo* row = Exchange(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        // The lower edge of what is allowed; the next test holds one gem less.
        SetGems(row->TableData()->m_VAR);  // exactly the price is enough
        // The row shows what the player state offers for the price.
        const QJGemExchange::cQuery offer =
            QJGemExchange::Query(State(), c.id, row->TableData()->m_VAR, row->TableData()->m_VAR);
        EXPECT_EQ(row->m_bdAddValue, offer.bdValue) << c.id;
        const ZBBigDouble gold = State().ZBNGold(), orb = State().GetMonsterOrb();
        const float move = State().BuffTime_MoveSpeed(), attack = State().BuffTime_Attack();
        // Paying the exact price would leave 0 gems by subtraction. The 3 in the reply therefore
        // shows that the menu takes the server's total and does not work out its own.
        m_replies["buy_exchangegemto"] = {
            {FakeServer::eKind::Reply, 0, Dict{{"success", true}, {"totalGem", 3}}}};
        ASSERT_TRUE(ClickChild(row, "Button_ExchangeGem"));
        Drain();
        Step(1);
        EXPECT_EQ(LastRequest()["command"], "buy_exchangegemto");
        EXPECT_EQ(LastRequest()["storeid"], row->TableData()->m_ID);
        EXPECT_EQ(LastRequest()["store_version"], 2);
        // The confirmation, then the notice for gold and orbs only.
        ASSERT_EQ(m_boxes.size(), c.notice ? 2u : 1u) << c.id;
        EXPECT_NE(m_boxes[0].msg.find("<color=#A05A00FF>"), std::string::npos);
        // Made a std::string so that == below compares text; on two const char pointers it would
        // compare addresses.
        const std::string id = c.id;
        // The four checks run in every case, so an exchange that also paid into another total or
        // buff would fail.
        EXPECT_EQ(State().ZBNGold(), id == "gem_to_gold_1" ? gold + row->m_bdAddValue : gold) << c.id;
        EXPECT_EQ(State().GetMonsterOrb(), id == "gem_to_orb_2" ? orb + row->m_bdAddValue : orb) << c.id;
        EXPECT_FLOAT_EQ(State().BuffTime_MoveSpeed(), move + (id == "vita500" ? 1800.0f : 0.0f));
        EXPECT_FLOAT_EQ(State().BuffTime_Attack(), attack + (id == "taurin1000" ? 3600.0f : 0.0f));
        EXPECT_EQ(QJMenuTotals::Gem(), 3u);
    }
}

TEST_F(StoreTest, TooFewGemsShowTheShortfallAndSendNothing) {
    OpenStore();
    QJBattleUI_StoreContent_ExchangeGemTo* row = Exchange("gem_to_gold_2");
    ASSERT_NE(row, nullptr);
    // One gem short of the price, the closest amount that must be refused.
    SetGems(row->TableData()->m_VAR - 1);
    // Loading the scene may already have sent something, so the count is compared with this start
    // and not with zero.
    const size_t posts = m_server->posts.size();
    ASSERT_TRUE(ClickChild(row, "Button_ExchangeGem"));
    Drain();
    EXPECT_EQ(m_server->posts.size(), posts);
    ASSERT_EQ(m_boxes.size(), 1u);
    // The shortfall text is the single box, so no confirmation was shown before it.
    EXPECT_EQ(m_boxes[0].msg, QJDataTableManager::Instance()->GetText("lackOfDedudavudo"));
}

}  // namespace
