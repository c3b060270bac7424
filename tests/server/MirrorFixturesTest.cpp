// The server's replies carry the keys, with the JSON types, of the recorded replies the mirror's
// fillers are tested with (tests/network_mirror/replies).

#include <fstream>
#include <sstream>

#include "ServerTest.h"

namespace {

class MirrorFixturesTest : public ServerTest {};

const char* typeName(const TestClient::Json& v) {
    if (v.is_number_integer()) return "integer";
    if (v.is_number()) return "number";
    return v.type_name();
}

// Every key of the fixture, at every depth of objects, is in the reply with the same type; for a
// list the first elements are compared.
void compare(const TestClient::Json& fixture, const TestClient::Json& reply, const std::string& path,
             std::vector<std::string>& out) {
    if (std::string(typeName(fixture)) != typeName(reply)) {
        out.push_back(path + ": " + typeName(fixture) + " in the fixture, " + typeName(reply) + " here");
        return;
    }
    if (fixture.is_object()) {
        for (auto it = fixture.begin(); it != fixture.end(); ++it) {
            // Keys named by a character or pet id depend on what the player owns.
            const std::string& k = it.key();
            const bool byId = k.rfind("c_", 0) == 0 || k.rfind("d_", 0) == 0 || k.rfind("lv_", 0) == 0 ||
                              k.rfind("piece_", 0) == 0;
            if (byId && !reply.contains(k)) continue;
            if (!reply.contains(it.key()))
                out.push_back(path + "/" + it.key() + ": missing");
            else
                compare(it.value(), reply[it.key()], path + "/" + it.key(), out);
        }
    } else if (fixture.is_array() && !fixture.empty() && !reply.empty()) {
        compare(fixture[0], reply[0], path + "[0]", out);
    }
}

TEST_F(MirrorFixturesTest, RepliesMatchTheRecordedOnes) {
    StartServer();
    LoginNewGuest();
    struct cCmd {
        const char* file;
        const char* command;
        Json keys;
    };
    const std::vector<cCmd> cmds = {
        {"getgamedata", "getgamedata", Json::object()},
        {"getpointdata", "getpointdata", Json::object()},
        {"getparalleldata", "getparalleldata", Json::object()},
        {"getequipdata2", "getequipdata2", Json::object()},
        {"getraiddata", "getraiddata", Json::object()},
        {"getraidrewardlist", "getraidrewardlist", Json::object()},
        {"pet_getlist", "pet_getlist", Json::object()},
        {"earnpoint", "earnpoint", {{"pointtype", "pigclick"}}},
        {"usecrystal", "usecrystal", Json::object()},
        {"makenewpointdata", "makenewpointdata", {{"nickname", "Tester"}}},
    };
    // A raid exists, so the reward list is not empty.
    Ok("raidbig_getlist");
    std::vector<std::string> diffs;
    for (const cCmd& c : cmds) {
        std::ifstream in(std::string(MIRROR_REPLIES_DIR) + "/" + c.file + ".json");
        std::stringstream ss;
        ss << in.rdbuf();
        const Json fixture = Json::parse(ss.str(), nullptr, false);
        if (!fixture.is_object()) continue;
        compare(fixture, Ok(c.command, c.keys), c.command, diffs);
    }
    std::string all;
    for (const std::string& d : diffs)
        all += d + "\n";
    EXPECT_TRUE(diffs.empty()) << all;
}

}  // namespace
