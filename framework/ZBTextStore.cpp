/*
 * Holds text in append-only character blocks, or shares ownership of the string that already
 * contains it, and gives out views. Copies and replacements both take their space from room, which
 * opens a new block when the last one is too full.
 */
#include "framework/ZBTextStore.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kMinBlock = 1024;
constexpr size_t kMaxDoubled = 16 * 1024;
}  // namespace

std::string_view ZBTextStore::Keep(std::string_view bytes, std::shared_ptr<const std::string> owner) {
    // Sharing needs the whole range to lie inside the owner's string; bytes held elsewhere are
    // copied even when an owner is given.
    if (owner != nullptr && bytes.data() >= owner->data() &&
        bytes.data() + bytes.size() <= owner->data() + owner->size()) {
        m_owners.push_back(std::move(owner));
        return bytes;
    }
    return Copy(bytes);
}

std::string_view ZBTextStore::Copy(std::string_view text) {
    if (text.empty()) return {};
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

std::string_view ZBTextStore::Replaced(std::string_view text, char from, char to) {
    const size_t first = text.find(from);
    if (first == std::string_view::npos) return text;
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    std::replace(at + first, at + text.size(), from, to);
    return {at, text.size()};
}

void ZBTextStore::Reserve(size_t n) {
    if (!m_blocks.empty() && m_blockSize - m_used >= n) return;
    m_nextBlock = std::max(m_nextBlock, n);
}

char* ZBTextStore::room(size_t n) {
    // The emptiness test matters after a move, which empties m_blocks but leaves the old sizes
    // behind.
    if (m_blocks.empty() || m_blockSize - m_used < n) {
        // Each block twice the last (up to 16 KB), a text larger than that a block of its own size.
        m_blockSize = std::max({kMinBlock, n, m_nextBlock, std::min(2 * m_blockSize, kMaxDoubled)});
        m_nextBlock = 0;
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockSize));
        m_used = 0;
    }
    char* at = m_blocks.back().get() + m_used;
    m_used += n;
    return at;
}
