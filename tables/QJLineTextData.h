#pragma once
// One set of balloon texts drawn without repeats: every text is used once per pass, in random
// order. The speech-line tables make one per line cell and own it through their rows; the draw
// state lives in the set for the whole run and is shared by every balloon that reads the row.
// (The balloons know it as QJLines_Base::cLineTextData.)

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

class QJLineTextData {
public:
    std::vector<std::string_view> m_aText;  // views into the texts of the table that made the set
    std::vector<int32_t> m_listUnusedIdx;   // indices not yet drawn in the current pass

    // A new set holding the texts (possibly none), with every index 0 to n - 1 undrawn; keep (the
    // table's texts, which the views point into) lives as long as the set.
    static std::shared_ptr<QJLineTextData> MakeNewData(std::vector<std::string_view> aText,
                                                       std::shared_ptr<const void> keep = nullptr);

    // Starts a new pass when every text was drawn, then draws an undrawn text at random. A set
    // without texts gives the empty text. The text stays the table's (a balloon copies it into
    // its reused buffer, so drawing a line allocates nothing).
    std::string_view GetText(engine::Random& random);

    bool IsEmpty() const { return m_aText.empty(); }

private:
    std::shared_ptr<const void> m_keep;
};
