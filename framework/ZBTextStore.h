#pragma once
// The texts a loaded table hands out as views: it keeps the assets' bytes alive (sharing them with
// the asset, or one copy of bytes it does not own) and holds the few texts a load has to make (a
// value whose "\n" became a line break, a decoded copy of bytes that were not UTF-8). Made texts go
// into blocks that never move, so every view it gives stays valid for the store's life.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZBTextStore {
public:
    ZBTextStore() = default;
    ZBTextStore(const ZBTextStore&) = delete;
    ZBTextStore& operator=(const ZBTextStore&) = delete;
    // Moving keeps every view valid: the blocks and owners move, the bytes stay where they are.
    ZBTextStore(ZBTextStore&&) = default;
    ZBTextStore& operator=(ZBTextStore&&) = default;

    // Keeps the bytes for the store's life: shared when an owner is given, else copied.
    std::string_view Keep(std::string_view bytes, std::shared_ptr<const std::string> owner);
    // A copy of the text in the store.
    std::string_view Copy(std::string_view text);
    // Room for about n more bytes of copies in one block.
    void Reserve(size_t n);
    // The text with every `from` made `to`: the same view when it holds none (so it must live as
    // long as the store), else a copy in the store.
    std::string_view Replaced(std::string_view text, char from, char to);

private:
    char* room(size_t n);

    std::vector<std::shared_ptr<const std::string>> m_owners;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0;
    size_t m_blockSize = 0;
    size_t m_nextBlock = 0;
};
