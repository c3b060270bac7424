// The server's replies carry the keys, with the JSON types, of the recorded replies the mirror's
// fillers are tested with (tests/network_mirror/replies).

#include "ReplyShape.h"
#include "ServerTest.h"

namespace {

class MirrorFixturesTest : public ServerTest {};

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
        const Json fixture = ReplyShape::Load(std::string(MIRROR_REPLIES_DIR) + "/" + c.file + ".json");
        if (!fixture.is_object()) continue;
        ReplyShape::Compare(fixture, Ok(c.command, c.keys), c.command, diffs);
    }
    std::string all;
    for (const std::string& d : diffs)
        all += d + "\n";
    EXPECT_TRUE(diffs.empty()) << all;
}

}  // namespace
