/*
 * Checks how raw bytes become lines and how lines become an ordered key and value dictionary. The
 * reader cases feed small byte strings with mixed line ends, invalid UTF-8 and odd placements of
 * '='. The last case fills the dictionary directly, without a reader, to exercise its growth,
 * replacement and clearing.
 */
#include <gtest/gtest.h>

#include "engine/TextAsset.h"
#include "framework/ZBByteReader.h"

namespace {

// Reads until ReadLine returns no value, then checks that canRead agrees the input is used up.
std::vector<std::string> Lines(std::string_view bytes) {
    ZBByteReader r(bytes);
    std::vector<std::string> out;
    while (std::optional<std::string> line = r.ReadLine())
        out.push_back(*line);
    EXPECT_FALSE(r.canRead());
    return out;
}

TEST(ZBByteReader, LinesSkipBlanksAndAnyLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    // Control bytes before a line are skipped, which removes blank lines and the tab, but spaces
    // on either side stay.
    EXPECT_EQ(Lines("\n\n a \r\n\r\n\tb\n"), (V{" a ", "b"}));
    EXPECT_EQ(Lines(""), V{});
    EXPECT_EQ(Lines("\r\n\r\n"), V{});
    // Multi-byte characters are not control bytes; the byte-order mark stays.
    EXPECT_EQ(Lines("\xEF\xBB\xBFx\n\xE3\x81\x82"), (V{"\xEF\xBB\xBFx", "\xE3\x81\x82"}));
    // A byte that is not valid UTF-8 comes out as the replacement character U+FFFD.
    EXPECT_EQ(Lines("bad\xFF"), V{"bad\xEF\xBF\xBD"});
}

TEST(ZBByteReader, Dictionary) {
    // Only a line that starts with // is a comment; with spaces in front it is an ordinary key.
    // The doubled backslash puts a literal backslash and n in the asset, which the dictionary
    // turns into a line feed.
    engine::TextAsset asset("texts",
                            "// comment\n"
                            "  // not a comment = kept\n"
                            "a = b = c\n"
                            "two = first\\nsecond\n"
                            "tail = x\\n\n"
                            "alone\n"
                            "=lead\n"
                            "wide\xE3\x80\x80=\xE3\x80\x80value\xE3\x80\x80\n"
                            "dup=1\n"
                            "==\n"
                            "x==y\n"
                            "==p=q\n"
                            "k=\n"
                            "dup=2\n");
    ZBByteReader r(asset);
    ZBTextDictionary d = r.ReadDictionary();
    // The marker tells a missing key from one stored with an empty value.
    auto get = [&](std::string_view k) {
        return d.Find(k) ? std::string(*d.Find(k)) : std::string("<absent>");
    };
    EXPECT_EQ(get("a"), "b = c");
    EXPECT_EQ(get("two"), "first\nsecond");
    EXPECT_EQ(get("tail"), "x\n");
    EXPECT_EQ(get("alone"), "");
    // Leading '=' signs are dropped before the key is looked for, so "=lead" is a key with no
    // value and "==" adds no entry.
    EXPECT_EQ(get("lead"), "");
    // The ideographic space U+3000 is trimmed like an ordinary one.
    EXPECT_EQ(get("wide"), "value");
    EXPECT_EQ(get("dup"), "2");
    // The value is everything after the first '=' of the key, doubled '=' included.
    EXPECT_EQ(get("x"), "=y");
    EXPECT_EQ(get("p"), "q");
    EXPECT_EQ(get("k"), "");
    EXPECT_EQ(get("// not a comment"), "kept");
    EXPECT_EQ(get("// comment"), "<absent>");
    // Keys keep the order they first appeared in.
    std::vector<std::string> keys;
    for (const auto& [k, v] : d)
        keys.emplace_back(k);
    // "dup" stays between "wide" and "x", although its value came from the last line.
    EXPECT_EQ(keys, (std::vector<std::string>{"// not a comment", "a", "two", "tail", "alone", "lead", "wide",
                                              "dup", "x", "p", "k"}));
}

// The dictionary's index grows from empty and past what a reader reserved: every key keeps its
// first place, a later value replaces its own entry only, and absent keys stay absent.
TEST(ZBByteReader, DictionaryGrowsKeepingOrderAndValues) {
    ZBTextDictionary d;
    EXPECT_EQ(d.Find("k0"), nullptr);
    d.Reserve(4);
    constexpr int kKeys = 1000;
    // Keys and values are temporaries here, so the later lookups hold only if Set keeps its own
    // copies.
    for (int i = 0; i < kKeys; ++i)
        d.Set("k" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < kKeys; i += 3)
        d.Set("k" + std::to_string(i), "again" + std::to_string(i));
    // Setting an existing key again must not add an entry.
    ASSERT_EQ(d.Size(), static_cast<size_t>(kKeys));
    int i = 0;
    for (const auto& [k, v] : d) {
        EXPECT_EQ(k, "k" + std::to_string(i));
        // Every third key was overwritten: k3 holds "again3", k4 still "4".
        EXPECT_EQ(v, (i % 3 == 0 ? "again" : "") + std::to_string(i));
        ASSERT_NE(d.Find(k), nullptr);
        EXPECT_EQ(*d.Find(k), v);
        ++i;
    }
    EXPECT_FALSE(d.Contains("k1000"));
    EXPECT_FALSE(d.Contains(""));
    // Clearing must empty the index along with the entries, or k1 would still be found; the
    // dictionary is then usable again.
    d.Clear();
    EXPECT_FALSE(d.Contains("k1"));
    d.Set("k1", "one");
    EXPECT_EQ(*d.Find("k1"), "one");
}

}  // namespace
