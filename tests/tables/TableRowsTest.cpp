// The tables' row store: rows in file order, the first row of an id found, a row made and then
// skipped handed out again clean, and rows that outlive the table that read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tables/QJTableRows.h"

namespace {

struct Row {
    uint32_t id = 0;
    std::string text;
};

TEST(TableRows, KeepsOrderFirstRowOfAnIdAndReusesASkippedRow) {
    std::shared_ptr<const Row> kept;
    {
        QJTableRows<Row> rows;
        EXPECT_EQ(rows.Find(1), nullptr);
        // Enough rows for several blocks and index growths; every id appears twice, the second
        // time after the first's block is full.
        constexpr uint32_t kIds = 300;
        for (uint32_t pass = 0; pass < 2; ++pass) {
            for (uint32_t id = 0; id < kIds; ++id) {
                auto row = rows.Make();
                EXPECT_TRUE(row->text.empty()) << "a made row starts clean";
                row->id = id;
                row->text = "pass " + std::to_string(pass) + " row with a text too long to fit inline";
                if (id % 7 == 3) continue;  // skipped: not added
                rows.Add(std::move(row), id);
            }
        }
        const size_t perPass = kIds - (kIds + 3) / 7;
        ASSERT_EQ(rows.Count(), 2 * perPass);
        for (size_t i = 1; i < perPass; ++i)
            EXPECT_LT(rows.Rows()[i - 1]->id, rows.Rows()[i]->id);
        for (uint32_t id = 0; id < kIds; ++id) {
            const Row* found = rows.Find(id);
            if (id % 7 == 3) {
                EXPECT_EQ(found, nullptr) << id;
                continue;
            }
            ASSERT_NE(found, nullptr) << id;
            EXPECT_EQ(found->id, id);
            EXPECT_EQ(found->text.substr(0, 6), "pass 0") << "the first row of an id is found";
        }
        EXPECT_EQ(rows.Find(kIds), nullptr);
        kept = rows.Rows().back();
    }
    // The table is gone; the row a caller kept is still whole.
    EXPECT_EQ(kept->id, 299u);
    EXPECT_EQ(kept->text.substr(0, 6), "pass 1");
}

TEST(TableRows, ReindexAfterReorderFindsTheNewFirstRow) {
    QJTableRows<Row> rows;
    for (uint32_t i = 0; i < 40; ++i) {
        auto row = rows.Make();
        row->id = i / 2;  // two rows per id
        row->text = std::to_string(i);
        rows.Add(std::move(row), i / 2);
    }
    EXPECT_EQ(rows.Find(5)->text, "10");
    std::reverse(rows.MutableRows().begin(), rows.MutableRows().end());
    rows.Reindex([](const Row& r) { return r.id; });
    EXPECT_EQ(rows.Find(5)->text, "11");
    EXPECT_EQ(rows.Find(20), nullptr);
}

}  // namespace
