#pragma once
// Cuts a text asset into lines and reads key=value dictionaries from it. Holds a view of the bytes:
// the asset must outlive the reader, which is used once, front to back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TextAsset.h"
#include "framework/ZBTextDictionary.h"

class ZBByteReader {
public:
    explicit ZBByteReader(std::string_view bytes) : mBuffer(bytes) {}
    // The asset's raw bytes (a byte-order mark included).
    explicit ZBByteReader(const engine::TextAsset& asset) : mBuffer(asset.Bytes()) {}

    bool canRead() const { return !mBuffer.empty() && mOffset < static_cast<int64_t>(mBuffer.size()); }

    // The next non-blank line (leading control bytes skipped, blanks kept), decoded from UTF-8;
    // nullopt at the end. A line ends at CR, LF or CR LF.
    std::optional<std::string> ReadLine();

    // key=value lines from here to the end: "//" lines skipped, key and value trimmed, "\n" (two
    // characters) in a value becomes a line break, a later key replaces an earlier one.
    ZBTextDictionary ReadDictionary();

private:
    static std::string ReadLine(std::string_view bytes, size_t start, size_t count);

    std::string_view mBuffer;
    int64_t mOffset = 0;
};
