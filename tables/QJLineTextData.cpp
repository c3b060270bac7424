/*
 * Places each set, its text views and its list of undrawn indices in shared memory blocks, and
 * hands the set out as a pointer that owns all the blocks together. Drawing then uses up the index
 * list and refills it in place, without allocating.
 */
#include "tables/QJLineTextData.h"

#include <new>
#include <type_traits>

#include "engine/Random.h"

// Bump storage for trivially destructible items; freed as a whole with the pool.
struct QJLineTextPool::Blocks {
    static constexpr size_t kBlockBytes = 16 * 1024;

    // Never read, only held: the text views point into what it owns.
    std::shared_ptr<const void> keep;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::byte* next = nullptr;
    size_t left = 0;

    template <class T>
    T* Alloc(size_t n) {
        // No destructor is ever run on items in the blocks, so types that need one are refused.
        static_assert(std::is_trivially_destructible_v<T>);
        if (n == 0) return nullptr;
        // The extra alignof(T) covers the worst padding, so std::align cannot fail: three int32_t
        // ask for 12 + 4 = 16 bytes.
        const size_t bytes = n * sizeof(T) + alignof(T);
        if (bytes > left) {
            // A request above 16 KiB gets a block of its own size. What was left of the previous
            // block is given up.
            const size_t size = std::max(bytes, kBlockBytes);
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
            next = blocks.back().get();
            left = size;
        }
        void* p = next;
        size_t space = left;
        p = std::align(alignof(T), n * sizeof(T), p, space);
        next = static_cast<std::byte*>(p) + n * sizeof(T);
        left = space - n * sizeof(T);
        return static_cast<T*>(p);
    }
};

static_assert(std::is_trivially_destructible_v<QJLineTextData>);

std::shared_ptr<QJLineTextData> QJLineTextPool::Make(std::span<const std::string_view> aText,
                                                     const std::shared_ptr<const void>& keep) {
    // Compares the owner, not the contents. Replacing the blocks drops only the pool's share;
    // earlier sets still hold theirs.
    if (!m_blocks || m_blocks->keep != keep) {
        m_blocks = std::make_shared<Blocks>();
        m_blocks->keep = keep;
    }
    Blocks& b = *m_blocks;
    const size_t n = aText.size();
    std::string_view* texts = b.Alloc<std::string_view>(n);
    std::copy(aText.begin(), aText.end(), texts);
    int32_t* unused = b.Alloc<int32_t>(n);
    for (size_t i = 0; i < n; ++i)
        unused[i] = static_cast<int32_t>(i);
    auto* set = new (b.Alloc<QJLineTextData>(1)) QJLineTextData();
    set->m_aText = QJPooledList<std::string_view>(texts, n, n);
    set->m_listUnusedIdx = QJPooledList<int32_t>(unused, n, n);
    // Shares the pool's ownership: the set lives as long as any set of its load is held.
    return std::shared_ptr<QJLineTextData>(m_blocks, set);
}

std::shared_ptr<QJLineTextData> QJLineTextData::MakeNewData(std::span<const std::string_view> aText,
                                                            std::shared_ptr<const void> keep) {
    // The local pool ends here, but the returned pointer keeps its blocks alive.
    QJLineTextPool pool;
    return pool.Make(aText, keep);
}

std::string_view QJLineTextData::GetText(engine::Random& random) {
    if (m_aText.empty()) return {};
    // The refill waits for the next draw, so the last text of one pass can also be the first of
    // the next.
    if (m_listUnusedIdx.empty()) {
        for (size_t i = 0; i < m_aText.size(); ++i)
            m_listUnusedIdx.push_back(static_cast<int32_t>(i));
    }
    // A position in the undrawn list, not a text index: with three texts and 1 already drawn, the
    // list is {0, 2} and position 1 gives text 2.
    const int pos = random.Range(0, static_cast<int>(m_listUnusedIdx.size()));
    const int32_t idx = m_listUnusedIdx[static_cast<size_t>(pos)];
    m_listUnusedIdx.erase(m_listUnusedIdx.begin() + pos);
    return m_aText[static_cast<size_t>(idx)];
}
