// Every command of the shared table is answered; the replies carry the keys (and JSON types) that
// the game's callers read, from a new player's state.

#include <sqlite3.h>

#include <sstream>

#include "ServerTest.h"
#include "network/QJNetwork_CommandTable.h"
#include "network/QJNetwork_Crypto.h"

namespace {

using T = QJNetwork_CommandTable;

// Adds nothing to ServerTest, which supplies the server, the client and the login helpers; it only
// gives the tests below their own suite name.
class CommandsTest : public ServerTest {};

// A request for a row built from its key types alone.
void buildKeys(const std::vector<T::cKey>& keys, bool bText, TestClient::Json& out) {
    // Adds to out without clearing it. There is no default case, so a key type beyond these four
    // would add no key and the request would go out incomplete.
    for (const T::cKey& k : keys) {
        switch (k.type) {
            case T::eKeyType::Integer:
                // With bText the value travels as text: an Integer key becomes "1" instead of 1, a
                // Number "1.5" instead of 1.5.
                out[k.strName] = bText ? TestClient::Json("1") : TestClient::Json(1);
                break;
            case T::eKeyType::Number:
                out[k.strName] = bText ? TestClient::Json("1.5") : TestClient::Json(1.5);
                break;
            case T::eKeyType::Boolean:
                // The text form has a capital T, unlike the JSON literal true.
                out[k.strName] = bText ? TestClient::Json("True") : TestClient::Json(true);
                break;
            case T::eKeyType::String:
                // bText makes no difference here, since a String key is text in both kinds of map.
                out[k.strName] = "1";
                break;
        }
    }
}

// Sends one request per form, with values made up from the key types alone. It therefore checks
// that the request's shape is accepted and answered, not that the command achieved anything in the
// game.
TEST_F(CommandsTest, EveryCommandOfTheTablePassesValidationAndIsAnswered) {
    StartServer();
    LoginNewGuest();
    int commands = 0;
    for (const T::cRow& row : T::Rows()) {
        // Logins are not sent as commands; LoginNewGuest() has already made one.
        if (row.path == T::ePath::Login) continue;
        for (const T::cForm& form : row.listForms) {
            Json before = Json::object();
            Json after = Json::object();
            // Only TextToText rows get their values as text; every other map kind gets native JSON
            // types.
            const bool text = row.mapKind == T::eMapKind::TextToText;
            buildKeys(form.listBefore, text, before);
            buildKeys(form.listAfter, text, after);
            auto r = client->Send(form.strCommand, before, after);
            EXPECT_TRUE(r.IsOk()) << form.strCommand << ": " << r.strBody;
            ++commands;
        }
    }
    // Keeps the test from passing on an empty or badly shortened table, where the loop would check
    // little or nothing. It is a lower bound, so new forms need no change here.
    EXPECT_GE(commands, 66);
    // Looks at the whole log, so a mismatch that was logged while the command was still answered
    // fails the test too.
    EXPECT_EQ(server.Log().find("request does not match"), std::string::npos) << server.Log();
}

// One request and the reply keys it must bring. In expected, "totalGem:i" asks for a key totalGem
// holding an integer; the type is a single letter after the colon, and the reader below relies on
// that.
struct cCase {
    const char* command;
    const char* keys;          // JSON of the own keys
    const char* expected;      // "key:type" separated by blanks; types i b s a o
    // The default lets a row leave this out when the command has no keys after "s".
    const char* after = "{}";  // keys after "s"
};

// A new guest's session in the order a player would go.
const cCase kCases[] = {
    {"getgamedata", "{}", "gamedata:o costumes:a blessofpigitems:a"},
    {"getpointdata", "{}", "result:b pointData:o"},
    {"getparalleldata", "{}",
     "result:b startDS:i sweepStageBefore:i mondayLastClearStageID_minus:i specialtime:a invaderreward:a "
     "invaderrewardDS:a dollevolutionprice:o parallelData:o eventlist:a"},
    {"getequipdata2", "{}", "result:b slot_3_price:i slot_4_price:i slot_5_price:i dolls:a equip:o"},
    {"getraiddata", "{}", "result:b raidData:o"},
    {"getraidrewardlist", "{}", "reward:a doll_damage:a"},
    {"pet_getlist", "{}", "petdata:o petlevelup:o"},
    {"req_notice", "{}", "mygrade:i eventlist:a ads:a newMail:b exists:b text:s type:i",
     R"({"checkMailBox":true,"store_version":2})"},
    {"req_popupnotice", "{}", "result:a"},
    {"buy_costume", R"({"costumeid":12})", "success:b totalGem:i"},
    {"buy_gop_lvup", R"({"gopid":10101})", "success:b newlevel:i totalGem:i"},
    {"buy_exchangegemto", R"({"store_version":2,"storeid":11})", "success:b totalGem:i"},
    // The gem row waits on advert slot 1, the gold row on slot 2: each reply names its own slot.
    {"view_ads", R"({"storeid":2,"viewsuccess":true,"adstype":0,"pos":"1:2"})",
     "success:b addedGem:i addedGemBonus:i ads1_remainseconds:i totalGem:i"},
    {"view_ads", R"({"storeid":1,"viewsuccess":false,"adstype":-1,"pos":"1:2"})",
     "success:b addedGem:i ads2_remainseconds:i totalGem:i"},
    {"attendance", "{}", "success:b attendanceCount:i now:s totalGem:i totalPignose:i earnPointData:o"},
    {"achievement", R"({"achievementid":1})", "success:b addedGem:i totalGem:i"},
    {"achievement", R"({"achievementid":1})", "success:b errcode:i totalGem:i"},
    {"req_mailbox", R"({"store_version":2})", "maillist:a checklist:a"},
    {"read_mailbox", R"({"store_version":2,"mailid":1})",
     "result:i addedGem:i totalGem:i totalPignose:i maillist:a checklist:a"},
    {"dailymission", R"({"dailymissionid":1})", "success:b addedGem:i totalGem:i"},
    {"buy_blessofpig", R"({"bopid":1})", "success:b totalPignose:i"},
    {"glorylvup", R"({"gloryid":1,"level":1,"pignose":110,"ds":0})",
     "result:b failcode:i totalGem:i totalPignose:i"},
    {"usecoupon", R"({"code":"WELCOME"})", "success:b addedGem:i addedPignose:i totalGem:i totalPignose:i"},
    {"usecoupon", R"({"code":"WELCOME"})", "success:b failcode:i totalGem:i totalPignose:i"},
    {"earnpoint", R"({"pointtype":"pigclick"})", "result:b earnPointData:o"},
    {"usecrystal", "{}", "result:b crystal:o earnPointData:o"},
    {"getpointshoplist", R"({"previd":0})", "result:b pointshop:o"},
    {"getrank", R"({"ranktype":"highstage","page":0})", "rankList:a myrank:i now_servertime:s"},
    {"startparalleldevildom", R"({"stageid":1,"ds":0,"partychanged":"0","characterdata":""})",
     "result:b started_checkid:i crystal:o totalGem:i parallelData:o earnPointData:o"},
    {"raidbig_getlist", "{}", "result:a"},
    {"raidsmall_getlist", R"({"pos":"1:2","time":"0"})", "result:a cmpd:i"},
    // Nothing discovered yet: no raid of one's own to open.
    {"raidsmall_attack", R"({"raid_id":0,"costume_data":"","pos":"1:2"})", "success:b errcode:i"},
    {"pigshop2_getitemlist", "{}", "refresh_ds:i item:a"},
    {"pigshop2_getshoplist", "{}", "success:b shoplist:a"},
    {"pigshop2_play", R"({"shopid":11,"playcount":2,"pigcoin":20})", "success:b result:o"},
    {"pigshop2_changecoin", R"({"raidtoken":10})",
     "success:b addedPigcoin:i totalPigcoin:i totalRaidtoken:i"},
    {"timeslipnew", R"({"type":0,"DungeonStage":3,"DungeonDistTarget":100,"pos":"1:2","savedata":"{}"})",
     "success:b earnPointData:o totalGem:i totalSTTicket:i totalUTTicket:i piglandcount:i crackpiece_lv:i "
     "crackpiece_today:i crackpiece_max_perday:i"},
};

// 'i' is strict: a reply of 1.5 or 1.0 is a floating-point number and fails. A letter outside the
// five gives false, so a typing error in the table shows up as a failed check rather than passing
// unnoticed.
bool hasType(const TestClient::Json& v, char t) {
    switch (t) {
        case 'i':
            return v.is_number_integer();
        case 'b':
            return v.is_boolean();
        case 's':
            return v.is_string();
        case 'a':
            return v.is_array();
        case 'o':
            return v.is_object();
    }
    return false;
}

// All rows run in order in one session of one guest, so earlier rows set the state for later ones.
// The second achievement 1 expects errcode and the second WELCOME coupon expects failcode, because
// the row before has used them up. Moving or inserting a row can change what its neighbours get.
TEST_F(CommandsTest, RepliesCarryTheKeysTheirCallersRead) {
    StartServer();
    LoginNewGuest();
    for (const cCase& c : kCases) {
        const Json payload = Ok(c.command, Json::parse(c.keys), Json::parse(c.after));
        std::istringstream in(c.expected);
        std::string item;
        while (in >> item) {
            // Cuts the colon and the type letter: "pointData:o" gives the key pointData, and
            // item.back() below gives 'o'.
            const std::string key = item.substr(0, item.size() - 2);
            // Stops the test at a lacking key, because indexing a const Json with a key it does
            // not have is undefined. Keys the reply carries beyond the expected ones are not
            // reported.
            ASSERT_TRUE(payload.contains(key)) << c.command << " lacks " << key << ": " << payload.dump();
            // A wrong type does not stop the test, so one run lists every mismatch up to the first
            // lacking key.
            EXPECT_TRUE(hasType(payload[key], item.back()))
                << c.command << " " << item << ": " << payload.dump();
        }
    }
}

TEST_F(CommandsTest, StartingStateIsMeaningful) {
    StartServer();
    LoginNewGuest();
    const Json g = Ok("getgamedata")["gamedata"];
    EXPECT_GT(g["gem"].get<int64_t>(), 0);
    EXPECT_TRUE(g["canAttendance"].get<bool>());
    // The server's time must end in the UTC mark of ISO 8601.
    EXPECT_EQ(g["now"].get<std::string>().back(), 'Z');
    const Json equip = Ok("getequipdata2");
    // Must hold before the first element is read below.
    ASSERT_FALSE(equip["dolls"].empty());
    // Unique doll ids above 2^32, and "c_" before "d_" for every character.
    const std::string first = equip["dolls"][0];
    // A doll is listed as its unique id, table id and power joined by "_", so the part before the
    // first "_" is the unique id. The bound is 2^32: an id of 4294967297 passes, while one that
    // fits in 32 bits fails.
    EXPECT_GT(std::stoull(first.substr(0, first.find('_'))), 4294967296ull);
    // Holds the character of the latest "c_" key. The order c_1, d_1, c_9, d_9 passes; c_1, c_9,
    // d_1 fails because lastC is "9" by then. The check needs a Json type that iterates in the
    // reply's order, as sorted keys would put every "c_" first.
    std::string lastC;
    for (auto it = equip["equip"].begin(); it != equip["equip"].end(); ++it) {
        if (it.key().rfind("c_", 0) == 0) lastC = it.key().substr(2);
        if (it.key().rfind("d_", 0) == 0) {
            EXPECT_EQ(it.key().substr(2), lastC);
        }
    }
    // The default of 0 turns a lacking key into a failed comparison instead of an exception.
    EXPECT_EQ(Ok("pet_getlist")["petdata"].value("lv_3001", 0), 1);
    EXPECT_TRUE(Ok("req_mailbox", {{"store_version", 2}})["maillist"].size() >= 1);
}

TEST_F(CommandsTest, ValidationSwitchRefusesWrongKeyOrderTypesAndMapKind) {
    StartServer();
    LoginNewGuest();
    const char* bad[] = {
        R"({"command":"buy_costume","IV":"@IV","costumeid":12,"s":"@S"})",    // key after "IV"
        R"({"command":"buy_costume","costumeid":"12","IV":"@IV","s":"@S"})",  // text for an integer
        R"({"command":"getgamedata","IV":"@IV","s":"@S","extra":"1"})",       // a key the row lacks
        R"({"command":"earnpoint","pointtype":1,"IV":"@IV","s":"@S"})",       // number in a text map
        R"({"command":"no_such_command","IV":"@IV","s":"@S"})",
    };
    // Each text breaks one rule, and all of them must end in the same code, 1002.
    for (const char* text : bad) {
        auto r = client->SendRaw(text);
        EXPECT_EQ(r.nError, 1002) << text << ": " << r.strBody;
        // Any code but 5 makes the game log in again.
        ASSERT_TRUE(client->Login().IsOk());
    }
    // Prices the client sends are checked against the server's own.
    const Json glory = Ok("glorylvup", {{"gloryid", 1}, {"level", 1}, {"pignose", 5}, {"ds", 0}});
    // A wrong price is no request error: Ok() still gets a reply, and the refusal is its result of
    // false. The command table above sends the same glory level with the right price, 110.
    EXPECT_FALSE(glory["result"].get<bool>());
    const Json slot = Ok("buyequipslot", {{"characterid", 1}, {"ds", 1}});
    EXPECT_FALSE(slot["result"].get<bool>());
    const std::string log = server.Log();
    // The log must name the command, the key, the value sent and the server's own price, so a
    // changed price or wording has to be changed here as well.
    EXPECT_NE(log.find("validation: glorylvup: \"pignose\" is 5, the price is 110"), std::string::npos)
        << log;
    EXPECT_NE(log.find("validation: buyequipslot: \"ds\" is 1, the price is 100"), std::string::npos) << log;
}

}  // namespace

namespace {

TEST_F(CommandsTest, BrokenRequestsGetAnErrorAndTheServerGoesOn) {
    StartServer({"--validate", "log"});
    LoginNewGuest();
    const std::string s = client->Session();
    // A raw form post and the error code it must get.
    struct cBroken {
        const char* path;
        std::vector<std::pair<std::string, std::string>> form;
        int code;
    };
    const std::vector<cBroken> broken = {
        {"/command", {}, 10},
        {"/command", {{"v", "1.0.0"}}, 1000},
        {"/command", {{"s", s}, {"z", "not base64!"}, {"v", "1.0.0"}}, 1001},
        {"/command", {{"s", s}, {"z", "QUJD"}, {"v", "1.0.0"}}, 1001},
        {"/loginnew", {{"data", "QUJD"}, {"v", "1.0.0"}}, 1001},
        {"/floginnew", {{"v", "1.0.0"}}, 1001},
        {"/cl", {{"cl", "%%%"}}, 1001},
    };
    // Post() sends the path and fields as listed, which allows forms with fields left out or
    // unreadable. All of them go to the same server process, so one that brought it down would
    // make the next ones fail.
    for (const cBroken& b : broken) {
        auto r = client->Post(b.path, b.form);
        EXPECT_EQ(r.nError, b.code) << b.path << ": " << r.strBody;
    }
    // Nesting far deeper than any request: refused unparsed.
    std::string deep = R"({"command":"getgamedata","IV":"@IV","s":"@S","x":)" + std::string(100000, '[') +
                       std::string(100000, ']') + "}";
    // The brackets are balanced, so depth alone is what is wrong with this text.
    EXPECT_EQ(client->SendRaw(deep).nError, 1001);
    ASSERT_TRUE(client->Login().IsOk());
    // This nesting sits inside a string value, so the request itself is shallow and is accepted.
    // The save is turned down in the reply's "data" instead of by an error code.
    const std::string deepSave = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_EQ(Ok("savegame", {}, {{"savedata", deepSave}, {"forcesave", "0"}, {"offlinemode", "0"}})["data"],
              "refused");
    // The session and the server must both have survived the refused save.
    EXPECT_TRUE(client->Send("getgamedata").IsOk());
    // Texts from requests reach the log printable and short.
    client->SendRaw(R"({"command":"no\u0001such","IV":"@IV","s":"@S"})");
    EXPECT_EQ(server.Log().find('\x01'), std::string::npos);
}

}  // namespace

namespace {

TEST_F(CommandsTest, ClientLogsAreRecordedBeforeAndAfterTheLogin) {
    StartServer();
    const std::string text = "pc_  1, Error : something broke";
    // Sent before any login and without a session, so the server has no account to store with it.
    auto plain = client->Post(
        "/cl",
        {{"cl", QJNetwork_Crypto::ToBase64(reinterpret_cast<const uint8_t*>(text.data()), text.size())}});
    EXPECT_EQ(plain.nError, 0) << plain.strBody;
    LoginNewGuest();
    Ok("clientlog", {{"clientlog", "2, Error : again"}});
    sqlite3* db = nullptr;
    // Read-only, so the test cannot alter the database while the server is still running on it.
    ASSERT_EQ(sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The first column is 1 for a log without an account and 0 for one sent after the login.
    // Ordering by id keeps the rows in the order expected below. If the statement cannot be
    // prepared, st stays null, no rows are read and the size check fails.
    sqlite3_prepare_v2(db, "SELECT account IS NULL, text FROM client_logs ORDER BY id", -1, &st, nullptr);
    std::vector<std::pair<bool, std::string>> rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.emplace_back(sqlite3_column_int(st, 0) != 0,
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    // Must come before the close, since sqlite3_close() refuses while a statement is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Guards the two indexed reads below and also rules out a log stored twice.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::make_pair(true, text));
    EXPECT_EQ(rows[1], std::make_pair(false, std::string("2, Error : again")));
}

}  // namespace
