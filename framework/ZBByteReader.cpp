#include "framework/ZBByteReader.h"

#include <algorithm>

#include "framework/ZBString.h"

ZBByteReader::ZBByteReader(std::string_view bytes) : mBuffer(bytes) {
    // Decoding the whole text at once gives the same lines as decoding line by line: a bad sequence
    // never swallows a control byte, and U+FFFD holds none.
    if (!ZBString::IsWellFormedUtf8(bytes)) {
        mDecoded = ZBString::DecodeUtf8(bytes);
        mBuffer = mDecoded;
    }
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
    size_t end = start;
    while (end < size && mBuffer[end] != '\n' && mBuffer[end] != '\r')
        end++;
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
    ForEachEntry([&dict](std::string_view key, std::string_view value) {
        if (value.find("\\n") == std::string_view::npos)
            dict.Set(key, value);
        else
            dict.Set(key, ZBString::Replace(value, "\\n", "\n"));
    });
    return dict;
}
