#include "gamedata/QJPointShopList.h"

#include <algorithm>

namespace {
using R = QJNetwork_Reply;

QJPointShopList::cOffer offerOf(const R::Dict& d, QJPointShopList::eItemType type, const char* szAmount) {
    QJPointShopList::cOffer o;
    o.type = type;
    o.uiID = static_cast<uint32_t>(R::GetInt64(d, "id"));
    o.ulAmount = R::GetUInt64(d, szAmount);
    o.ulPoint = R::GetUInt64(d, "point");
    return o;
}
}  // namespace

bool QJPointShopList::NeedsFetch(const ZBDateTime& dtNow) const {
    return m_uiListID == 0 || (dtNow - m_dtGetListTime).TotalHours() >= kRefetchHours;
}

void QJPointShopList::OnListReply(const R::Dict& reply, bool bPignose, const ZBDateTime& dtNow) {
    if (!R::Has(reply, "result")) {
        m_listOffers.clear();
        return;
    }
    if (R::GetBool(reply, "result")) {
        if (const R::Dict* shop = R::FindDict(reply, "pointshop")) Make(*shop, bPignose);
    }
    m_dtGetListTime = dtNow;
}

void QJPointShopList::Make(const R::Dict& shop, bool bPignose) {
    m_listOffers.clear();
    m_uiListID = static_cast<uint32_t>(R::GetInt64(shop, "pointshoplistid"));
    const R::Dict* gems = R::FindList(shop, "dedudavudo");
    const R::Dict* noses = bPignose ? R::FindList(shop, "pignose") : nullptr;
    const size_t nGems = gems ? gems->size() : 0;
    const size_t nNoses = noses ? noses->size() : 0;
    for (size_t i = 0; i < std::max(nGems, nNoses); ++i) {
        if (i < nGems && (*gems)[i].is_object())
            m_listOffers.push_back(offerOf((*gems)[i], eItemType::dedudavudo, "dedudavudo"));
        if (i < nNoses && (*noses)[i].is_object())
            m_listOffers.push_back(offerOf((*noses)[i], eItemType::pignose, "pignose"));
    }
}
