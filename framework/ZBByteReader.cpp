#include "framework/ZBByteReader.h"

#include <algorithm>

#include "framework/ZBString.h"

std::string ZBByteReader::ReadLine(std::string_view bytes, size_t start, size_t count) {
    return ZBString::DecodeUtf8(bytes.substr(start, count));
}

std::optional<std::string> ZBByteReader::ReadLine() {
    const int64_t size = static_cast<int64_t>(mBuffer.size());
    if (mOffset < 0) mOffset = 0;
    // Control bytes (line breaks, blank lines, tabs) before a line are skipped; bytes of multi-byte
    // characters (128 and up) are not control bytes.
    while (mOffset < size && static_cast<unsigned char>(mBuffer[static_cast<size_t>(mOffset)]) < 32)
        mOffset++;
    if (mOffset >= size) {
        mOffset = size;
        return std::nullopt;
    }
    const int64_t start = mOffset;
    int64_t end = start;
    while (end < size) {
        char c = mBuffer[static_cast<size_t>(end)];
        if (c == '\n' || c == '\r') break;
        end++;
    }
    mOffset = end + 1;
    return ReadLine(mBuffer, static_cast<size_t>(start), static_cast<size_t>(end - start));
}

ZBTextDictionary ZBByteReader::ReadDictionary() {
    ZBTextDictionary dict;
    while (canRead()) {
        std::optional<std::string> line = ReadLine();
        if (!line) break;
        if (line->starts_with("//")) continue;
        // Leading '=' are dropped; the key runs to the next '=' and the value is all the rest,
        // further '=' included ("a==b" gives "=b").
        std::string_view rest(*line);
        rest.remove_prefix(std::min(rest.find_first_not_of('='), rest.size()));
        if (rest.empty()) continue;
        const size_t eq = rest.find('=');
        std::string_view key = ZBString::TrimView(rest.substr(0, eq));
        if (eq == std::string_view::npos || eq + 1 == rest.size()) {
            dict.Set(key, "");
            continue;
        }
        dict.Set(key, ZBString::Replace(ZBString::TrimView(rest.substr(eq + 1)), "\\n", "\n"));
    }
    return dict;
}
