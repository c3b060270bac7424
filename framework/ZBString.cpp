/*
 * Splits, trims, transcodes and edits UTF-8 text with functions that keep no state between calls.
 * DecodeRaw reads one character and advances an index; AppendUtf8 writes one back. Trimming,
 * conversion to UTF-16 and length counting go through DecodeOne, while DecodeUtf8 calls DecodeRaw
 * itself, to tell a broken sequence from a U+FFFD really present in the text. Returned views point
 * into the caller's bytes, which must outlive them.
 */
#include "framework/ZBString.h"

namespace {

// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

// Decodes one UTF-8 character at i. An ill-formed sequence gives kIllFormed and advances past its
// maximal subpart (the longest start of a well-formed sequence, at least one byte), so that a
// truncated character such as E2 82 becomes one replacement character, as Unicode recommends.
char32_t DecodeRaw(std::string_view s, size_t& i) {
    // Callers guarantee i < s.size(). Each path moves i forward by at least one byte, which is
    // what ends their loops.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        i++;
        return c;
    }
    int len;
    char32_t cp;
    // The range of the second byte, narrower after E0, ED, F0 and F4 (no overlong forms, surrogates
    // or values past U+10FFFF).
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        i++;
        return kIllFormed;
    }
    size_t j = i + 1;
    // E2 82 AC runs 0x2, then 0x82, then 0x20AC, each step shifting in six bits.
    for (int k = 1; k < len; ++k, ++j) {
        if (j >= s.size()) {
            i = j;
            return kIllFormed;
        }
        const unsigned char cc = static_cast<unsigned char>(s[j]);
        if (cc < lo || cc > hi) {
            // The offending byte is not consumed, as it may start the next character: in E2 41 the
            // 'A' survives.
            i = j;
            return kIllFormed;
        }
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (cc & 0x3F);
    }
    i = j;
    return cp;
}

// As DecodeRaw, with U+FFFD for an ill-formed sequence.
char32_t DecodeOne(std::string_view s, size_t& i) {
    const char32_t cp = DecodeRaw(s, i);
    return cp == kIllFormed ? 0xFFFD : cp;
}

// Expects no surrogates, which would come out as ill-formed three-byte sequences; FromUtf16
// replaces lone halves before calling.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length in bytes of the white-space character ending at end (0 if none).
size_t WhiteBefore(std::string_view s, size_t end) {
    // Walk back to the start of the last character (at most 4 bytes).
    size_t start = end;
    int steps = 0;
    // Needs end > 0, because start is decremented before the first test; TrimEndView's loop
    // condition ensures it.
    do {
        start--;
        steps++;
    } while (start > 0 && steps < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80);
    size_t i = start;
    char32_t cp = DecodeOne(s, i);
    // The character decoded forward must finish exactly at end. In 20 80 the space stops one byte
    // short, so the stray 80 counts as no white space and trimming ends there.
    if (i != end) return 0;
    return ZBString::IsWhiteSpace(cp) ? end - start : 0;
}

}  // namespace

std::vector<std::string> ZBString::Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = text.find(separator, start);
        if (p == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, p - start));
        // After a trailing separator start equals text.size(); find then fails and substr yields
        // the last empty field, so "a;" gives "a" and "".
        start = p + 1;
    }
}

std::vector<std::string_view> ZBString::SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = text.find(separator, start);
        if (p == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

std::vector<std::string_view> ZBString::SplitView(std::string_view text, char separator, int maxCount,
                                                  bool removeEmpty) {
    std::vector<std::string_view> out;
    if (maxCount <= 0 || (removeEmpty && text.empty())) return out;
    if (maxCount == 1) {
        out.push_back(text);
        return out;
    }
    size_t start = 0;
    if (removeEmpty) {
        // Leading separators produce only empty fields: skip them, so the last field starts at text.
        while (start < text.size() && text[start] == separator)
            start++;
        if (start >= text.size()) return out;
    }
    // Stops one field short, leaving the remainder, separators included, for the last: "a;b;c"
    // with a count of 2 gives "a" and "b;c".
    while (static_cast<int>(out.size()) < maxCount - 1) {
        size_t p = text.find(separator, start);
        if (p == std::string_view::npos) break;
        std::string_view field = text.substr(start, p - start);
        start = p + 1;
        if (removeEmpty) {
            if (!field.empty()) out.push_back(field);
            // Skipping the whole run keeps separators off the front of the last field: "a;;b;c"
            // with a count of 2 gives "a" and "b;c", not ";b;c".
            while (start < text.size() && text[start] == separator)
                start++;
            if (start >= text.size()) return out;
        } else {
            out.push_back(field);
        }
    }
    std::string_view rest = text.substr(start);
    if (!(removeEmpty && rest.empty())) out.push_back(rest);
    return out;
}

bool ZBString::IsWhiteSpace(char32_t c) {
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view ZBString::TrimStartView(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        char32_t cp = DecodeOne(text, j);
        if (!IsWhiteSpace(cp)) break;
        // Advances only once the character proved white. Ill-formed bytes decode to U+FFFD, which
        // is not white, so they stop the trim.
        i = j;
    }
    return text.substr(i);
}

std::string_view ZBString::TrimEndView(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        size_t w = WhiteBefore(text, end);
        if (w == 0) break;
        end -= w;
    }
    return text.substr(0, end);
}

std::string_view ZBString::TrimView(std::string_view text) { return TrimEndView(TrimStartView(text)); }

std::string ZBString::DecodeUtf8(std::string_view bytes) {
    // Well-formed runs are copied whole; only an ill-formed sequence breaks one, for U+FFFD.
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    // Start of the bytes not yet copied to out.
    size_t run = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            i++;
            continue;
        }
        const size_t start = i;
        // On failure i is already past the bad bytes. For 41 E2 82 42, the run 41 is copied,
        // U+FFFD follows, and the next run starts at 42.
        if (DecodeRaw(bytes, i) == kIllFormed) {
            out.append(bytes.substr(run, start - run));
            AppendUtf8(out, 0xFFFD);
            run = i;
        }
    }
    out.append(bytes.substr(run));
    return out;
}

std::u16string ZBString::ToUtf16(std::string_view utf8) {
    std::u16string out;
    ToUtf16(utf8, out);
    return out;
}

void ZBString::ToUtf16(std::string_view utf8, std::u16string& out) {
    out.clear();
    // Enough for any input: no character takes more UTF-16 units than it has UTF-8 bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = DecodeOne(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
}

std::string ZBString::FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // A high half pairs only with a low half directly after it; the bounds test comes first so
        // that a high half at the end reads nothing beyond the text.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            // Skips the low half, which would otherwise be seen again as a lone one.
            i++;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

size_t ZBString::Utf16Length(std::string_view utf8) {
    size_t n = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = DecodeOne(utf8, i);
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::string ZBString::Utf16Substring(std::string_view utf8, size_t start, size_t length) {
    std::u16string u = ToUtf16(utf8);
    if (start >= u.size()) return {};
    // Comparing with what remains, instead of adding length to start, avoids overflow when length
    // is npos.
    size_t n = std::min(length, u.size() - start);
    // A cut through a surrogate pair leaves a lone half, which comes back as U+FFFD.
    return FromUtf16(std::u16string_view(u).substr(start, n));
}

std::string ZBString::Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches without advancing start, so the loop below would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t p = text.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(text.substr(start, p - start));
        out.append(to);
        // Resumes after the match in the source, so inserted text is not searched again: replacing
        // "aa" by "a" in "aaa" gives "aa".
        start = p + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string ZBString::ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte characters lie outside a-z, so changing single bytes cannot damage
        // them.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string ZBString::ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool ZBString::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding A-Z never changes the byte count, so texts of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
