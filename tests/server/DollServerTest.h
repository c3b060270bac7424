#pragma once
// The fixture of the doll, pet, point and ranking tests: the running server of ServerTest, the
// player's dolls as the equipment reply lists them, statements on the server's database (to seed
// what the game cannot make quickly and to check what a command stored) and restarts with a
// shifted clock.

#include <sqlite3.h>

#include <string>
#include <vector>

#include "ReplyShape.h"
#include "ServerTest.h"

class DollServerTest : public ServerTest {
protected:
    struct cDoll {
        uint64_t uid = 0;
        uint32_t id = 0;
        uint32_t power = 0;
    };
    // The dolls of "getequipdata2", in the server's order.
    std::vector<cDoll> Dolls() {
        std::vector<cDoll> out;
        const Json equip = Ok("getequipdata2");
        for (const auto& d : equip.at("dolls")) {
            const std::string s = d;
            const size_t a = s.find('_');
            const size_t b = s.find('_', a + 1);
            out.push_back({std::stoull(s.substr(0, a)),
                           static_cast<uint32_t>(std::stoul(s.substr(a + 1, b - a - 1))),
                           static_cast<uint32_t>(std::stoul(s.substr(b + 1)))});
        }
        return out;
    }
    // The unique ids of the dolls of one table id, in order.
    std::vector<uint64_t> Uids(uint32_t id) {
        std::vector<uint64_t> out;
        for (const cDoll& d : Dolls())
            if (d.id == id) out.push_back(d.uid);
        return out;
    }
    // One statement on the server's database; the first column of its first row as text.
    std::string Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open(server.Database().c_str(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
                    out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            } else {
                ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
    // The server again on the same folder with its clock shifted; the same guest logs in.
    void Restart(int64_t lClockOffset) {
        const std::string guest = client->GuestId();
        ASSERT_TRUE(server.Stop());
        ASSERT_TRUE(server.Start({"--validate", "strict", "--clock-offset", std::to_string(lClockOffset)}))
            << server.Log();
        client = NewClient();
        client->SetGuestId(guest);
        ASSERT_TRUE(client->Login().IsOk());
    }
    // A command that must succeed and whose reply must have the shape of the recording
    // tests/network_mirror/replies/<file>.json.
    Json Shaped(const std::string& file, const std::string& command, const Json& keys = Json::object()) {
        Json r = Ok(command, keys);
        const Json recorded = ReplyShape::Load(std::string(MIRROR_REPLIES_DIR) + "/" + file + ".json");
        EXPECT_TRUE(recorded.is_object()) << file;
        std::vector<std::string> diffs;
        ReplyShape::Compare(recorded, r, file, diffs);
        std::string all;
        for (const std::string& d : diffs)
            all += d + "\n";
        EXPECT_EQ(all, "") << r.dump();
        return r;
    }
};
