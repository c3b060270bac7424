#pragma once
// Cuts a text asset into lines and reads key=value dictionaries from it. Holds a view of the bytes:
// the asset must outlive the reader, which is used once, front to back. Bytes that are not
// well-formed UTF-8 are decoded once into the reader's own copy (each bad sequence one U+FFFD), so
// every line it gives is a view that stays valid as long as the reader.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TextAsset.h"
#include "framework/ZBTextDictionary.h"

class ZBTextStore;

class ZBByteReader {
public:
    explicit ZBByteReader(std::string_view bytes);
    // The asset's raw bytes (a byte-order mark included).
    // A dictionary read from it shares the asset's bytes instead of copying them.
    explicit ZBByteReader(const engine::TextAsset& asset) : ZBByteReader(asset.Bytes()) {
        mOwner = asset.SharedBytes();
    }
    // Bad bytes are decoded into the store instead, so the lines stay valid as long as the bytes
    // and the store, past the reader.
    ZBByteReader(std::string_view bytes, ZBTextStore& store);
    // Lines may view the reader's own copy.
    ZBByteReader(const ZBByteReader&) = delete;
    ZBByteReader& operator=(const ZBByteReader&) = delete;

    bool canRead() const { return !mBuffer.empty() && mOffset < mBuffer.size(); }

    // The next non-blank line (leading control bytes skipped, blanks kept), decoded from UTF-8;
    // nullopt at the end. A line ends at CR, LF or CR LF.
    std::optional<std::string_view> ReadLineView();
    std::optional<std::string> ReadLine() {
        std::optional<std::string_view> line = ReadLineView();
        return line ? std::optional<std::string>(std::in_place, *line) : std::nullopt;
    }

    // key=value lines from here to the end: "//" lines skipped, key and value trimmed, a later key
    // replaces an earlier one. fn(key, value) gets views into the reader; the value still holds
    // "\n" as two characters.
    template <class Fn>
    void ForEachEntry(Fn&& fn);

    // The entries as a dictionary, "\n" (two characters) in a value made a line break. The
    // dictionary keeps the bytes it views (the asset's own, else one copy).
    ZBTextDictionary ReadDictionary();

private:
    // One key=value line: false for a line that holds no entry.
    static bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value);

    std::string mDecoded;
    std::shared_ptr<const std::string> mOwner;
    std::string_view mBuffer;
    size_t mOffset = 0;
};

template <class Fn>
void ZBByteReader::ForEachEntry(Fn&& fn) {
    while (std::optional<std::string_view> line = ReadLineView()) {
        std::string_view key, value;
        if (SplitEntry(*line, key, value)) fn(key, value);
    }
}
