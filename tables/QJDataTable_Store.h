#pragma once
// The store tab's catalogue: rewarded-advert offers and gem exchanges, and the catalogue version
// that several server requests send.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Store : public ZBDataTable_CSV {
public:
    enum class eStoreType : int32_t { Ads = 0, ExchangeGemTo = 1 };
    ZB_ENUM_ENTRIES(eStoreType, {"Ads", 0}, {"ExchangeGemTo", 1})

    class QJStoreTableData {
    public:
        uint32_t m_ID = 0;            // sent with the advert and exchange requests
        std::string_view m_STORE_ID;  // offer name, e.g. "ads_to_gold", "gem_to_orb_1"
        eStoreType m_ENUM_STORETYPE = eStoreType::Ads;
        std::string_view m_ICON;
        uint32_t m_VAR = 0;  // price in gems of an exchange
        uint32_t m_VAR_BUFF = 0;
        std::string_view m_TEXT_TITLENAME;
        std::string_view m_TEXT_TITLE;
        std::string_view m_TEXT_DESC;
        std::string_view m_TEXT_BEFOREBUY;
    };
    using List = QJTableRows<QJStoreTableData>::List;

    QJDataTable_Store();

    const List& ListStoreTableData() const { return m_listTableData.Rows(); }
    const QJStoreTableData* GetStoreTableData(uint32_t uiID) const { return m_listTableData.Find(uiID); }
    // Sent as "store_version".
    static int32_t GetStoreTableVersion() { return 2; }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJStoreTableData> m_listTableData;
};
