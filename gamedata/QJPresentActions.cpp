/*
 * Prices the two pig-present purchases and applies their confirmed replies to the player state. A
 * query works from that state and the currencies passed in and changes nothing. ApplyReply takes
 * the quoted price or row once the server has agreed, stores the result, then recalculates attack
 * damages.
 */
#include "gamedata/QJPresentActions.h"

#include "gamedata/QJGameData.h"

QJGloryLevelUp::cPrice QJGloryLevelUp::Price(uint32_t uiLevel, uint32_t uiNormalLevel) {
    cPrice p;
    const uint64_t next = uint64_t{uiLevel} + 1;
    p.m_uiNextLevel = uiLevel + 1;
    p.m_ulPrice = 10 * next + 100;
    // Every tenth level takes its base in gems. From level 9 with normal level 7, next is 10: the
    // base is 10 * 10 + 100 = 200 gems and the 3 levels above normal add 300, 500 in all.
    p.m_bUseDedudavudo = next % 10 == 0;
    if (uiNormalLevel > 0 && uiNormalLevel < next) {
        p.m_bIsForceLevelUp = true;
        p.m_ulPriceAdd = 100 * (next - uiNormalLevel);
    }
    return p;
}

uint32_t QJGloryLevelUp::Level(const QJGameData& gd, uint32_t uiCharacter) {
    const auto& dict = gd.DictGloryOfPig();
    auto it = dict.find(uiCharacter);
    return it == dict.end() ? 0 : it->second;
}

QJGloryLevelUp::cQuery QJGloryLevelUp::Query(const QJGameData& gd, uint32_t uiCharacter, uint64_t ulGems,
                                             uint64_t ulPignoses) {
    cQuery q;
    const uint32_t normal = gd.GetGloryNormalLevel();
    q.price = Price(Level(gd, uiCharacter), normal);
    if (normal == 0) {
        // Nothing can be bought yet: nor is anything forced.
        q.price.m_bIsForceLevelUp = false;
        q.price.m_ulPriceAdd = 0;
        // eWhy keeps its default NotOpen, yet the caller still gets the next level and its base
        // price.
        return q;
    }
    const cPrice& p = q.price;
    if (p.m_bUseDedudavudo)
        q.eWhy = ulGems >= p.m_ulPrice + p.m_ulPriceAdd ? eWhyNot::None : eWhyNot::NotEnoughGems;
    else if (ulPignoses < p.m_ulPrice)
        q.eWhy = eWhyNot::NotEnoughPignoses;
    else
        q.eWhy = ulGems >= p.m_ulPriceAdd ? eWhyNot::None : eWhyNot::NotEnoughGems;
    return q;
}

void QJGloryLevelUp::ApplyReply(QJGameData& gd, uint32_t uiCharacter, const cPrice& price) {
    // The level comes from the price, not from an increment, so the same reply applied twice sets
    // the same level.
    gd.SetGloryLevel(uiCharacter, price.m_uiNextLevel);
    gd.CalcAllCharactersAttackDamages();
}

QJBlessPurchase::cQuery QJBlessPurchase::Query(const QJGameData& gd, const Row* item, uint64_t ulPignoses) {
    cQuery q;
    if (item == nullptr) return q;
    q.ulPignoses = item->m_NEED_PIGNOSE;
    if (gd.HaveBlessOfPigItem(item->m_ID))
        q.eWhy = eWhyNot::Owned;
    else
        q.eWhy = ulPignoses >= q.ulPignoses ? eWhyNot::None : eWhyNot::NotEnoughPignoses;
    return q;
}

void QJBlessPurchase::ApplyReply(QJGameData& gd, const Row& item) {
    gd.AddBlessOfPigItem(item.m_ID);
    gd.CalcAllCharactersAttackDamages();
}
