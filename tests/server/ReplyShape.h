#pragma once
// Compares a server reply with a recorded reply of tests/network_mirror/replies, the replies the
// game's own readers are tested with: every key of the recording, at every depth of objects, must
// be in the reply with the same JSON type; for a list the first elements are compared.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestClient.h"

namespace ReplyShape {

inline const char* TypeName(const TestClient::Json& v) {
    if (v.is_number_integer()) return "integer";
    if (v.is_number()) return "number";
    return v.type_name();
}

inline void Compare(const TestClient::Json& fixture, const TestClient::Json& reply, const std::string& path,
                    std::vector<std::string>& out) {
    if (std::string(TypeName(fixture)) != TypeName(reply)) {
        out.push_back(path + ": " + TypeName(fixture) + " in the fixture, " + TypeName(reply) + " here");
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
                Compare(it.value(), reply[it.key()], path + "/" + it.key(), out);
        }
    } else if (fixture.is_array() && !fixture.empty() && !reply.empty()) {
        Compare(fixture[0], reply[0], path + "[0]", out);
    }
}

// The recording named file (without ".json"); null when it is missing or broken.
inline TestClient::Json Load(const std::string& file) {
    std::ifstream in(std::string(MIRROR_REPLIES_DIR) + "/" + file + ".json");
    std::stringstream ss;
    ss << in.rdbuf();
    return TestClient::Json::parse(ss.str(), nullptr, false);
}

// The differences of a reply from the recording, one line each; empty when it matches.
inline std::string Diff(const std::string& file, const TestClient::Json& reply) {
    const TestClient::Json fixture = Load(file);
    if (!fixture.is_object()) return file + ": no recording\n";
    std::vector<std::string> diffs;
    Compare(fixture, reply, file, diffs);
    std::string all;
    for (const std::string& d : diffs)
        all += d + "\n";
    return all;
}

}  // namespace ReplyShape
