// The store tab and the pig shop against the local game server in strict validation: adverts, gem
// exchanges, plays in each shop, refreshes and the raid-token exchange by taps, each checked
// against the server's database afterwards.

#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "battle/QJBattleHooks.h"
#include "engine/ClickTarget.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ScriptedNetworkHooks.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_GachaView.h"
#include "ui/windows/QJBattleUI_StoreContent.h"
#include "ui/windows/QJBattleUI_View_Store.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

class ShopServerTest : public LoopbackTest {
protected:
    MenuSlots m_menuSlots;
    SlotWith<QJMenuWindows, QJWindowsAnswers> m_windows;  // the windows answer the menus
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirror{m_hooks.on};
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_noShellFramework;  // the tables' texts, no shell

    ShopServerTest() {
        // The shell's boxes, read as they come up: the notices are kept, confirmations answered OK.
        EXPECT_NE(
            shellbox::AddCommonUIWithReader(*m_driver,
                                            [this](const shellbox::Shown& shown) {
                                                if (!shown.twoButtons)
                                                    m_notices.push_back(shown.title + " / " + shown.msg);
                                            }),
            nullptr);
    }
    // A new guest with a fresh run and the given gems, on the main screen's menus.
    void StartOnMenus(const std::string& nickname, int64_t gems) {
        ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
        ASSERT_NO_FATAL_FAILURE(LoginNewGuest(nickname));
        MakePlayerState();
        QJGameData::Instance->LoadGameDataFromServer(QJGameData::SaveDict::object());
        QJGameData::Instance->InitializeGameData_Load();
        Query("UPDATE accounts SET gem = " + std::to_string(gems));
        ASSERT_EQ(Gems(), static_cast<uint64_t>(gems));
        ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
        m_driver->Step(2);
        StepUntil([&] { return Net().QueueLength() == 0; });
    }
    // Taps a named button of a row (rows share their template's name, so by the object itself),
    // then waits for the requests it sent.
    void TapRow(engine::Component* row, const std::string& button) {
        engine::Object* o = row->GetObject()->Find(button);
        ASSERT_TRUE(o != nullptr && o->ActiveInHierarchy()) << button;
        for (const auto& c : o->Components())
            if (auto* t = dynamic_cast<engine::ClickTarget*>(c.get());
                t != nullptr && c->IsActiveAndEnabled())
                t->OnClick();
        m_driver->Step(1);
        StepUntil([&] { return Net().QueueLength() == 0; });
        m_driver->Step(1);
    }
    template <class Row>
    static Row* RowOf(const std::vector<Row*>& rows, const std::string& id) {
        for (Row* r : rows)
            if (r->TableData()->m_STORE_ID == id) return r;
        return nullptr;
    }
    int64_t AccountGems() { return Query("SELECT gem FROM accounts"); }
    std::vector<std::string> m_notices;
};

TEST_F(ShopServerTest, StoreAdvertsAndGemExchangesAreSettledWithTheServer) {
    ASSERT_NO_FATAL_FAILURE(StartOnMenus("Store", 1000));
    ASSERT_TRUE(m_driver->Click("Canvas/UI_Menu/TabBar/Button_Tab_5"));
    m_driver->Step(1);
    QJBattleUI_View_Store* store = QJBattleUI_View_Store::Instance;
    ASSERT_TRUE(store != nullptr && store->IsShowing());
    QJGameData& state = *QJGameData::Instance;

    // The gem advert: the stand-in advert plays at once and the server pays base and bonus.
    auto* gemAds = RowOf(store->ListContentAds(), "ads_to_gem");
    ASSERT_NE(gemAds, nullptr);
    const float move = state.BuffTime_MoveSpeed();
    ASSERT_NO_FATAL_FAILURE(TapRow(gemAds, "Button_Ads"));
    EXPECT_EQ(AccountGems(), 1010);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), 1010);
    EXPECT_EQ(LedgerRows("view_ads"), 1);
    EXPECT_GT(Query("SELECT value FROM owned WHERE kind = 'ads_next' AND item = 0"), 0);
    EXPECT_FALSE(gemAds->m_Button_Ads.Get()->IsButtonEnabled()) << "the gem row waits now";
    EXPECT_FLOAT_EQ(state.BuffTime_MoveSpeed(), move + 120.0f);
    ASSERT_EQ(m_notices.size(), 1u);

    // The gold advert waits on the other slot; its gold is the game's.
    auto* goldAds = RowOf(store->ListContentAds(), "ads_to_gold");
    ASSERT_NE(goldAds, nullptr);
    ASSERT_TRUE(goldAds->m_Button_Ads.Get()->IsButtonEnabled());
    const ZBBigDouble gold = state.ZBNGold();
    ASSERT_NO_FATAL_FAILURE(TapRow(goldAds, "Button_Ads"));
    EXPECT_EQ(state.ZBNGold(), gold + goldAds->m_bdAddGold + goldAds->m_bdAddGold);
    EXPECT_GT(Query("SELECT value FROM owned WHERE kind = 'ads_next' AND item = 1"), 0);
    EXPECT_FALSE(goldAds->m_Button_Ads.Get()->IsButtonEnabled());
    EXPECT_EQ(AccountGems(), 1010);

    // Gems for gold, orbs and buff time: the server takes each price once.
    const auto& rows = store->ListContentExchangeToGem();
    auto* toGold = RowOf(rows, "gem_to_gold_1");
    auto* toOrb = RowOf(rows, "gem_to_orb_1");
    auto* vita = RowOf(rows, "vita500");
    ASSERT_TRUE(toGold && toOrb && vita);
    const ZBBigDouble gold2 = state.ZBNGold(), orb = state.GetMonsterOrb();
    const float move2 = state.BuffTime_MoveSpeed();
    ASSERT_NO_FATAL_FAILURE(TapRow(toGold, "Button_ExchangeGem"));
    ASSERT_NO_FATAL_FAILURE(TapRow(toOrb, "Button_ExchangeGem"));
    ASSERT_NO_FATAL_FAILURE(TapRow(vita, "Button_ExchangeGem"));
    const int64_t spent = toGold->TableData()->m_VAR + toOrb->TableData()->m_VAR + vita->TableData()->m_VAR;
    EXPECT_EQ(AccountGems(), 1010 - spent);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), 1010 - spent);
    EXPECT_EQ(LedgerRows("buy_exchangegemto"), 3);
    EXPECT_EQ(state.ZBNGold(), gold2 + toGold->m_bdAddValue);
    EXPECT_EQ(state.GetMonsterOrb(), orb + toOrb->m_bdAddValue);
    EXPECT_FLOAT_EQ(state.BuffTime_MoveSpeed(), move2 + 1800.0f);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(ShopServerTest, PigShopPlaysRefreshesAndExchangesAreSettledWithTheServer) {
    QJGameOnOff::cTestScope onOff;
    onOff.Values().m_bPigShop = true;
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("PigShop"));
    MakePlayerState();
    Query("UPDATE accounts SET gem = 1000, pigcoin = 1000, raidtoken = 1000");
    ASSERT_EQ(Gems(), 1000u);
    // The start-up's raid data carries the pig coins and raid tokens.
    bool raidData = false;
    Net().AddSendPacket_getraiddata([&](bool) { raidData = true; });
    StepUntil([&] { return raidData; });
    ASSERT_EQ(QJNetwork_GameData::Instance->pigcoin(), 1000u);
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    m_driver->Step(2);
    QJBattleUI_GachaView& shop = *QJBattleUI_GachaView::Instance;
    // The account's first dolls, which the mirror has not loaded here: only new ones are compared.
    const int64_t dollsBefore = Query("SELECT COUNT(*) FROM dolls WHERE doll_id = 10006");
    shop.StartUI();
    StepUntil([&] { return Net().QueueLength() == 0 && shop.CurrentPigShopData() != nullptr; });
    const std::string w = "Canvas/UI_PigShop/Window";
    auto tap = [&](const std::string& path) {
        ASSERT_TRUE(m_driver->Click(w + "/" + path)) << path;
        m_driver->Step(1);
        StepUntil([&] { return Net().QueueLength() == 0; });
        m_driver->Step(1);
    };
    auto sold = [&](int shopId) {
        return Query("SELECT value FROM owned WHERE kind = 'pigshop_sold' AND item = " +
                     std::to_string(shopId));
    };

    // One play in each shop: the server takes the box's price and marks one item drawn.
    int64_t coins = 1000;
    for (uint32_t tab = 1; tab <= 3; ++tab) {
        ASSERT_NO_FATAL_FAILURE(tap("Button_Shop" + std::to_string(tab)));
        const QJBattleUI_PigShopData* box = shop.CurrentPigShopData();
        ASSERT_NE(box, nullptr) << tab;
        EXPECT_EQ(box->m_uiShopID, tab + 10);
        const int64_t price = box->m_uiNeedPigcoin;
        shop.m_uiCurrentGoGachaCount = 1;
        ASSERT_NO_FATAL_FAILURE(tap("Button_Shop" + std::to_string(tab)));
        ASSERT_NO_FATAL_FAILURE(tap("Play/Button_GoGacha"));
        coins -= price;
        EXPECT_EQ(Query("SELECT pigcoin FROM accounts"), coins) << tab;
        EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->pigcoin()), coins);
        EXPECT_EQ(sold(static_cast<int>(tab + 10)), 1) << tab;
        EXPECT_EQ(shop.CurrentPigShopData()->m_uiSoldCount, 1u);
        ASSERT_TRUE(m_driver->Click(w + "/PigShopResult/Panel/Button_Ok"));
        m_driver->Step(1);
    }
    EXPECT_EQ(AccountGems(), static_cast<int64_t>(QJNetwork_GameData::Instance->gem()));
    for (const auto& e : m_driver->Log().Entries())
        if (e.message.find("DEBUGK") != std::string::npos) ADD_FAILURE() << e.message;

    // The third shop's last plays, then its spent box is replaced for nothing.
    const int64_t gems = AccountGems();
    shop.m_uiCurrentGoGachaCount = 2;
    ASSERT_NO_FATAL_FAILURE(tap("Button_Shop3"));
    ASSERT_NO_FATAL_FAILURE(tap("Play/Button_GoGacha"));
    ASSERT_EQ(shop.CurrentPigShopData()->GetRemainPlayCount(), 0u);
    ASSERT_TRUE(m_driver->Click(w + "/PigShopResult/Panel/Button_Ok"));
    const int64_t afterPlays = AccountGems();  // gem items may have paid
    ASSERT_NO_FATAL_FAILURE(tap("Refresh/Button_Refresh"));
    EXPECT_EQ(sold(13), 0);
    EXPECT_EQ(AccountGems(), afterPlays) << "a spent box is replaced for nothing";
    EXPECT_GE(afterPlays, gems);
    // The first shop still has plays: replacing it costs the gem price.
    ASSERT_NO_FATAL_FAILURE(tap("Button_Shop1"));
    ASSERT_NO_FATAL_FAILURE(tap("Refresh/Button_Refresh"));
    EXPECT_EQ(AccountGems(), afterPlays - 50);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), afterPlays - 50);
    EXPECT_EQ(sold(11), 0);
    EXPECT_EQ(LedgerRows("pigshop2_forcerefresh"), 1);

    // A thousand raid tokens into pig coins.
    const int64_t tokens = Query("SELECT raidtoken FROM accounts");
    ASSERT_GE(tokens, 1000);
    const int64_t coinsNow = Query("SELECT pigcoin FROM accounts");
    ASSERT_NO_FATAL_FAILURE(tap("Exchange/Button_RaidTokenChange_3"));
    EXPECT_EQ(Query("SELECT raidtoken FROM accounts"), tokens - 1000);
    EXPECT_EQ(Query("SELECT pigcoin FROM accounts"), coinsNow + 500);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->raidtoken()), tokens - 1000);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->pigcoin()), coinsNow + 500);
    // Every kkuri doll the plays made is in the mirror's inventory, under the server's ids.
    int64_t kkuri = 0;
    for (const auto& d : QJNetwork_GameData::Instance->EquipData()->ListDolls())
        kkuri += d->DollID() == 10006;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM dolls WHERE doll_id = 10006") - dollsBefore, kkuri);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

}  // namespace
