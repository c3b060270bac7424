// The doll window against the local game server in strict validation: each action by taps,
// checked against the server's database afterwards, with the fighters' damage following the
// mirror's multipliers at once.

#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ScriptedNetworkHooks.h"
#include "tests/common/ShellBox.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_PetCollection.h"
#include "ui/dolls/QJBattleUI_ToyBalloon.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

namespace {

const std::string kGrid = "UI_ToyView/Window/Inventory/";
const std::string kPanel = "UI_ToyView/Window/EquipMenu/ToyInventory/";
const std::string kBalloon = "UI_ToyView/Window/Balloon/Position/Body/";

// Each test starts a server, logs in a new guest and then acts through taps. Tap waits for the
// request queue to empty, so a Query right after it reads the database with the action already
// applied, and the client's mirror can be compared with it.
class DollsServerTest : public LoopbackTest {
protected:
    QJGameOnOff::cTestScope m_switches;
    MenuSlots m_menuSlots;
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirror{m_hooks.on};
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_noShellFramework;  // the tables' texts, no shell
    // Notices as "title: message". Each test ends by expecting none, and the streamed front() is
    // evaluated only when that check fails, so an empty list is not read.
    std::vector<std::string> m_notices;

    DollsServerTest() {
        m_switches.Values().m_bDoll = true;
        m_switches.Values().m_bPet = true;
        // The shell's boxes, read as they come up: the notices are kept, confirmations answered OK.
        EXPECT_NE(shellbox::AddCommonUIWithReader(*m_driver,
                                                  [this](const shellbox::Shown& shown) {
                                                      if (!shown.twoButtons)
                                                          m_notices.push_back(shown.title + ": " + shown.msg);
                                                  }),
                  nullptr);
    }

    // The flag is set whatever result the callback gets, so a refused request ends the wait too
    // and callers must check the state it should have filled. The callback refers to this frame's
    // local, which is why the wait comes before the return.
    void Request(void (QJNetwork::*send)(QJNetwork::CompleteDelegate)) {
        bool done = false;
        (Net().*send)([&](bool) { done = true; });
        StepUntil([&] { return done; });
    }
    // The start-up's doll requests, then the window open on its equip tab.
    void OpenWindow() {
        // A fatal failure inside a helper returns only from that helper; the wrapper makes
        // OpenWindow stop as well, and the tests wrap OpenWindow in the same way.
        ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
        ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Dolls"));
        MakePlayerState();
        Request(&QJNetwork::AddSendPacket_getgamedata);
        Request(&QJNetwork::AddSendPacket_getparalleldata);
        Request(&QJNetwork::AddSendPacket_getequipdata);
        Request(&QJNetwork::AddSendPacket_pet_getlist);
        // The damages carry the doll and pet multipliers, so they are calculated after those
        // replies; the tests use the result as the baseline of their ratios.
        QJGameData::Instance->CalcAllCharactersAttackDamages();
        ASSERT_TRUE(m_driver->LoadScene("ui_dolls_test/Dolls"));
        m_driver->Step(2);
        QJBattleUI_ToyView::Instance->StartUI();
        m_driver->Step(1);
    }
    // The first frame lets the click queue its request, the wait lets the reply arrive, and the
    // last frame lets the window show it. True does not mean that the action ran: the pet test
    // taps a disabled button and still expects true.
    bool Tap(const std::string& path) {
        const bool ok = m_driver->Click("Canvas/" + path);
        m_driver->Step(1);
        StepUntil([&] { return Net().QueueLength() == 0; });
        m_driver->Step(1);
        return ok;
    }
    QJNetwork_GameDataEquip& Equip() { return *QJNetwork_GameData::Instance->EquipData(); }
    QJBattleUI_ToyView& W() { return *QJBattleUI_ToyView::Instance; }
    // The first unworn doll of a table id, or 0.
    uint64_t Unworn(uint32_t id) {
        // The loop returns at its first element, so it only serves to take the front of a list
        // that may be empty. Asking twice for one table id can give the same doll again until that
        // doll is worn or used up.
        for (const auto* d : Equip().FindUnequippedDollsByDollID(id))
            return d->ID();
        return 0;
    }
    std::string CellOf(uint64_t ulID) {
        for (const auto& h : W().m_CommonInventory->m_list_InvenSlot)
            if (const QJBattleUI_ToySlot* c = h.Get(); c->GetDoll() != nullptr && c->GetDoll()->ID() == ulID)
                return kGrid + c->GetObject()->Name();
        return "";
    }
    std::string Wearer(uint64_t uid) {
        // An id from 2^63 up is written as the negative number with the same bits:
        // 9223372036854775809 becomes -9223372036854775807.
        return std::to_string(
            Query("SELECT wearer FROM dolls WHERE uid = " + std::to_string(static_cast<int64_t>(uid))));
    }
    static double Damage(const QJGameData_Character& c) { return c.GetAttackDamage().ToDouble(); }
    // The cell tap opens the balloon, whose button puts the doll on the character chosen in the
    // panel; to dress another one, its character button has to be tapped first.
    bool Equips(uint64_t uid) {
        if (!Tap(CellOf(uid))) return false;
        return Tap(kBalloon + "Button_equip");
    }
};

TEST_F(DollsServerTest, EquipOnARaiderThePigAndADefenderBuyASlotAndSellSeveralAsTheDatabaseRecords) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    QJGameData& gd = *QJGameData::Instance;
    QJGameData_Character& raider = *gd.ListRaider().at(0);
    QJGameData_Character& defender = *gd.ListDefender().at(0);
    const uint32_t defenderID = defender.GetID();
    const size_t dolls = Equip().ListDolls().size();
    ASSERT_EQ(static_cast<int64_t>(dolls), Query("SELECT COUNT(*) FROM dolls"));

    // A second pig doll (attack) on the first raider: every fighter's attack follows at once.
    const double atk = Equip().StoryATK(), r = Damage(raider), d = Damage(defender);
    const uint64_t pig = Unworn(111);
    ASSERT_NE(pig, 0u);
    ASSERT_TRUE(Equips(pig));
    EXPECT_EQ(Wearer(pig), "1");
    EXPECT_EQ(Equip().FindDoll(pig)->EquippedCharacter(), 1u);
    const double ratio = Equip().StoryATK() / atk;
    EXPECT_GT(ratio, 1.0);
    // Checked as a ratio, so the fighters' own base damage drops out: had the multiplier gone from
    // 2 to 2.2, a damage of 50 would have to be 55. The tolerance is relative as well.
    EXPECT_NEAR(Damage(raider) / r, ratio, 1e-9 * ratio);
    EXPECT_NEAR(Damage(defender) / d, ratio, 1e-9 * ratio);

    // The pinky doll on the pig, the stage's rabbit on the first defender.
    const int pigButton = static_cast<int>(W().m_ToyInventory->m_listButtonCharacter.size());
    // The buttons are listed as raiders, defenders, then the pig, and the defender names count
    // from 1. With 5 raiders among 12 buttons the pig, being last, is Button_Defenders_7.
    ASSERT_TRUE(Tap(kPanel + "Button_Defenders_" +
                    std::to_string(pigButton - static_cast<int>(gd.ListRaider().size()))));
    const uint64_t pinky = Unworn(10001);
    ASSERT_TRUE(Equips(pinky));
    EXPECT_EQ(Wearer(pinky), "1101");
    ASSERT_TRUE(Tap(kPanel + "Button_Defenders_1"));
    const uint64_t rabbit = Unworn(121);
    ASSERT_TRUE(Equips(rabbit));
    EXPECT_EQ(Wearer(rabbit), std::to_string(defenderID));

    // A third slot for the first raider at the server's price.
    ASSERT_TRUE(Tap(kPanel + "Button_Raiders_1"));
    const int64_t gems = Query("SELECT gem FROM accounts");
    const uint64_t price = Equip().GetDedudavudoForAddSlot(2);
    ASSERT_GT(price, 0u);
    // The number in the node's name is not the slot count it leads to: this tap takes the raider
    // from two slots to three.
    ASSERT_TRUE(Tap(kPanel + "CharacterToyContent/ToySlot_4"));
    EXPECT_EQ(Query("SELECT value FROM owned WHERE kind = 'slots' AND item = 1"), 3);
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems - static_cast<int64_t>(price));
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    EXPECT_EQ(Equip().FindSlots(1)->size(), 3u);

    // Two unworn dolls sold in one request.
    const uint64_t a = Unworn(211), b = Unworn(10006);
    const int64_t before = Query("SELECT gem FROM accounts");
    // Summed before the sale, since FindDoll can no longer return the two dolls afterwards.
    const uint64_t paid = Equip().FindDoll(a)->GetSellCost() + Equip().FindDoll(b)->GetSellCost();
    // In sell mode a tap on a cell marks the doll instead of opening the balloon; the request
    // leaves with Button_sell_ok, for both dolls at once.
    ASSERT_TRUE(Tap(kPanel + "Button_sell"));
    ASSERT_TRUE(Tap(CellOf(a)));
    ASSERT_TRUE(Tap(CellOf(b)));
    ASSERT_TRUE(Tap(kPanel + "SellMode/Button_sell_ok"));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM dolls WHERE uid IN (" + std::to_string(a) + ", " +
                    std::to_string(b) + ")"),
              0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM dolls"), static_cast<int64_t>(dolls) - 2);
    EXPECT_EQ(Query("SELECT gem FROM accounts"), before + static_cast<int64_t>(paid));
    EXPECT_EQ(Equip().ListDolls().size(), dolls - 2);
    EXPECT_TRUE(m_notices.empty()) << m_notices.front();
    // The strict validation's complaints are looked for in the server's log, which covers the
    // whole session, so this check comes last.
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(DollsServerTest, AKkuriDollChangesIntoItsPinkyAndAPetIsRaisedForItsPieces) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const uint64_t kkuri = Unworn(10006);
    ASSERT_TRUE(Tap(CellOf(kkuri)));
    ASSERT_TRUE(Tap(kBalloon + "Button_change"));
    EXPECT_EQ(Query("SELECT doll_id FROM dolls WHERE uid = " + std::to_string(kkuri)), 10001);
    EXPECT_EQ(Equip().FindDoll(kkuri)->DollID(), 10001u);

    // The pet with twelve pieces goes up a level; the attack follows the pet multiplier.
    QJGameData_Character& raider = *QJGameData::Instance->ListRaider().at(0);
    // Taken after the doll change, so that only the pet's step is in the ratio.
    const double petAtk = QJNetwork_GameData::Instance->PetATK(), r = Damage(raider);
    ASSERT_TRUE(Tap("UI_ToyView/Window/Tabs/TabPet/Button_PetMode"));
    const auto& rows = W().m_PetCollection->m_listPetContent;
    ASSERT_FALSE(rows.empty());
    // Path() begins with "Canvas/", which Tap adds itself, so it is cut off here.
    const std::string row = rows.front()->GetObject()->Path().substr(std::string("Canvas/").size());
    ASSERT_EQ(QJNetwork_GameData::Instance->GetPetLevel(3001), 1u);
    ASSERT_TRUE(Tap(row + "/Button_LevelUp"));
    EXPECT_EQ(Query("SELECT value FROM owned WHERE kind = 'pet' AND item = 3001"), 2);
    EXPECT_EQ(QJNetwork_GameData::Instance->GetPetLevel(3001), 2u);
    const double ratio = QJNetwork_GameData::Instance->PetATK() / petAtk;
    EXPECT_NEAR(Damage(raider) / r, ratio, 1e-9 * ratio);
    // Two pieces left: the button is disabled and a tap sends nothing.
    EXPECT_FALSE(rows.front()->m_Button_LevelUp->IsButtonEnabled());
    // Tap returns true on the disabled button as well, so the ledger's row count is what shows
    // that no request was recorded.
    const int64_t sent = LedgerRows("pet_levelup");
    ASSERT_TRUE(Tap(row + "/Button_LevelUp"));
    EXPECT_EQ(LedgerRows("pet_levelup"), sent);
    EXPECT_TRUE(m_notices.empty()) << m_notices.front();
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(DollsServerTest, NormalForcedAndByPigEvolutionsAndAPowerUpByTapsAsTheDatabaseRecords) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // Written straight into the database, so the mirror knows nothing of it until getgamedata is
    // requested again.
    Query("UPDATE accounts SET gem = 5000");
    Request(&QJNetwork::AddSendPacket_getgamedata);
    ASSERT_EQ(QJNetwork_GameData::Instance->gem(), 5000u);
    ASSERT_TRUE(Tap("UI_ToyView/Window/Tabs/Button_EvolveMode"));
    const std::string evolve = "UI_ToyView/Window/EvolveMenu/ToyEvolution/Button_DoEvolve";
    const auto dollId = [&](uint64_t uid) {
        return Query("SELECT doll_id FROM dolls WHERE uid = " + std::to_string(static_cast<int64_t>(uid)));
    };
    const auto gone = [&](uint64_t uid) {
        return Query("SELECT COUNT(*) FROM dolls WHERE uid = " + std::to_string(static_cast<int64_t>(uid))) ==
               0;
    };
    // On the evolve tab the balloon's equip button chooses the host and its evolve button the
    // material. The host goes first, as whether a doll is offered as material depends on it. The
    // lambda returns void because the ASSERT macros need that.
    const auto evolveWith = [&](uint64_t host, uint64_t material) {
        ASSERT_TRUE(Tap(CellOf(host)));
        ASSERT_TRUE(Tap(kBalloon + "Button_equip"));
        ASSERT_TRUE(Tap(CellOf(material)));
        ASSERT_TRUE(Tap(kBalloon + "Button_evolve"));
        ASSERT_TRUE(Tap(evolve));
    };
    // Normal: the worn pig doll with an unworn one of its kind.
    const uint64_t worn = Equip().FindSlots(1)->at(0)->ID();
    const uint64_t twin = Unworn(111);
    int64_t gems = Query("SELECT gem FROM accounts");
    ASSERT_NO_FATAL_FAILURE(evolveWith(worn, twin));
    EXPECT_EQ(dollId(worn), 112);
    EXPECT_TRUE(gone(twin));
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems - 100);
    EXPECT_EQ(Equip().FindDoll(worn)->DollID(), 112u);
    // Forced: a pig doll with the stage's rabbit.
    const uint64_t pig = Unworn(111), rabbit = Unworn(121);
    // Read again because each payment moves the baseline: 5000 less 100 is 4900 here, and 4600 is
    // left after the forced evolution.
    gems = Query("SELECT gem FROM accounts");
    ASSERT_NO_FATAL_FAILURE(evolveWith(pig, rabbit));
    EXPECT_EQ(dollId(pig), 112);
    EXPECT_TRUE(gone(rabbit));
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems - 300);
    // By pig: a kkuri doll as the material.
    const uint64_t second = Unworn(211), kkuri = Unworn(10006);
    ASSERT_NO_FATAL_FAILURE(evolveWith(second, kkuri));
    EXPECT_EQ(dollId(second), 212);
    EXPECT_TRUE(gone(kkuri));
    // A power-up of the grade-5 doll with one pig doll.
    const uint64_t top = Unworn(145), pinky = Unworn(10001);
    // No material is tapped: a grade-5 host puts the tab in power-up mode, which chooses the pig
    // dolls itself. The first unworn one is expected to go.
    ASSERT_TRUE(Tap(CellOf(top)));
    ASSERT_TRUE(Tap(kBalloon + "Button_equip"));
    ASSERT_TRUE(Tap(evolve));
    EXPECT_EQ(Query("SELECT power FROM dolls WHERE uid = " + std::to_string(top)), 1);
    EXPECT_TRUE(gone(pinky));
    EXPECT_EQ(Equip().FindDoll(top)->Power(), 1u);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    EXPECT_EQ(static_cast<int64_t>(Equip().ListDolls().size()), Query("SELECT COUNT(*) FROM dolls"));
    EXPECT_TRUE(m_notices.empty()) << m_notices.front();
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

}  // namespace
