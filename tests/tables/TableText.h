#pragma once
// Builds small table assets for the tests: columns with a default cell each, rows that override
// some cells, and the "columns,rows" count line (the declared row count may differ on purpose).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/TextAsset.h"

struct TestColumn {
    std::string id;
    std::string type;
    std::string cell;  // the cell of every row that does not override it
};

using TestRow = std::map<std::string, std::string>;

inline std::string MakeTableText(const std::vector<TestColumn>& columns, const std::vector<TestRow>& rows,
                                 int declaredRows = -1) {
    std::string text = std::to_string(columns.size()) + "," +
                       std::to_string(declaredRows < 0 ? static_cast<int>(rows.size()) : declaredRows) + "\n";
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i ? "," : "") + columns[i].type;
    text += "\n";
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i ? "," : "") + columns[i].id;
    text += "\n";
    for (const TestRow& row : rows) {
        for (size_t i = 0; i < columns.size(); ++i) {
            auto it = row.find(columns[i].id);
            text += (i ? "," : "") + (it == row.end() ? columns[i].cell : it->second);
        }
        text += "\n";
    }
    return text;
}

inline std::vector<TestColumn> Without(std::vector<TestColumn> columns, const std::string& id) {
    std::erase_if(columns, [&](const TestColumn& c) { return c.id == id; });
    return columns;
}

inline std::vector<TestColumn> Renamed(std::vector<TestColumn> columns, const std::string& id,
                                       const std::string& newId) {
    for (TestColumn& c : columns)
        if (c.id == id) c.id = newId;
    return columns;
}

inline std::vector<TestColumn> WithType(std::vector<TestColumn> columns, const std::string& id,
                                        const std::string& type) {
    for (TestColumn& c : columns)
        if (c.id == id) c.type = type;
    return columns;
}

inline engine::TextAsset Asset(const std::string& name, std::string bytes) {
    return engine::TextAsset(name, std::move(bytes));
}

// Loads a table class from a table text and a string-table text.
template <class T>
std::unique_ptr<T> LoadTable(const std::string& name, const std::string& table,
                             const std::string& strings = "none=none\n") {
    auto t = std::make_unique<T>();
    engine::TextAsset csv = Asset(name, table);
    engine::TextAsset str = Asset(name + "_String", strings);
    t->LoadDataTable(csv, &str);
    return t;
}
