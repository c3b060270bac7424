// Broken replies against the store and the pig shop: each case is a reply with a missing key, a
// wrong type, an index out of range or a count far too large. None may crash or hang; each logs
// one error, changes nothing it cannot read, and leaves the window working for the next action.

#include "WindowsFixture.h"
#include "engine/ClickTarget.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJBattleUI_GachaView.h"
#include "ui/windows/QJBattleUI_StoreContent.h"
#include "ui/windows/QJBattleUI_View_Store.h"

namespace {

using Dict = FakeServer::Dict;
// Root path of the pig shop's window; the button paths below are built by appending to it.
const std::string kWin = "UI_PigShop/Window";

// What sets off the request whose reply is broken. Open is the odd one out: the shop must not be
// opened beforehand, because opening it is itself what meets the bad reply.
enum class eAction { Open, Play, Refresh, Exchange };

// The action has to make the window send the command, otherwise the payload is never served and
// the check for one logged error fails.
struct PigCase {
    const char* name;
    const char* command;
    Dict payload;
    eAction action;
};

// Takes the dictionary by value, so the recorded reply handed in stays intact and can be the base
// of several cases.
Dict with(Dict d, const std::string& key, Dict value) {
    d[key] = std::move(value);
    return d;
}
// Leaves the key absent altogether, which is a different fault from a key holding a value of the
// wrong type.
Dict without(Dict d, const std::string& key) {
    d.erase(key);
    return d;
}
// Changes a key one level down, inside "result". Calls can be nested to change two keys, as the
// doll cases do with "kkuri" and "addedDollID".
Dict inResult(const Dict& d, const std::string& key, Dict value) {
    Dict out = d;
    out["result"][key] = std::move(value);
    return out;
}

class ShopBadRepliesTest : public WindowsTest {
protected:
    // Members are built before the constructor's body runs, so m_onOff already exists here and the
    // shop is switched on before a test loads its scene.
    ShopBadRepliesTest() { m_onOff.Values().m_bPigShop = true; }
    // The clock and both balances are fixed before StartUI, so the window opens on known values. A
    // failed ASSERT only leaves this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void OpenShop() {
        ASSERT_TRUE(QJNetwork_GameData::Instance->Set_ServerNow("2026-12-30T10:00:00Z"));
        QJNetwork_GameData::Instance->SetPigCoin(1000);
        QJNetwork_GameData::Instance->SetRaidToken(5000);
        QJBattleUI_GachaView::Instance->StartUI();
        Drain();
        Step(1);
    }
    void Act(eAction a) {
        switch (a) {
            case eAction::Open:
                // Returns at once because OpenShop has its own Drain and Step; the other actions
                // share the pair after the switch.
                return OpenShop();
            case eAction::Play:
                ASSERT_TRUE(Click(kWin + "/Play/Button_GoGacha"));
                break;
            case eAction::Refresh:
                ASSERT_TRUE(Click(kWin + "/Refresh/Button_Refresh"));
                break;
            case eAction::Exchange:
                ASSERT_TRUE(Click(kWin + "/Exchange/Button_RaidTokenChange_1"));
                break;
        }
        Drain();
        Step(1);
    }
    // Clicks a named button of a store row (rows share their template's name).
    static void ClickChild(engine::Component* row, const std::string& child) {
        // OnClick is called directly further down, without going through the driver, so whether
        // the button is there and active has to be checked here by hand.
        engine::Object* o = row->GetObject()->Find(child);
        ASSERT_TRUE(o != nullptr && o->ActiveInHierarchy());
        for (const auto& c : o->Components())
            if (auto* t = dynamic_cast<engine::ClickTarget*>(c.get());
                t != nullptr && c->IsActiveAndEnabled())
                t->OnClick();
    }
    QJGameOnOff::cTestScope m_onOff;
};

// Each pass loads a fresh scene, opens the shop on good replies unless opening is the case, serves
// one broken reply, counts errors and added dolls, then uses the shop again.
TEST_F(ShopBadRepliesTest, PigShopRepliesThatCannotBeReadAreOneErrorEachAndTheShopGoesOn) {
    const Dict items = Recorded("pigshop2_getitemlist"), shops = Recorded("pigshop2_getshoplist");
    const Dict play = Recorded("pigshop2_play"), refresh = Recorded("pigshop2_forcerefresh");
    const Dict change = Recorded("pigshop2_changecoin");
    Dict badShop = shops;
    // Only the first shop is spoiled; the other entries of the list stay readable.
    badShop["shoplist"][0]["needpigcoin"] = "ten";
    Dict hugeBox = shops;
    hugeBox["shoplist"][0]["itemcount"] = 1000000000;
    Dict badItem = items;
    badItem["item"][1].erase("t");
    // The numbers aim at integer limits. 4294967303 is 2^32 + 7, so cutting it to 32 bits would
    // give a plausible id of 7. 18446744073709551615 is 2^64 - 1, so counting up from it for three
    // dolls would wrap to 0 on the second.
    const std::vector<PigCase> cases = {
        {"item list not a list", "pigshop2_getitemlist", with(items, "item", "12_4"), eAction::Open},
        {"item without its type", "pigshop2_getitemlist", badItem, eAction::Open},
        {"rate not a number", "pigshop2_getitemlist", with(items, "raidtoken2pigcoin", "half"),
         eAction::Open},
        {"shop list without success", "pigshop2_getshoplist", without(shops, "success"), eAction::Open},
        {"shop list not a list", "pigshop2_getshoplist", with(shops, "shoplist", Dict::object()),
         eAction::Open},
        {"shop with a mistyped price", "pigshop2_getshoplist", badShop, eAction::Open},
        {"box of a billion items", "pigshop2_getshoplist", hugeBox, eAction::Open},
        {"play without its result", "pigshop2_play", without(play, "result"), eAction::Play},
        {"play result not a dictionary", "pigshop2_play", with(play, "result", Dict::array()), eAction::Play},
        {"play total of the wrong type", "pigshop2_play", inResult(play, "totalGem", "many"), eAction::Play},
        {"drawn items not ids", "pigshop2_play", inResult(play, "getitems", Dict::array({1, "four"})),
         eAction::Play},
        {"a billion dolls", "pigshop2_play",
         inResult(inResult(play, "kkuri", 1000000000), "addedDollID", 4294967303LL), eAction::Play},
        {"doll ids out of range", "pigshop2_play",
         inResult(inResult(play, "kkuri", 3), "addedDollID", Dict(18446744073709551615ULL)), eAction::Play},
        {"refresh result not a dictionary", "pigshop2_forcerefresh", with(refresh, "result", 3),
         eAction::Refresh},
        {"refresh code of the wrong type", "pigshop2_forcerefresh",
         Dict{{"success", false}, {"errcode", "busy"}, {"totalGem", 10}}, eAction::Refresh},
        {"exchange total of the wrong type", "pigshop2_changecoin", with(change, "totalPigcoin", 1.5),
         eAction::Exchange},
    };
    for (const PigCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        // Each case on a fresh shop: a new scene's window holds no lists yet.
        LoadScreen();
        // The opening has to succeed before the bad reply is put in place, so that the fault meets
        // the play, refresh or exchange alone.
        if (c.action != eAction::Open) {
            ASSERT_NO_FATAL_FAILURE(OpenShop());
        }
        // Counted after the opening, so the difference taken later is what the bad reply added.
        // The counts are unsigned: if dolls were lost, the difference would wrap to a huge number
        // and fail the limit check too.
        const size_t dolls = QJNetwork_GameData::Instance->EquipData()->ListDolls().size();
        // The list holds a single reply. The good play at the end of the pass may send the same
        // command again and relies on this one being used up.
        m_replies[c.command] = {{FakeServer::eKind::Reply, 0, c.payload}};
        // Cleared after the opening and just before the action, so that the count covers only the
        // broken reply.
        Log().Clear();
        ASSERT_NO_FATAL_FAILURE(Act(c.action));
        // Exactly one: none would mean the fault was swallowed silently, and more would mean it
        // was reported repeatedly.
        EXPECT_EQ(Log().CountErrors(), 1) << ::testing::PrintToString(Log().Errors());
        const size_t added = QJNetwork_GameData::Instance->EquipData()->ListDolls().size() - dolls;
        // A bound and not an exact number, since a reply asking for a billion dolls may still add
        // some.
        EXPECT_LE(added, 500u) << "the doll limit caps a count";
        // Matched by the case's name, so renaming the case would silently drop this check.
        if (std::string(c.name) == "doll ids out of range") {
            EXPECT_EQ(added, 0u);
        }
        // The shop still works: its tabs redraw and a good play opens the result.
        QJBattleUI_GachaView& again = *QJBattleUI_GachaView::Instance;
        ASSERT_TRUE(again.IsShowing());
        // Going to the second tab and back leaves the first shop current for the play below.
        ASSERT_TRUE(Click(kWin + "/Button_Shop2"));
        ASSERT_TRUE(Click(kWin + "/Button_Shop1"));
        // A broken list can leave no current shop, so the good play is tried only where there is a
        // box with plays left.
        if (again.CurrentPigShopData() != nullptr && again.CurrentPigShopData()->GetRemainPlayCount() > 0) {
            // One play is all that the check above guarantees.
            again.m_uiCurrentGoGachaCount = 1;
            again.ChangeTab(1);
            ASSERT_NO_FATAL_FAILURE(Act(eAction::Play));
            EXPECT_TRUE(Active(kWin + "/PigShopResult"));
            ASSERT_TRUE(Click(kWin + "/PigShopResult/Image_Black"));
        }
    }
}

// Unlike the pig shop's cases, these share one loaded scene, so whatever a case may have changed
// is set again at the start of the next.
TEST_F(ShopBadRepliesTest, StoreRepliesThatCannotBeReadAreOneErrorEachAndTheRowsGoOn) {
    struct Case {
        const char* name;
        const char* row;
        Dict payload;
    };
    // The values are near misses: 1 is not accepted as a flag, and 1.5 is a number but not a whole
    // one.
    const std::vector<Case> cases = {
        {"advert success not a flag", "ads_to_gem", Dict{{"success", "yes"}, {"totalGem", 5}}},
        {"advert wait not a number", "ads_to_gem",
         Dict{{"success", true}, {"addedGem", 5}, {"ads1_remainseconds", "soon"}}},
        {"advert gems not a number", "ads_to_gem", Dict{{"success", true}, {"addedGem", "five"}}},
        {"exchange total not an integer", "gem_to_gold_1", Dict{{"success", true}, {"totalGem", 1.5}}},
        {"exchange success not a flag", "vita500", Dict{{"success", 1}, {"totalGem", 40}}},
    };
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    Step(2);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    QJBattleUI_View_Store& store = *QJBattleUI_View_Store::Instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An advert row left waiting by an earlier case would have its button disabled, and the
        // tap would send nothing.
        QJNetwork_GameData::Instance->Set_ads1_remainseconds(Dict(0));
        QJMenuTotals::SetTotalGem(1000);
        const float move = QJGameData::Instance->BuffTime_MoveSpeed();
        // The case gives only an id, so both lists are searched. They hold different row types,
        // hence the common base pointer; it stays null if the id is in neither.
        engine::Component* row = nullptr;
        for (auto* r : store.ListContentAds())
            if (r->TableData()->m_STORE_ID == c.row) row = r;
        for (auto* r : store.ListContentExchangeToGem())
            if (r->TableData()->m_STORE_ID == c.row) row = r;
        ASSERT_NE(row, nullptr);
        const char* button =
            dynamic_cast<QJBattleUI_StoreContent_Ads*>(row) ? "Button_Ads" : "Button_ExchangeGem";
        // The row's type decides the command as it decided the button, so the bad reply answers
        // the request this tap sends.
        m_replies[dynamic_cast<QJBattleUI_StoreContent_Ads*>(row) ? "view_ads" : "buy_exchangegemto"] = {
            {FakeServer::eKind::Reply, 0, c.payload}};
        // Three cases break view_ads and two break buy_exchangegemto; an error remembered from one
        // must not keep the next from being logged.
        QJNetwork_Reply::ForgetLoggedErrors();
        Log().Clear();
        m_driver->GetClock().AdvanceSeconds(1);
        Step(1);
        ASSERT_NO_FATAL_FAILURE(ClickChild(row, button));
        Drain();
        Step(1);
        EXPECT_EQ(Log().CountErrors(), 1) << ::testing::PrintToString(Log().Errors());
        // Only the cases with "success" in their name promise that nothing is granted. The others
        // carry a readable success of true, so a reward may still be paid.
        if (std::string(c.name).find("success") != std::string::npos) {
            EXPECT_FLOAT_EQ(QJGameData::Instance->BuffTime_MoveSpeed(), move) << "nothing granted";
        }
    }
    // The rows still answer: a good exchange goes through.
    QJMenuTotals::SetTotalGem(1000);
    // Read afresh, because the cases above may have moved the buff time.
    const float move = QJGameData::Instance->BuffTime_MoveSpeed();
    // If the row were missing, nothing would be tapped and the final check would fail, as the 1800
    // would not be added.
    for (auto* r : store.ListContentExchangeToGem())
        if (r->TableData()->m_STORE_ID == "vita500") {
            ASSERT_NO_FATAL_FAILURE(ClickChild(r, "Button_ExchangeGem"));
        }
    Drain();
    EXPECT_FLOAT_EQ(QJGameData::Instance->BuffTime_MoveSpeed(), move + 1800.0f);
}

TEST_F(ShopBadRepliesTest, AFaceButtonPastTheFightersChoosesNobody) {
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    Step(2);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    QJBattleUI_View_Store& store = *QJBattleUI_View_Store::Instance;
    ASSERT_TRUE(Click("UI_Menu/Panels/View_Store/Button_Closet"));
    engine::Object* face = store.ListButtonFaces().back()->GetObject();
    // The number is read from the button's name: 99 is past the last fighter, 0 is before the
    // first, and x is no number.
    for (const char* name : {"Button_defenders_99", "Button_raiders_0", "Button_raiders_x"}) {
        face->SetName(name);
        Log().Clear();
        // The path is asked for after the renaming, since it contains the new name.
        ASSERT_TRUE(m_driver->Click(face->Path()));
        EXPECT_EQ(Log().CountErrors(), 1) << name;
        // Fighter 1 stays chosen through all three taps.
        EXPECT_EQ(store.CurrentCharacterNum(), 1) << name;
    }
}

TEST_F(ShopBadRepliesTest, SteadyFramesWithTheStoreOrThePigShopOpenAllocateNothing) {
    // The store, its advert rows counting down a wait.
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    Step(2);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
    // Waits long enough not to run out during the 310 frames that follow, so the rows are still
    // counting down while allocations are counted.
    QJNetwork_GameData::Instance->Set_ads1_remainseconds(Dict(600));
    QJNetwork_GameData::Instance->Set_ads2_remainseconds(Dict(900));
    // Frames run before counting starts, so that one-time allocations after opening are not held
    // against the steady state.
    Step(130);
    CountingAllocator::Start();
    Step(180);
    EXPECT_EQ(CountingAllocator::Stop(), 0) << "store";

    // The pig shop, its countdown ticking every second.
    LoadScreen();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    // A window that failed to open would also allocate nothing and pass for the wrong reason.
    ASSERT_TRUE(QJBattleUI_GachaView::Instance->IsShowing());
    Step(130);
    CountingAllocator::Start();
    Step(180);
    EXPECT_EQ(CountingAllocator::Stop(), 0) << "pig shop";
    // Shows that the countdown was really kept up to date during the quiet frames. It comes after
    // Stop because building the expected text may allocate.
    EXPECT_EQ(TextOf(kWin + "/Refresh/Text_RefreshTime"),
              ZBStringFormat::Format(QJMenuText::Get("PIGSHOP_refresh_time"),
                                     ZBMath::ToFullStringFromSecond(static_cast<float>(
                                         (QJBattleUI_GachaView::Instance->CurrentPigShopData()->m_dtEndTime -
                                          QJNetwork_GameData::Instance->ServerNow())
                                             .TotalSeconds()))));
}

}  // namespace
