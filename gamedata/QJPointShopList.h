#pragma once
// The point shop's current list as the point window shows it: the server's list id, the offers in
// row order (gem and pig-nose offers alternating while both last) and the local time of the last
// reply, which decides when the list is fetched again (none yet, or an hour old).

#include <cstdint>
#include <vector>

#include "framework/ZBDateTime.h"
#include "network/QJNetwork_Reply.h"

class QJPointShopList {
public:
    enum class eItemType { dedudavudo = 0, pignose = 1 };
    struct cOffer {
        eItemType type = eItemType::dedudavudo;
        uint32_t uiID = 0;
        uint64_t ulAmount = 0;
        uint64_t ulPoint = 0;
        bool CanBuy(uint64_t ulPoints) const { return ulPoints >= ulPoint; }
    };

    static constexpr double kRefetchHours = 1.0;

    explicit QJPointShopList(const ZBDateTime& dtCreated) : m_dtGetListTime(dtCreated) {}

    uint32_t ListID() const { return m_uiListID; }
    const std::vector<cOffer>& Offers() const { return m_listOffers; }
    bool NeedsFetch(const ZBDateTime& dtNow) const;

    // A "getpointshoplist" reply: without "result" the offers are emptied and nothing else
    // changes; otherwise the fetch time is now and, with "result" true, the list is rebuilt.
    void OnListReply(const QJNetwork_Reply::Dict& reply, bool bPignose, const ZBDateTime& dtNow);
    void OnListFailed() { m_listOffers.clear(); }
    // Rebuilds the rows from a "pointshop" dictionary; the pig-nose offers only with their switch on.
    void Make(const QJNetwork_Reply::Dict& shop, bool bPignose);

private:
    uint32_t m_uiListID = 0;
    std::vector<cOffer> m_listOffers;
    ZBDateTime m_dtGetListTime;
};
