#pragma once
// One set of balloon texts drawn without repeats: every text is used once per pass, in random
// order. The speech-line tables make one per line cell and own it through their rows; the draw
// state lives in the set for the whole run and is shared by every balloon that reads the row.
// (The balloons know it as QJLines_Base::cLineTextData.)
//
// A table makes its sets from one QJLineTextPool, so a load pays a few block allocations for all
// of its sets instead of three for each; a set held alone keeps its pool (and the table's texts)
// alive.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

// A list of at most a fixed number of items whose storage a pool owns.
template <class T>
class QJPooledList {
public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;

    QJPooledList() = default;
    QJPooledList(T* data, size_t size, size_t capacity) : m_data(data), m_size(size), m_capacity(capacity) {}

    size_t size() const { return m_size; }
    size_t capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }
    const T& operator[](size_t i) const { return m_data[i]; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    // Only ever refilled up to the capacity it was made with (the set's text count).
    void push_back(T value) {
        if (m_size < m_capacity) m_data[m_size++] = value;
    }
    void erase(const T* at) {
        T* p = m_data + (at - m_data);
        std::copy(p + 1, m_data + m_size, p);
        --m_size;
    }

    friend bool operator==(const QJPooledList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

class QJLineTextData {
public:
    QJPooledList<std::string_view> m_aText;  // views into the texts of the table that made the set
    QJPooledList<int32_t> m_listUnusedIdx;   // indices not yet drawn in the current pass

    // A new set holding the texts (possibly none), with every index 0 to n - 1 undrawn; keep (the
    // table's texts, which the views point into) lives as long as the set. One pool per set: tables
    // use QJLineTextPool.
    static std::shared_ptr<QJLineTextData> MakeNewData(std::span<const std::string_view> aText,
                                                       std::shared_ptr<const void> keep = nullptr);

    // Starts a new pass when every text was drawn, then draws an undrawn text at random. A set
    // without texts gives the empty text. The text stays the table's (a balloon copies it into
    // its reused buffer, so drawing a line allocates nothing).
    std::string_view GetText(engine::Random& random);

    bool IsEmpty() const { return m_aText.empty(); }
};

// Makes the line sets of one table load. The sets, their texts and their draw lists live in the
// pool's blocks; a new keep (the table loaded again) starts a new pool, so sets of an earlier load
// stay valid for whoever still holds them.
class QJLineTextPool {
public:
    std::shared_ptr<QJLineTextData> Make(std::span<const std::string_view> aText,
                                         const std::shared_ptr<const void>& keep);

private:
    struct Blocks;
    std::shared_ptr<Blocks> m_blocks;
};
