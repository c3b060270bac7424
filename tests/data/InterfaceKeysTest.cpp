// The interface texts: every key listed in interface_keys.txt (the keys the game's code asks for)
// is present in the shipped texts, and a text uses exactly the format arguments its caller passes,
// so a missing or broken text shows up here rather than on a player's screen.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "tables/QJDataTableManager.h"

namespace {

struct KeyEntry {
    std::string key;
    std::optional<int> args;  // format arguments the caller passes, when noted
    int line = 0;
};

// "KEY  # Class args=N": blank lines and lines starting with '#' are skipped.
std::vector<KeyEntry> ReadKeyList(const std::string& path) {
    std::vector<KeyEntry> out;
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string body = line.substr(0, line.find('#'));
        std::string comment = line.find('#') == std::string::npos ? "" : line.substr(line.find('#'));
        std::istringstream words(body);
        KeyEntry e;
        if (!(words >> e.key)) continue;
        e.line = n;
        if (auto at = comment.find("args="); at != std::string::npos)
            e.args = std::stoi(comment.substr(at + 5));
        out.push_back(e);
    }
    return out;
}

// The highest argument index a composite format text uses (and, when asked, every index used), -1 for none;
// false when a brace is neither doubled nor part of a well-formed item ("{0}", "{1:00}", "{2,5}").
bool ScanFormat(const std::string& text, int& highest, std::set<int>* used = nullptr) {
    highest = -1;
    if (used) used->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return false;
        }
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        int index = 0;
        if (j >= text.size() || !isdigit(static_cast<unsigned char>(text[j]))) return false;
        while (j < text.size() && isdigit(static_cast<unsigned char>(text[j])))
            index = index * 10 + (text[j++] - '0');
        size_t close = text.find('}', j);
        if (close == std::string::npos || (j < close && text[j] != ':' && text[j] != ',')) return false;
        highest = std::max(highest, index);
        if (used) used->insert(index);
        i = close;
    }
    return true;
}

TEST(FormatScan, ItemsEscapesAndBrokenBraces) {
    int highest = 0;
    EXPECT_TRUE(ScanFormat("{0}/{1:00}/{2,3}", highest));
    EXPECT_EQ(highest, 2);
    std::set<int> used;
    EXPECT_TRUE(ScanFormat("{2} and {0:00}", highest, &used));
    EXPECT_EQ(used, (std::set<int>{0, 2}));
    EXPECT_TRUE(ScanFormat("{{literal}} only", highest));
    EXPECT_EQ(highest, -1);
    EXPECT_FALSE(ScanFormat("open {0", highest));
    EXPECT_FALSE(ScanFormat("{x}", highest));
    EXPECT_FALSE(ScanFormat("stray }", highest));
}

TEST(InterfaceTexts, EveryKeyTheCodeAsksForIsPresentAndFitsItsArguments) {
    const std::vector<KeyEntry> keys = ReadKeyList(std::string(ZB_DATA_TESTS_DIR) + "/interface_keys.txt");
    ASSERT_GT(keys.size(), 300u) << "interface_keys.txt not found or nearly empty";

    engine::TestDriver driver;
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    const QJDataTableManager* holder = QJDataTableManager::Instance();
    ASSERT_NE(holder, nullptr);

    for (const KeyEntry& e : keys) {
        SCOPED_TRACE("interface_keys.txt line " + std::to_string(e.line) + ": " + e.key);
        if (!holder->HaveText(e.key)) {
            ADD_FAILURE() << "no interface text for " << e.key;
            continue;
        }
        const std::string text = holder->GetText(e.key);
        int highest = -1;
        std::set<int> used;
        EXPECT_TRUE(ScanFormat(text, highest, &used)) << "broken format item in \"" << text << "\"";
        // More items than arguments puts an error on screen; fewer silently drops a value the
        // player should see, so the text uses every argument it is given.
        if (e.args) {
            EXPECT_EQ(highest + 1, *e.args) << "\"" << text << "\" uses items up to {" << highest << "}";
            EXPECT_EQ(static_cast<int>(used.size()), highest + 1) << "\"" << text << "\" skips an argument";
        }
    }
    // Lookups of present keys log nothing.
    EXPECT_EQ(driver.Log().CountErrors(), 0);
}

}  // namespace
