/*
 * Turns the server's shop reply into a flat list of offers and decides when to ask again.
 * OnListReply checks the reply and hands its shop part to Make, which replaces the old offers,
 * leaving out incomplete ones.
 */
#include "gamedata/QJPointShopList.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {
using R = QJNetwork_Reply;

// An offer needs its id, amount and price; one without them is left out with one logged error.
std::optional<QJPointShopList::cOffer> offerOf(const R::Dict& d, QJPointShopList::eItemType type,
                                               const char* szAmount) {
    if (!d.is_object() || !R::Has(d, "id") || !R::Has(d, szAmount) || !R::Has(d, "point")) {
        R::LogErrorOnce(szAmount, std::string("QJPointShopList error : an offer of [") + szAmount +
                                      "] lacks its id, amount or price: " + d.dump());
        return std::nullopt;
    }
    QJPointShopList::cOffer o;
    o.type = type;
    o.uiID = static_cast<uint32_t>(R::GetInt64(d, "id"));
    o.ulAmount = R::GetUInt64(d, szAmount);
    o.ulPoint = R::GetUInt64(d, "point");
    return o;
}
}  // namespace

bool QJPointShopList::NeedsFetch(const ZBDateTime& dtNow) const {
    // A list id of 0 means no list has been received, which asks for a fetch whatever the time.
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
    // Also reached when "result" is false: the old offers stay, and if a list id is held the next
    // fetch waits a full hour.
    m_dtGetListTime = dtNow;
}

void QJPointShopList::Make(const R::Dict& shop, bool bPignose) {
    m_listOffers.clear();
    m_uiListID = static_cast<uint32_t>(R::GetInt64(shop, "pointshoplistid"));
    const R::Dict* gems = R::FindList(shop, "dedudavudo");
    // With the switch off the list is null, its count becomes 0 and the loop never reads it.
    const R::Dict* noses = bPignose ? R::FindList(shop, "pignose") : nullptr;
    const size_t nGems = gems ? gems->size() : 0;
    const size_t nNoses = noses ? noses->size() : 0;
    // Runs to the longer list's length: gems A, B, C and one nose offer X give A, X, B, C.
    for (size_t i = 0; i < std::max(nGems, nNoses); ++i) {
        if (i < nGems)
            if (auto o = offerOf((*gems)[i], eItemType::dedudavudo, "dedudavudo")) m_listOffers.push_back(*o);
        if (i < nNoses)
            if (auto o = offerOf((*noses)[i], eItemType::pignose, "pignose")) m_listOffers.push_back(*o);
    }
}
