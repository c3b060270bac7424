#pragma once
// The 34 columns shared by the raider and the defender table, and the reading of one row into a
// QJPlayerTableData; the two table classes differ only in their list and lookup names.

#include <memory>
#include <string>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJPlayerTableData.h"
#include "tables/QJTableRows.h"

class QJPlayerTableReader : public ZBDataTable_CSV {
public:
    using List = QJTableRows<QJPlayerTableData>::List;

protected:
    QJPlayerTableReader();

    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

    // The row list of the table class, under its own name.
    virtual QJTableRows<QJPlayerTableData>& rowList() = 0;
};
