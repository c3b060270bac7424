#pragma once
// Text rules the game's data and save tokens rely on. Texts are UTF-8; where the game counts
// characters (lengths, indexes, cuts) it counts UTF-16 code units, as the original runtime did.
// Split keeps empty fields ("" gives one empty field; "a;;b" three). Trim removes Unicode white space.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZBString {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    static std::vector<std::string> Split(std::string_view text, char separator);
    // The same as views into text: no allocation per field beyond the vector.
    static std::vector<std::string_view> SplitView(std::string_view text, char separator);
    // At most maxCount fields, the last holding the rest; removeEmpty drops empty fields ("=key"
    // gives "key"). A count of 1 gives the whole text whatever removeEmpty says (";;a" stays ";;a"),
    // and none for an empty text with removeEmpty; a count of 0 or below gives none.
    static std::vector<std::string_view> SplitView(std::string_view text, char separator, int maxCount,
                                                   bool removeEmpty);

    // Unicode white space (the runtime's notion: U+0009-000D, U+0020, U+0085, U+00A0, U+1680,
    // U+2000-200A, U+2028, U+2029, U+202F, U+205F, U+3000; not U+FEFF).
    static bool IsWhiteSpace(char32_t c);
    static std::string_view TrimView(std::string_view text);
    static std::string_view TrimStartView(std::string_view text);
    static std::string_view TrimEndView(std::string_view text);
    static std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
    static std::string TrimStart(std::string_view text) { return std::string(TrimStartView(text)); }
    static std::string TrimEnd(std::string_view text) { return std::string(TrimEndView(text)); }

    // Decodes bytes as UTF-8; each maximal ill-formed subsequence becomes one U+FFFD (E2 82, a
    // truncated character, is one; C0 AF, two bytes that never start a character, are two).
    static std::string DecodeUtf8(std::string_view bytes);
    static std::u16string ToUtf16(std::string_view utf8);
    // The same into out (cleared first), reusing its storage.
    static void ToUtf16(std::string_view utf8, std::u16string& out);
    // Lone surrogate halves become U+FFFD.
    static std::string FromUtf16(std::u16string_view utf16);
    static size_t Utf16Length(std::string_view utf8);
    // Substring by UTF-16 code units; a range beyond the text is cut to it (never fails).
    static std::string Utf16Substring(std::string_view utf8, size_t start, size_t length = npos);

    // Ordinal tests and edits (byte for byte).
    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool Contains(std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    }
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    // Letter case of A-Z only; other characters stay as they are.
    static std::string ToUpperAscii(std::string_view text);
    static std::string ToLowerAscii(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
