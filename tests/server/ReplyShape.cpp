/*
 * Walks a recorded reply and a live one side by side and collects the differences as text instead
 * of stopping at the first. The recording leads the walk, so extra keys in the reply go unnoticed.
 * Load supplies the recorded side, and callers check for its null result before comparing.
 */
#include "ReplyShape.h"

#include <fstream>
#include <sstream>

namespace {

// Keeps 5 and 5.0 apart, which type_name() reports alike as "number".
const char* typeName(const TestClient::Json& v) {
    if (v.is_number_integer()) return "integer";
    if (v.is_number()) return "number";
    return v.type_name();
}

}  // namespace

void ReplyShape::Compare(const TestClient::Json& fixture, const TestClient::Json& reply,
                         const std::string& path, std::vector<std::string>& out) {
    if (std::string(typeName(fixture)) != typeName(reply)) {
        out.push_back(path + ": " + typeName(fixture) + " in the fixture, " + typeName(reply) + " here");
        return;
    }
    if (fixture.is_object()) {
        for (auto it = fixture.begin(); it != fixture.end(); ++it) {
            // Keys named by a character or pet id depend on what the player owns.
            const std::string& k = it.key();
            // rfind with position 0 is a prefix test.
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

TestClient::Json ReplyShape::Load(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, bad or empty text gives a discarded value, which is no object.
    TestClient::Json j = TestClient::Json::parse(ss.str(), nullptr, false);
    return j.is_object() ? j : TestClient::Json();
}
