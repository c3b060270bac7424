// One golden table over all 66 commands: each request's plaintext as the client builds it (read
// back by the scripted server through the session cipher), compared with the expected text and
// checked by the validator the local server runs.
#include <functional>
#include <set>

#include "NetFixture.h"
#include "engine/render/Device.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_CommandTable.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

// One row of the table: a command's number, a call that queues it with fixed arguments, and the
// exact text the server must read back. Rows may share a number when a command has more than one
// form, as 15, 51 and 61 do; each is sent and compared on its own.
struct Golden {
    int number;
    // Takes the connection as an argument and captures nothing, because the rows are static and
    // outlive the connection of a single test.
    std::function<void(QJNetwork&)> send;
    // With "IV" and "s" as "<iv>" and "<s>", save texts as "<save>", the device model as "<device>".
    const char* expected;
};

// The rows look at the request alone, so their callbacks drop the answer. There are two shapes, as
// the sending methods take a callback with a flag and the reply or with a flag alone.
void noDict(bool, const Dict*) {}
void noFlag(bool) {}

// The expected texts are compared character by character, so key order counts as well as the
// values. Most commands end in "IV" and "s", while req_notice, savegame and loadgame put further
// keys after them. The command text can differ from the method's name: AddSendPacket_selldoll
// sends "selldoll_2", getequipdata sends "getequipdata2", and the pigshop methods send "pigshop2_"
// names. A change to a key, its place or a name has to be made here and in the sending method
// together.
const std::vector<Golden>& goldens() {
    // Several arguments sit on an edge. The doll ids 18446744073709551615 (2^64 - 1) and
    // 4294967296 (2^32) must come out as whole unsigned numbers; cut to 32 bits, the second would
    // turn into 0. read_mailbox_daily appears twice under 15, since an empty target makes it send
    // plain read_mailbox, with "mailid" in place of "checkid". raidsmall_getlist sends its time as
    // a string, 12.5 as "12.5" and 0.0 as "0" without a decimal point.
    static const std::vector<Golden> kRows = {
        {2, [](QJNetwork& n) { n.AddSendPacket_checksession(noFlag); },
         R"({"command":"checksession","pos":"540:960.5","IV":"<iv>","s":"<s>"})"},
        {3, [](QJNetwork& n) { n.AddSendPacket_getgamedata(noFlag); },
         R"({"command":"getgamedata","IV":"<iv>","s":"<s>"})"},
        {5, [](QJNetwork& n) { n.AddSendPacket_buy_costume(noDict, 105); },
         R"({"command":"buy_costume","costumeid":105,"IV":"<iv>","s":"<s>"})"},
        {6, [](QJNetwork& n) { n.AddSendPacket_buy_goplvup(noDict, 10103); },
         R"({"command":"buy_gop_lvup","gopid":10103,"IV":"<iv>","s":"<s>"})"},
        {7, [](QJNetwork& n) { n.AddSendPacket_buy_exchangegemto(noDict, 7); },
         R"({"command":"buy_exchangegemto","store_version":2,"storeid":7,"IV":"<iv>","s":"<s>"})"},
        {8, [](QJNetwork& n) { n.AddSendPacket_view_ads(noDict, 3, false, -1); },
         R"({"command":"view_ads","storeid":3,"viewsuccess":false,"adstype":-1,"pos":"540:960.5","IV":"<iv>","s":"<s>"})"},
        {9, [](QJNetwork& n) { n.AddSendPacket_attendance(noDict); },
         R"({"command":"attendance","IV":"<iv>","s":"<s>"})"},
        {10, [](QJNetwork& n) { n.AddSendPacket_achievement(noDict, 1001); },
         R"({"command":"achievement","achievementid":1001,"IV":"<iv>","s":"<s>"})"},
        {11, [](QJNetwork& n) { n.AddSendPacket_storybook(noDict, 4, 1); },
         R"({"command":"storybook","storybookid":4,"share":1,"IV":"<iv>","s":"<s>"})"},
        {12, [](QJNetwork& n) { n.AddSendPacket_sealbook(noDict, 5, 0); },
         R"({"command":"sealbook","sealbookid":5,"share":0,"IV":"<iv>","s":"<s>"})"},
        {13, [](QJNetwork& n) { n.AddSendPacket_req_notice(noDict); },
         R"({"command":"req_notice","IV":"<iv>","s":"<s>","checkMailBox":true,"store_version":2})"},
        {14, [](QJNetwork& n) { n.AddSendPacket_req_mailbox(noDict); },
         R"({"command":"req_mailbox","store_version":2,"IV":"<iv>","s":"<s>"})"},
        {15, [](QJNetwork& n) { n.AddSendPacket_read_mailbox(noDict, 77); },
         R"({"command":"read_mailbox","store_version":2,"mailid":77,"IV":"<iv>","s":"<s>"})"},
        {15, [](QJNetwork& n) { n.AddSendPacket_read_mailbox_daily(noDict, 78, "dailybuff"); },
         R"({"command":"read_mailbox_daily","store_version":2,"checkid":78,"target":"dailybuff","IV":"<iv>","s":"<s>"})"},
        {15, [](QJNetwork& n) { n.AddSendPacket_read_mailbox_daily(noDict, 79, ""); },
         R"({"command":"read_mailbox","store_version":2,"mailid":79,"IV":"<iv>","s":"<s>"})"},
        {16, [](QJNetwork& n) { n.AddSendPacket_timeslip_new(noDict, 1); },
         R"({"command":"timeslipnew","type":1,"DungeonStage":1,"DungeonDistTarget":0,"pos":"540:960.5","savedata":"<save>","IV":"<iv>","s":"<s>"})"},
        {17, [](QJNetwork& n) { n.AddSendPacket_achievement_daily(noDict, 3); },
         R"({"command":"dailymission","dailymissionid":3,"IV":"<iv>","s":"<s>"})"},
        {19, [](QJNetwork& n) { n.AddSendPacket_view_ads3(nullptr, true, 1); },
         R"({"command":"view_ads3","viewsuccess":true,"adstype":1,"IV":"<iv>","s":"<s>"})"},
        {20, [](QJNetwork& n) { n.AddSendPacket_getpointdata(noFlag); },
         R"({"command":"getpointdata","IV":"<iv>","s":"<s>"})"},
        {21, [](QJNetwork& n) { n.AddSendPacket_makenewpointdata(noDict, "ぶた"); },
         R"({"command":"makenewpointdata","nickname":"ぶた","IV":"<iv>","s":"<s>"})"},
        {22, [](QJNetwork& n) { n.AddSendPacket_earnpoint(noFlag, "pigclick"); },
         R"({"command":"earnpoint","pointtype":"pigclick","IV":"<iv>","s":"<s>"})"},
        {23, [](QJNetwork& n) { n.AddSendPacket_usecrystal(noDict); },
         R"({"command":"usecrystal","IV":"<iv>","s":"<s>"})"},
        {24, [](QJNetwork& n) { n.AddSendPacket_getpointshoplist(noDict, 12); },
         R"({"command":"getpointshoplist","previd":12,"IV":"<iv>","s":"<s>"})"},
        {25, [](QJNetwork& n) { n.AddSendPacket_usepoint(noDict, 12, 3); },
         R"({"command":"usepoint","pointshoplistid":12,"id":3,"IV":"<iv>","s":"<s>"})"},
        {26, [](QJNetwork& n) { n.AddSendPacket_buy_blessofpig(noDict, 40); },
         R"({"command":"buy_blessofpig","bopid":40,"IV":"<iv>","s":"<s>"})"},
        {27, [](QJNetwork& n) { n.AddSendPacket_getrank(noDict, "invader", 9); },
         R"({"command":"getrank","ranktype":"invader","page":9,"IV":"<iv>","s":"<s>"})"},
        {28, [](QJNetwork& n) { n.AddSendPacket_getparalleldata(noFlag); },
         R"({"command":"getparalleldata","IV":"<iv>","s":"<s>"})"},
        {29, [](QJNetwork& n) { n.AddSendPacket_startparalleldevildom(noDict, 10003, 0, "0", "c1"); },
         R"({"command":"startparalleldevildom","stageid":10003,"ds":0,"partychanged":"0","characterdata":"c1","IV":"<iv>","s":"<s>"})"},
        {30,
         [](QJNetwork& n) {
             // The check id is above 2^32, so a 32-bit cut would show as 705032704. The play time
             // is a float, and 12.5 has an exact binary form; a value such as 0.1 could print with
             // extra digits once widened to double.
             n.AddSendPacket_finishparalleldevildom(noDict, 10003, 5000000000ull, 0, 12.5f, "c2");
         },
         R"({"command":"finishparalleldevildom","stageid":10003,"startedcheckid":5000000000,"success":0,"playtime":12.5,"characterdata":"c2","IV":"<iv>","s":"<s>"})"},
        {31, [](QJNetwork& n) { n.AddSendPacket_getequipdata(noFlag); },
         R"({"command":"getequipdata2","IV":"<iv>","s":"<s>"})"},
        {32, [](QJNetwork& n) { n.AddSendPacket_buyequipslot(noDict, 2, 300); },
         R"({"command":"buyequipslot","characterid":2,"ds":300,"IV":"<iv>","s":"<s>"})"},
        {33, [](QJNetwork& n) { n.AddSendPacket_equipdoll(noDict, 2, 18446744073709551615ull); },
         R"({"command":"equipdoll","characterid":2,"doll":18446744073709551615,"IV":"<iv>","s":"<s>"})"},
        {34, [](QJNetwork& n) { n.AddSendPacket_unequipdoll(noDict, 2, 4294967296ull); },
         R"({"command":"unequipdoll","characterid":2,"doll":4294967296,"IV":"<iv>","s":"<s>"})"},
        {35, [](QJNetwork& n) { n.AddSendPacket_selldoll(noDict, 9); },
         R"({"command":"selldoll_2","doll":9,"IV":"<iv>","s":"<s>"})"},
        {36, [](QJNetwork& n) { n.AddSendPacket_getinvaderreward(noDict); },
         R"({"command":"getinvaderreward","IV":"<iv>","s":"<s>"})"},
        {37, [](QJNetwork& n) { n.AddSendPacket_evolvedoll(noDict, 1, 2, 50); },
         R"({"command":"evolvedoll","doll_host":1,"doll_material":2,"ds":50,"IV":"<iv>","s":"<s>"})"},
        {38, [](QJNetwork& n) { n.AddSendPacket_changepartyparalleldevildom(noDict, "1 2 3"); },
         R"({"command":"changepartyparalleldevildom","partychanged":"1 2 3","IV":"<iv>","s":"<s>"})"},
        {39, [](QJNetwork& n) { n.AddSendPacket_sweepparalleldevildom(noDict, 7, 30, "1 2 3", "c"); },
         R"({"command":"sweepparalleldevildom","stageid":7,"ds":30,"partychanged":"1 2 3","characterdata":"c","IV":"<iv>","s":"<s>"})"},
        {40, [](QJNetwork& n) { n.AddSendPacket_powerupdoll(noDict, 1, {11}, 10, 2); },
         R"({"command":"powerupdoll","doll_host":1,"doll_materials":"11","ds":10,"power":2,"IV":"<iv>","s":"<s>"})"},
        {41, [](QJNetwork& n) { n.AddSendPacket_glorylvup(noDict, 3, 8, 6000000000ull, 20); },
         R"({"command":"glorylvup","gloryid":3,"level":8,"pignose":6000000000,"ds":20,"IV":"<iv>","s":"<s>"})"},
        {42, [](QJNetwork& n) { n.AddSendPacket_changedoll(noDict, 5, 1001, 1006, 100); },
         R"({"command":"changedoll","doll":5,"doll_id_from":1001,"doll_id_to":1006,"ds":100,"IV":"<iv>","s":"<s>"})"},
        {43, [](QJNetwork& n) { n.AddSendPacket_connectaccount(noDict, eLoginType::GooglePlayGame); },
         R"({"command":"connectaccount","aT":"android","aI":"g-123","emailID":"none","IV":"<iv>","s":"<s>"})"},
        {44, [](QJNetwork& n) { n.AddSendPacket_usecoupon(noDict, "ABC-123"); },
         R"({"command":"usecoupon","code":"ABC-123","IV":"<iv>","s":"<s>"})"},
        {45, [](QJNetwork& n) { n.AddSendPacket_getraiddata(noFlag); },
         R"({"command":"getraiddata","IV":"<iv>","s":"<s>"})"},
        {46, [](QJNetwork& n) { n.AddSendPacket_getraidrewardlist(noFlag); },
         R"({"command":"getraidrewardlist","IV":"<iv>","s":"<s>"})"},
        {47, [](QJNetwork& n) { n.AddSendPacket_raidbig_getlist(noDict); },
         R"({"command":"raidbig_getlist","IV":"<iv>","s":"<s>"})"},
        {48, [](QJNetwork& n) { n.AddSendPacket_raidbig_getrank(noDict, 77); },
         R"({"command":"raidbig_getrank","raid_id":77,"page":0,"IV":"<iv>","s":"<s>"})"},
        {49, [](QJNetwork& n) { n.AddSendPacket_raidbig_attack(noDict, 77, "cos"); },
         R"({"command":"raidbig_attack","raid_id":77,"costume_data":"cos","IV":"<iv>","s":"<s>"})"},
        {50, [](QJNetwork& n) { n.AddSendPacket_raidbig_getreward(noDict, 77); },
         R"({"command":"raidbig_getreward","raid_id":77,"IV":"<iv>","s":"<s>"})"},
        {51, [](QJNetwork& n) { n.AddSendPacket_raidsmall_getlist(noDict, 12.5); },
         R"({"command":"raidsmall_getlist","pos":"540:960.5","time":"12.5","IV":"<iv>","s":"<s>"})"},
        {51, [](QJNetwork& n) { n.AddSendPacket_raidsmall_getlist(noDict, 0.0); },
         R"({"command":"raidsmall_getlist","pos":"540:960.5","time":"0","IV":"<iv>","s":"<s>"})"},
        {52, [](QJNetwork& n) { n.AddSendPacket_raidsmall_getrank(noDict, 78); },
         R"({"command":"raidsmall_getrank","raid_id":78,"page":0,"IV":"<iv>","s":"<s>"})"},
        {53, [](QJNetwork& n) { n.AddSendPacket_raidsmall_attack(noDict, 0, "cos"); },
         R"({"command":"raidsmall_attack","raid_id":0,"costume_data":"cos","pos":"540:960.5","IV":"<iv>","s":"<s>"})"},
        {54, [](QJNetwork& n) { n.AddSendPacket_raidsmall_getreward(noDict, 78); },
         R"({"command":"raidsmall_getreward","raid_id":78,"IV":"<iv>","s":"<s>"})"},
        {55, [](QJNetwork& n) { n.AddSendPacket_pigshop_getitemlist(noDict); },
         R"({"command":"pigshop2_getitemlist","IV":"<iv>","s":"<s>"})"},
        {56, [](QJNetwork& n) { n.AddSendPacket_pigshop_getshoplist(noDict); },
         R"({"command":"pigshop2_getshoplist","IV":"<iv>","s":"<s>"})"},
        {57, [](QJNetwork& n) { n.AddSendPacket_pigshop_forcerefresh(noDict, 2, 0); },
         R"({"command":"pigshop2_forcerefresh","shopid":2,"ds":0,"IV":"<iv>","s":"<s>"})"},
        {58, [](QJNetwork& n) { n.AddSendPacket_pigshop_play(noDict, 2, 10, 500); },
         R"({"command":"pigshop2_play","shopid":2,"playcount":10,"pigcoin":500,"IV":"<iv>","s":"<s>"})"},
        {59, [](QJNetwork& n) { n.AddSendPacket_req_popupnotice(noDict); },
         R"({"command":"req_popupnotice","IV":"<iv>","s":"<s>"})"},
        {60,
         [](QJNetwork& n) {
             // Three materials become one string joined with underscores, "11_12_13", and not a
             // JSON array. The powerupdoll row gives a single id, which stands without a separator
             // as "11".
             n.AddSendPacket_evolvedoll_kkuri(noDict, 1, {11, 12, 13}, 40, 3);
         },
         R"({"command":"evolvedoll_kkuri","doll_host":1,"doll_materials":"11_12_13","ds":40,"grade":3,"IV":"<iv>","s":"<s>"})"},
        {61, [](QJNetwork& n) { n.AddSendPacket_selldoll_multi(noDict, {}, 0); },
         R"({"command":"selldoll_multi","dolls":"","ds":0,"IV":"<iv>","s":"<s>"})"},
        {61,
         [](QJNetwork& n) {
             // The ids stay 64-bit while they are joined: 5000000000 and 7 give "5000000000_7".
             // The row before sends an empty list, which still has its "dolls" key, holding an
             // empty string.
             n.AddSendPacket_selldoll_multi(noDict, {5000000000ull, 7}, 70);
         },
         R"({"command":"selldoll_multi","dolls":"5000000000_7","ds":70,"IV":"<iv>","s":"<s>"})"},
        {62, [](QJNetwork& n) { n.AddSendPacket_macrocheck(nullptr, "start", "t", "r"); },
         R"({"command":"macrocheck","type":"start","title":"t","reason":"r","device":"<device>","IV":"<iv>","s":"<s>"})"},
        {63, [](QJNetwork& n) { n.AddSendPacket_pet_getlist(noFlag); },
         R"({"command":"pet_getlist","IV":"<iv>","s":"<s>"})"},
        {64, [](QJNetwork& n) { n.AddSendPacket_pet_levelup(noDict, 3); },
         R"({"command":"pet_levelup","petid":3,"IV":"<iv>","s":"<s>"})"},
        {65, [](QJNetwork& n) { n.AddSendPacket_pigshop_changecoin(noDict, 100); },
         R"({"command":"pigshop2_changecoin","raidtoken":100,"IV":"<iv>","s":"<s>"})"},
        {100, [](QJNetwork& n) { n.ImmediatelyAddSendPacket_savegame(noFlag, true, true); },
         R"({"command":"savegame","IV":"<iv>","s":"<s>","savedata":"<save>","forcesave":"1","offlinemode":"0"})"},
        {101, [](QJNetwork& n) { n.AddSendPacket_loadgame(noDict, 12); },
         R"({"command":"loadgame","IV":"<iv>","s":"<s>","lastsaveid":12})"},
        {999, [](QJNetwork& n) { n.AddSendPacket_clientlog("1, Error : boom, stackTrace : "); },
         R"({"command":"clientlog","clientlog":"1, Error : boom, stackTrace : ","IV":"<iv>","s":"<s>"})"},
    };
    return kRows;
}

}  // namespace

// Sends the rows one after another over a single session, so a request also depends on the IV
// chain left by the ones before it. For each row the order is: send, wait for the one post,
// validate the real text, put markers over the values that vary, then compare. The login is
// checked apart at the end, because it travels in two blocks of its own and not as a command.
TEST_F(NetTest, GoldenPlaintextOfEveryCommand) {
    MakePlayerState();
    // These hooks feed the connectaccount row, whose expected "aI" is the "g-123" that the second
    // one returns.
    m_hooks.on.GameService_IsAuthenticated = [] { return true; };
    m_hooks.on.GameService_UserID = [] { return std::string("g-123"); };
    // Gives client and server the same key, IV and session text without a login post, so the first
    // row can be read at once.
    LogInDirectly();

    // A set, since rows that share a number count once; it is held against the command table at
    // the end.
    std::set<int> covered;
    for (const Golden& g : goldens()) {
        const size_t before = Server().posts.size();
        g.send(Net());
        Drain();
        // Exactly one more post: none would mean that the command was not sent, and two that it
        // was resent or brought another with it. This stops the test, as the lines below would
        // otherwise read the wrong request.
        ASSERT_EQ(Server().posts.size(), before + 1) << g.number;
        Dict req = Server().posts.back().request;
        // The server leaves the request null when neither of its IVs deciphers it, so this tells a
        // broken key or IV chain apart from wrong contents.
        ASSERT_TRUE(req.is_object()) << g.number << ": the server could not read the request";
        std::string err;
        // Runs before the markers go in, so the validator sees the real IV, session and save text.
        EXPECT_TRUE(QJNetwork_CommandTable::ValidateRequest(req, err)) << g.number << ": " << err;
        // The command text that was sent has to lead back to the row's number through the table;
        // read_mailbox and read_mailbox_daily both lead to 15.
        EXPECT_EQ(QJNetwork_CommandTable::FindByCommand(req["command"].get<std::string>())->nNumber,
                  g.number);
        EXPECT_EQ(req["s"], "SessionText-1234567");
        // The IV is new in each request, so only its form can be checked: base64 of 16 bytes, the
        // AES block size.
        EXPECT_EQ(QJNetwork_Crypto::FromBase64(req["IV"].get<std::string>())->size(), 16u);
        // Assigning to a key that is present keeps its place in the object, so the markers do not
        // disturb the order compared below.
        req["IV"] = "<iv>";
        req["s"] = "<s>";
        // The save is JSON text inside a JSON string, so it is parsed a second time. It has only
        // to be an object; its contents are not compared.
        if (req.contains("savedata")) {
            EXPECT_TRUE(Dict::parse(req["savedata"].get<std::string>(), nullptr, false).is_object())
                << g.number;
            req["savedata"] = "<save>";
        }
        if (req.contains("device")) {
            // Checked before the marker goes in, which would otherwise hide a wrong model.
            EXPECT_EQ(req["device"], engine::Device::Model()) << g.number;
            req["device"] = "<device>";
        }
        // dump() without arguments writes compact text and leaves UTF-8 such as the nickname of
        // makenewpointdata unescaped, so the expected strings have to be written the same way.
        EXPECT_EQ(req.dump(), g.expected) << g.number;
        covered.insert(g.number);
    }

    // The login: the RSA block and the account block of an account creation.
    Net().AddSendPacket_flogin([](int) {}, "ぶた");
    // The login runs after the loop, since it gives the server a new key and IV in place of the
    // session the rows were sent on.
    Drain(5);
    ASSERT_FALSE(Server().posts.empty());
    const FakeServer::cPost& login = Server().posts.back();
    // This also ends in "loginnew", the ending by which the server knows that it has an RSA block
    // to open.
    EXPECT_TRUE(login.url.ends_with("floginnew"));
    std::string err;
    EXPECT_TRUE(QJNetwork_CommandTable::ValidateLoginBlock(login.request, err)) << err;
    EXPECT_EQ(login.request["aT"], "guest");
    EXPECT_EQ(login.request["aI"], "guest");  // no stored guest id yet
    EXPECT_EQ(login.request["p"], "pc");
    // The account block travels beside the first one in "data2", under the AES key that the RSA
    // block has just brought.
    EXPECT_TRUE(QJNetwork_CommandTable::ValidateAccountBlock(login.account, err)) << err;
    // The model is pasted in as it stands, so this text holds for a model name that needs no JSON
    // escaping, one without quotes or backslashes.
    EXPECT_EQ(login.account.dump(),
              R"({"nickname":"ぶた","description":")" + engine::Device::Model() + R"("})");
    // The login has number 1 in the command table but no row above.
    covered.insert(1);

    // Goes over the table and not over the rows, so a command added to the table without a golden
    // row fails here under its own number.
    for (const auto& row : QJNetwork_CommandTable::Rows())
        EXPECT_EQ(covered.count(row.nNumber), 1u) << row.nNumber;
}
