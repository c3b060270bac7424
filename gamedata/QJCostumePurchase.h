#pragma once
// A fighter's costume: bought for gems through the server (asked here, the confirmed purchase
// applied here) and worn (the records of the fighter and its parallel twin, marked for the save).
// The costume rows send the request, and dress the fighter on its strip.

#include <cstdint>

#include "tables/QJDataTable_Costume.h"

class QJGameData;
class QJGameData_Character;

class QJCostumePurchase {
public:
    using Row = QJDataTable_Costume::QJCostumeTableData;
    enum class eWhyNot : int32_t { None = 0, NoCostume, Owned, NotEnoughGems };
    struct cQuery {
        uint64_t ulGems = 0;  // the price
        eWhyNot eWhy = eWhyNot::NoCostume;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // Buying the costume for the fighter with the server-held gems on hand. Gems short is the first
    // answer, as the row tells it.
    static cQuery Query(const QJGameData_Character* fighter, const Row* costume, uint64_t ulGems);
    // The server confirmed the purchase: the fighter and its twin own the costume, attacks follow.
    static void ApplyReply(QJGameData& gd, QJGameData_Character& fighter, const Row& costume);
    // Any answer to a purchase: the costume achievement is checked.
    static void OnReply(QJGameData& gd);
    // The fighter and its twin wear the costume's slot; their part of the save is marked.
    static void Wear(QJGameData& gd, QJGameData_Character& fighter, const Row& costume);
};
