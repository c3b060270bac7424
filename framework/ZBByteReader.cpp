#include "framework/ZBByteReader.h"

#include <algorithm>
#include <cstring>

#include "framework/ZBString.h"
#include "framework/ZBTextStore.h"

namespace {
// True when ZBString::DecodeUtf8 gives the bytes back unchanged: the decoder's rules (no overlong
// forms, surrogates or values past U+10FFFF, no truncated characters).
bool IsWellFormedUtf8(std::string_view bytes) {
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: most of any asset is ASCII.
        if (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            i++;
            continue;
        }
        // Most of the rest is Japanese: three-byte characters of E1..EC and EE..EF, whose two
        // continuation bytes may be any of 80..BF.
        if (c >= 0xE1 && c <= 0xEF && c != 0xED && i + 3 <= size) {
            const unsigned char c1 = static_cast<unsigned char>(bytes[i + 1]);
            const unsigned char c2 = static_cast<unsigned char>(bytes[i + 2]);
            if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
            i += 3;
            continue;
        }
        size_t len;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > size) return false;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(bytes[i + k]);
            if (cc < lo || cc > hi) return false;
            lo = 0x80;
            hi = 0xBF;
        }
        i += len;
    }
    return true;
}
}  // namespace

ZBByteReader::ZBByteReader(std::string_view bytes) : mBuffer(bytes) {
    // Decoding the whole text at once gives the same lines as decoding line by line: a bad sequence
    // never swallows a control byte, and U+FFFD holds none.
    if (!IsWellFormedUtf8(bytes)) {
        mDecoded = ZBString::DecodeUtf8(bytes);
        mBuffer = mDecoded;
    }
}

ZBByteReader::ZBByteReader(std::string_view bytes, ZBTextStore& store) : mBuffer(bytes) {
    if (!IsWellFormedUtf8(bytes)) mBuffer = store.Copy(ZBString::DecodeUtf8(bytes));
}

std::optional<std::string_view> ZBByteReader::ReadLineView() {
    const size_t size = mBuffer.size();
    // Control bytes (line breaks, blank lines, tabs) before a line are skipped; bytes of multi-byte
    // characters (128 and up) are not control bytes.
    while (mOffset < size && static_cast<unsigned char>(mBuffer[mOffset]) < 32)
        mOffset++;
    if (mOffset >= size) {
        mOffset = size;
        return std::nullopt;
    }
    const size_t start = mOffset;
    // The line ends at the first LF or, before it, the first CR.
    const char* data = mBuffer.data();
    const void* lf = std::memchr(data + start, '\n', size - start);
    size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
    if (const void* cr = std::memchr(data + start, '\r', end - start))
        end = static_cast<size_t>(static_cast<const char*>(cr) - data);
    mOffset = std::min(end + 1, size);
    return mBuffer.substr(start, end - start);
}

bool ZBByteReader::SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
    if (line.starts_with("//")) return false;
    // Leading '=' are dropped; the key runs to the next '=' and the value is all the rest, further
    // '=' included ("a==b" gives "=b").
    std::string_view rest = line;
    rest.remove_prefix(std::min(rest.find_first_not_of('='), rest.size()));
    if (rest.empty()) return false;
    const size_t eq = rest.find('=');
    key = ZBString::TrimView(rest.substr(0, eq));
    if (eq == std::string_view::npos || eq + 1 == rest.size()) {
        value = {};
        return true;
    }
    value = ZBString::TrimView(rest.substr(eq + 1));
    return true;
}

ZBTextDictionary ZBByteReader::ReadDictionary() {
    ZBTextDictionary dict;
    // The rest of the bytes move into the dictionary's keeping (decoded bytes are copied there), and
    // the entries are read from where they now are.
    mBuffer = dict.Keep(mBuffer.substr(mOffset), mDecoded.empty() ? mOwner : nullptr);
    mOffset = 0;
    // About one entry a line.
    dict.Reserve(static_cast<size_t>(std::count(mBuffer.begin(), mBuffer.end(), '\n')) + 1);
    ForEachEntry([&dict](std::string_view key, std::string_view value) {
        if (value.find("\\n") == std::string_view::npos)
            dict.SetKept(key, value);
        else
            dict.SetKept(key, dict.Texts().Copy(ZBString::Replace(value, "\\n", "\n")));
    });
    return dict;
}
