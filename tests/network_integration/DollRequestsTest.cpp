// The doll, pet, point and ranking requests as the doll screens send them (prices and materials
// from the doll actions on the mirror), answered by the strict server, applied to the mirror as
// the screens apply them, and checked against what the server stored.

#include <sqlite3.h>

#include <optional>

#include "LoopbackFixture.h"
#include "gamedata/QJDollActions.h"
#include "gamedata/QJPointShopList.h"
#include "gamedata/QJRankPages.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"

namespace {

using Dict = QJNetwork_Reply::Dict;
using R = QJNetwork_Reply;

// Turns the callback requests into plain calls that step the game until the answer is in, and
// reads the server's database to compare it with the mirror. The client's reply is not applied by
// Send; each test does that itself, as the screens would.
class DollRequestsTest : public LoopbackTest {
protected:
    // One request through the client's queue; its reply (null when it failed).
    Dict Send(const std::function<void(QJNetwork::CompleteDelegate_dict)>& send) {
        bool done = false;
        Dict out;
        send([&](bool ok, const Dict* d) {
            done = true;
            if (ok && d != nullptr) out = *d;
        });
        StepUntil([&] { return done; });
        EXPECT_TRUE(done);
        return out;
    }
    // For requests where only the arrival of the answer matters. Success is not looked at here, so
    // the checks after the call have to show the effect.
    void Wait(const std::function<void(QJNetwork::CompleteDelegate)>& send) {
        bool done = false;
        send([&](bool) { done = true; });
        StepUntil([&] { return done; });
    }
    QJNetwork_GameData& Mirror() { return *QJNetwork_GameData::Instance; }
    QJNetwork_GameDataEquip& Equip() { return *Mirror().EquipData(); }
    // The first unworn doll of a table id.
    uint64_t First(uint32_t id) {
        const auto dolls = Equip().FindUnequippedDollsByDollID(id);
        EXPECT_FALSE(dolls.empty()) << id;
        // EXPECT does not leave the function, so the empty list needs its own answer, 0, instead
        // of a read of its front.
        return dolls.empty() ? 0 : dolls.front()->ID();
    }
    // Gives the first column of the first row as text. A database that won't open, a bad
    // statement, no row and a NULL all give an empty string, so a comparison fails instead of the
    // test crashing.
    std::string Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // The text belongs to the statement, so it was copied into out before this. Finalizing
            // a null statement does nothing, and the close below is needed even after a failed
            // open.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
    // The screens' reading of a doll reply: a true "result", "totalGem" applied.
    bool Succeeded(const Dict& r) {
        // The total is applied before the result is read, so a refusal that carries one updates
        // the mirror too; a reply without it leaves the mirror's total alone.
        if (R::Has(r, "totalGem")) Mirror().SetTotalGem(r["totalGem"]);
        return R::GetBool(r, "result");
    }
};

// Each step asks the actions for price and materials, sends them, and then changes the mirror by
// hand from the reply. One wrong step shows at the end, where the gems and the number of dolls
// must agree on both sides.
TEST_F(DollRequestsTest, EveryDollActionOfTheScreensIsAcceptedByTheStrictServerAndStored) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest());
    MakePlayerState();
    Wait([&](auto d) { Net().AddSendPacket_getparalleldata(d); });
    Wait([&](auto d) { Net().AddSendPacket_getequipdata(d); });
    // The steps below use up these dolls by table id, so a different starting set would break them
    // further down.
    ASSERT_EQ(Equip().ListDolls().size(), 11u);
    const QJDollActions actions(Mirror());
    // Taken before the first paid request, as the base for the sum at the end.
    const uint64_t gems = Gems();

    // A third slot for the pig, then its own doll on it.
    const auto* pigSlots = Equip().FindSlots(QJDollActions::kPig);
    ASSERT_NE(pigSlots, nullptr);
    // The price depends on how many slots the pig has already, 2 at this point, so it is worked
    // out before the purchase.
    const uint64_t slotPrice = Equip().GetDedudavudoForAddSlot(static_cast<int>(pigSlots->size()));
    Dict r = Send([&](auto d) { Net().AddSendPacket_buyequipslot(d, QJDollActions::kPig, slotPrice); });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    Equip().ChangeEquipData(R::GetDict(r, "equip"));
    // The slots are looked up again, because pigSlots was fetched before ChangeEquipData.
    EXPECT_EQ(Equip().FindSlots(QJDollActions::kPig)->size(), 3u);
    const uint64_t pinky = First(10001);
    ASSERT_TRUE(actions.CanEquip(*Equip().FindDoll(pinky), QJDollActions::kPig));
    r = Send([&](auto d) { Net().AddSendPacket_equipdoll(d, QJDollActions::kPig, pinky); });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    Equip().ChangeEquipData(R::GetDict(r, "equipData"));
    EXPECT_DOUBLE_EQ(Equip().StoryPigtail(), 1.10);

    // Normal evolution of two 111s.
    const auto ones = Equip().FindUnequippedDollsByDollID(111);
    ASSERT_EQ(ones.size(), 2u);
    // Host and material are kept by id, so nothing after the deletion has to go through the
    // pointers in ones.
    const uint64_t host = ones[0]->ID();
    const uint64_t material = ones[1]->ID();
    const auto evolution = actions.EvolutionOf(*ones[0], ones[1]);
    ASSERT_EQ(evolution.nKind, 0);
    r = Send([&](auto d) { Net().AddSendPacket_evolvedoll(d, host, material, evolution.ulPrice); });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    // The reply names only the evolved doll; the material to delete is known from the request. The
    // host keeps its id and only its table id moves, from 111 to 112.
    Equip().DeleteDoll(material);
    Equip().EvolveDoll(host, R::GetUInt32(r, "evolvedDollId"));
    EXPECT_EQ(Equip().FindDoll(host)->DollID(), 112u);

    // Automatic evolution of 211 with its one kkuri doll.
    QJNetwork_GameDataDoll* autoHost = Equip().FindDoll(First(211));
    const auto plan = actions.KkuriAutoOf(*autoHost);
    ASSERT_TRUE(plan && plan->IsReady());
    r = Send([&](auto d) {
        Net().AddSendPacket_evolvedoll_kkuri(d, autoHost->ID(), plan->listChosen, plan->ulPrice,
                                             autoHost->TableData()->m_GRADE + 1);
    });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    // The plan may pick several dolls as material, and all of them leave the mirror as they do on
    // the server.
    for (uint64_t id : plan->listChosen)
        Equip().DeleteDoll(id);
    Equip().EvolveDoll(autoHost->ID(), R::GetUInt32(r, "evolvedDollId"));

    // A kkuri doll into the pinky family, then the power-up with the first unworn pig doll.
    const QJNetwork_GameDataDoll* kkuri = Equip().FindDoll(First(10006));
    const auto change = actions.ChangeOf(*kkuri);
    ASSERT_TRUE(change);
    const uint64_t kkuriId = kkuri->ID();
    r = Send([&](auto d) {
        Net().AddSendPacket_changedoll(d, kkuriId, change->uiFrom, change->uiTo, change->ulPrice);
    });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    // The change of family reuses EvolveDoll, since here too the doll keeps its id and gets a new
    // table id, 10006 to 10001. The query finds the row under the old id.
    Equip().EvolveDoll(kkuriId, R::GetUInt32(r, "newDollId"));
    EXPECT_EQ(Sql("SELECT doll_id FROM dolls WHERE uid = " + std::to_string(kkuriId)), "10001");
    QJNetwork_GameDataDoll* gold = Equip().FindDoll(First(145));
    const auto power = actions.PowerUpOf(*gold);
    ASSERT_TRUE(power && power->IsReady());
    // The request carries the power the doll will have, not the one it has: 0 is sent as 1, which
    // is what the stored "145/1" confirms below.
    r = Send([&](auto d) {
        Net().AddSendPacket_powerupdoll(d, gold->ID(), power->listChosen, power->ulPrice, gold->Power() + 1);
    });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    for (uint64_t id : power->listChosen)
        Equip().DeleteDoll(id);
    Equip().PowerUpDoll(gold->ID());

    // Several at once: the 121 and the last kkuri doll.
    const std::vector<uint64_t> sale = {First(121), First(10006)};
    // Worked out while the dolls are still in the mirror, because it is given only their ids.
    const uint64_t pay = actions.MultiSellCost(sale);
    r = Send([&](auto d) { Net().AddSendPacket_selldoll_multi(d, sale, pay); });
    ASSERT_TRUE(Succeeded(r)) << r.dump();
    for (uint64_t id : sale)
        Equip().DeleteDoll(id);

    // A pet level.
    r = Send([&](auto d) { Net().AddSendPacket_pet_levelup(d, 3001); });
    // This reply is judged by its petdata and not by "result", so Succeeded is not used and the
    // gem total is applied by hand.
    ASSERT_TRUE(R::Has(r, "petdata")) << r.dump();
    Mirror().SetTotalGem(r["totalGem"]);

    // Every price sent above plus 100 for the pet level, whose request carries no price. The sale
    // is kept apart in pay, since it adds gems.
    const uint64_t spent =
        slotPrice + evolution.ulPrice + plan->ulPrice + change->ulPrice + power->ulPrice + 100;
    EXPECT_EQ(Gems(), gems - spent + pay);
    EXPECT_EQ(Mirror().gem(), gems - spent + pay);
    // The mirror and the server hold the same dolls.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM dolls"), std::to_string(Equip().ListDolls().size()));
    EXPECT_EQ(Sql("SELECT doll_id || '/' || power FROM dolls WHERE uid = " + std::to_string(gold->ID())),
              "145/1");
    EXPECT_EQ(Sql("SELECT wearer FROM dolls WHERE uid = " + std::to_string(pinky)), "1101");
    // One search of the log covers all the requests of the test, those sent through Wait included.
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(DollRequestsTest, PointsBuyInTheShopAndBothRankingsFillTheirPages) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest());
    MakePlayerState();
    Wait([&](auto d) { Net().AddSendPacket_getpointdata(d); });
    // Each click is worth 10 points, so 12 of them give the 120 expected below, which the purchase
    // then draws on.
    for (int i = 0; i < 12; ++i)
        Wait([&](auto d) { Net().AddSendPacket_earnpoint(d, "pigclick"); });
    EXPECT_EQ(Mirror().rireruravTravelPointToday(), 120u);

    QJPointShopList list(ZBDateTime::Now());
    Dict r = Send([&](auto d) { Net().AddSendPacket_getpointshoplist(d, list.ListID()); });
    list.OnListReply(r, true, ZBDateTime::Now());
    // The offer is read by index right after this, so a short list has to end the test.
    ASSERT_GE(list.Offers().size(), 3u);
    const QJPointShopList::cOffer offer = list.Offers()[0];
    ASSERT_TRUE(offer.CanBuy(Mirror().rireruravTravelPoint())) << offer.ulPoint;
    const uint64_t gems = Gems();
    r = Send([&](auto d) { Net().AddSendPacket_usepoint(d, list.ListID(), offer.uiID); });
    ASSERT_TRUE(R::GetBool(r, "result")) << r.dump();
    // EarnPoint takes the point state from the reply, so it serves a purchase as well: the total
    // goes down from 120 by the price of the offer.
    Mirror().EarnPoint(&R::GetDict(r, "pointData"));
    EXPECT_EQ(Mirror().rireruravTravelPoint(), 120u - offer.ulPoint);
    EXPECT_EQ(Gems(), gems + offer.ulAmount);

    for (const char* type : {"invader", "highstage"}) {
        // Each ranking gets its own pages, so a page filled for the first type can't pass for one
        // of the second.
        QJRankPages pages;
        for (int page : {0, 9}) {
            r = Send([&](auto d) { Net().AddSendPacket_getrank(d, type, page); });
            ASSERT_TRUE(pages.Fill(page, r)) << r.dump();
            ASSERT_NE(pages.Page(page), nullptr);
            for (const auto& u : pages.Page(page)->aUserRank)
                EXPECT_TRUE(u.has_value()) << type << " page " << page;
            EXPECT_TRUE(pages.IsFresh(page, Mirror().ServerNow())) << type;
        }
        // This reads the reply of the last page asked for; a new guest has no place in either
        // ranking.
        EXPECT_EQ(R::GetInt64(r, "myrank"), -1) << "no score yet";
    }
    r = Send([&](auto d) { Net().AddSendPacket_getinvaderreward(d); });
    // The default is true, so a reply without "result" fails this check instead of passing as a
    // refusal.
    EXPECT_FALSE(R::GetBool(r, "result", true)) << "no week has ended";
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

}  // namespace
