#pragma once
// The pig presents tab's purchases that the server prices and confirms: a glory level (pig noses
// or gems) and a bless item (pig noses). Each is asked locally (the price, whether the currencies
// on hand cover it, why not) and its confirmed reply is applied to the player state here, once;
// the menus send the request and show the result.

#include <cstdint>

#include "tables/QJDataTable_BlessOfPig.h"

class QJGameData;

class QJGloryLevelUp {
public:
    // What the next level costs at level n with the normal level (the highest bought without force).
    struct cPrice {
        uint32_t m_uiNextLevel = 0;
        bool m_bUseDedudavudo = false;  // the base is paid in gems, else in pig noses
        uint64_t m_ulPrice = 0;
        bool m_bIsForceLevelUp = false;
        uint64_t m_ulPriceAdd = 0;  // extra gems of a forced level-up
        uint64_t RequestPignose() const { return m_bUseDedudavudo ? 0 : m_ulPrice; }
        uint64_t RequestGem() const { return m_bUseDedudavudo ? m_ulPrice + m_ulPriceAdd : m_ulPriceAdd; }
    };
    enum class eWhyNot : int32_t { None = 0, NotOpen, NotEnoughPignoses, NotEnoughGems };
    struct cQuery {
        cPrice price;
        eWhyNot eWhy = eWhyNot::NotOpen;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    static cPrice Price(uint32_t uiLevel, uint32_t uiNormalLevel);
    // The character's glory level (0 when none was bought).
    static uint32_t Level(const QJGameData& gd, uint32_t uiCharacter);
    // The next level of the character's glory with the server-held gems and pig noses on hand. No
    // level can be bought before the normal level opens.
    static cQuery Query(const QJGameData& gd, uint32_t uiCharacter, uint64_t ulGems, uint64_t ulPignoses);
    // The server confirmed the level of the price: it is the character's, and attacks follow it.
    static void ApplyReply(QJGameData& gd, uint32_t uiCharacter, const cPrice& price);
};

class QJBlessPurchase {
public:
    using Row = QJDataTable_BlessOfPig::QJBlessOfPigTableData;
    enum class eWhyNot : int32_t { None = 0, NoItem, Owned, NotEnoughPignoses };
    struct cQuery {
        uint64_t ulPignoses = 0;  // the price
        eWhyNot eWhy = eWhyNot::NoItem;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    static cQuery Query(const QJGameData& gd, const Row* item, uint64_t ulPignoses);
    // The server confirmed the purchase: the item is the player's, and attacks follow it.
    static void ApplyReply(QJGameData& gd, const Row& item);
};
