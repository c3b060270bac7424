// The command table itself and the validator the local server runs on every request.
#include <gtest/gtest.h>

#include <set>

#include "network/QJNetwork_CommandTable.h"

using Table = QJNetwork_CommandTable;

// Checks the table's own consistency first, then feeds the validators request texts and login and
// account blocks built by hand. Numbers and command texts must be unique, because a command is
// looked up by its text alone. The request cases pair accepted forms with near misses that mostly
// differ in one respect, so that a refusal points at the rule it broke. Key order counts as much
// as names and types in these checks.
TEST(CommandTable, SixtySixRowsWithUniqueNumbersAndCommands) {
    const auto& rows = Table::Rows();
    EXPECT_EQ(rows.size(), 66u);
    std::set<int> numbers;
    std::set<std::string> commands;
    for (const auto& r : rows) {
        EXPECT_TRUE(numbers.insert(r.nNumber).second) << r.nNumber;
        for (const auto& f : r.listForms) {
            // Login forms stay out of the uniqueness and lookup checks.
            if (r.path == Table::ePath::Login) continue;
            EXPECT_TRUE(commands.insert(f.strCommand).second) << f.strCommand;
            // Compares addresses, not contents: the lookup has to return the very row held by
            // Rows(), not a copy.
            EXPECT_EQ(Table::FindByCommand(f.strCommand), &r);
        }
    }
    // The numbering has gaps, so a row's number is not its index in the table.
    EXPECT_EQ(numbers.count(4), 0u);
    EXPECT_EQ(numbers.count(18), 0u);
    // Class names and command texts differ in places; only the command text is on the wire.
    EXPECT_EQ(Table::FindByCommand("getequipdata"), nullptr);
    EXPECT_EQ(Table::FindByCommand("getequipdata2")->nNumber, 31);
    EXPECT_EQ(Table::FindByCommand("read_mailbox_daily")->nNumber, 15);
    EXPECT_EQ(Table::FindByCommand("pigshop2_play")->nNumber, 58);
}

TEST(CommandTable, ValidatorRefusesEveryKindOfDeviation) {
    struct Case {
        const char* json;
        bool ok;
        const char* reason;  // part of the error text
    };
    // The place of "IV" and "s" depends on the command: they close most forms, but follow the
    // command directly in req_notice and savegame. The doll value is 2^64 - 1, which a signed
    // 64-bit check would refuse. A key left out in the middle is reported as the one expected at
    // that place, while one left out at the end is reported as missing.
    const Case cases[] = {
        {R"({"command":"attendance","IV":"x","s":"y"})", true, ""},
        {R"({"command":"buy_costume","costumeid":5,"IV":"x","s":"y"})", true, ""},
        {R"({"command":"equipdoll","characterid":1,"doll":18446744073709551615,"IV":"x","s":"y"})", true, ""},
        {R"({"command":"req_notice","IV":"x","s":"y","checkMailBox":true,"store_version":2})", true, ""},
        {R"({"command":"savegame","IV":"x","s":"y","savedata":"{}","forcesave":"0","offlinemode":"1"})", true,
         ""},
        {R"({"command":"finishparalleldevildom","stageid":1,"startedcheckid":2,"success":0,"playtime":12.5,)"
         R"("characterdata":"","IV":"x","s":"y"})",
         true, ""},
        {R"({"command":"raidsmall_getlist","pos":"1:2","time":"0","IV":"x","s":"y"})", true, ""},
        // Wrong type, text-to-text map with a number, order, missing, extra, unknown, not an object.
        {R"({"command":"buy_costume","costumeid":"5","IV":"x","s":"y"})", false, "\"costumeid\" is string"},
        {R"({"command":"raidsmall_getlist","pos":"1:2","time":0,"IV":"x","s":"y"})", false, "text-to-text"},
        {R"({"command":"req_notice","checkMailBox":true,"store_version":2,"IV":"x","s":"y"})", false,
         "expected \"IV\""},
        {R"({"command":"storybook","storybookid":1,"IV":"x","s":"y"})", false, "expected \"share\""},
        {R"({"command":"attendance","IV":"x","s":"y","extra":1})", false, "unexpected key \"extra\""},
        {R"({"command":"loadgame","IV":"x","s":"y"})", false, "missing key \"lastsaveid\""},
        {R"({"command":"nosuch","IV":"x","s":"y"})", false, "unknown command"},
        {R"({"IV":"x","command":"attendance","s":"y"})", false, "does not begin"},
        {R"([1,2])", false, "not a JSON object"},
        {R"({"command":)", false, "not JSON"},
        {R"({"command":"view_ads","storeid":1,"viewsuccess":1,"adstype":0,"pos":"0:0","IV":"x","s":"y"})",
         false, "\"viewsuccess\" is integer, expected boolean"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that text from an earlier refusal cannot satisfy a later one.
        std::string err;
        EXPECT_EQ(Table::ValidateRequest(std::string_view(c.json), err), c.ok) << c.json << " : " << err;
        if (!c.ok) {
            EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        }
    }
}

TEST(CommandTable, LoginAndAccountBlocks) {
    using J = nlohmann::ordered_json;
    std::string err;
    // The ordered variant keeps keys as inserted; the default json type sorts them by name, which
    // would hide the order being tested.
    J login = J::object();
    for (const char* k : {"aT", "aI", "p", "Key", "IV"})
        login[k] = "v";
    EXPECT_TRUE(Table::ValidateLoginBlock(login, err)) << err;
    // Assigning to an existing key keeps its place, so only the type is wrong now.
    login["IV"] = 1;
    EXPECT_FALSE(Table::ValidateLoginBlock(login, err));
    J acc = J::object();
    acc["nickname"] = "n";
    acc["description"] = "pc";
    EXPECT_TRUE(Table::ValidateAccountBlock(acc, err)) << err;
    // The longer form is accepted too, with emailID between the two other keys.
    J fb = J::object();
    fb["nickname"] = "n";
    fb["emailID"] = "a@b";
    fb["description"] = "pc";
    EXPECT_TRUE(Table::ValidateAccountBlock(fb, err)) << err;
    // Same keys and value types as the first accepted block, so the swapped order alone causes the
    // refusal.
    J bad = J::object();
    bad["description"] = "pc";
    bad["nickname"] = "n";
    EXPECT_FALSE(Table::ValidateAccountBlock(bad, err));
}
