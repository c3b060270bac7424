// The store tab against the local game server in strict validation: adverts and gem exchanges by
// taps, each checked against the server's database afterwards.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "LoopbackFixture.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/ClickTarget.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "ui/menu/QJMenuRecordWindowsSeam.h"
#include "ui/menu/QJMenuShellSeam.h"
#include "ui/windows/QJBattleUI_StoreContent.h"
#include "ui/windows/QJBattleUI_View_Store.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

class ShopServerTest : public LoopbackTest {
protected:
    MenuSlots m_menuSlots;
    SlotWith<QJNetwork_GameDataHooks, QJGameData_MirrorHooks> m_mirror;
    NeutralSlots<ZBFrameworkHooks, QJBattleShellSeam, QJShellBattle, QJShellNetwork, QJShellSideModes>
        m_noShell;

    ShopServerTest() {
        auto& shell = QJMenuShellSeam::Get();
        shell.showMessageBox_Notify = [this](const std::string& t, const std::string& m) {
            m_notices.push_back(t + " / " + m);
        };
        // Confirmations are answered OK.
        shell.showMessageBox = [](const std::string&, const std::string&, QJMenuShellSeam::Action ok,
                                  QJMenuShellSeam::Action) {
            if (ok) ok();
        };
        QJWindows::Install();
    }
    ~ShopServerTest() override {
        QJMenuRecordWindowsSeam::Reset();
        QJMenuShellSeam::Reset();
    }
    int64_t Query(const std::string& sql) {
        sqlite3* db = nullptr;
        int64_t n = -1;
        if (sqlite3_open(server.Database().c_str(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return n;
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

}  // namespace
