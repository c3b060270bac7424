#pragma once
// The base of the speech-line tables: a line cell becomes a set made from the table's one pool,
// its items split into one reused list, so a load allocates for blocks of sets, not for each.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJLineTextData.h"

class QJLinesTable : public ZBDataTable_CSV {
protected:
    std::shared_ptr<QJLineTextData> makeLines(std::string_view columnId) {
        getTextArrayView(columnId, m_lineItems);
        return m_linePool.Make(m_lineItems, Texts());
    }

private:
    QJLineTextPool m_linePool;
    std::vector<std::string_view> m_lineItems;
};
