#pragma once
// Raising a node of the pig grace tree, in one place: pig-tail nodes are bought here with the pig
// tails on hand (up to the amount the row offers), gem nodes are asked here and the server's
// confirmed level applied here; the grace rows only send the request and show the result.

#include <cstdint>

#include "framework/ZBBigDouble.h"

class QJGameData;
class QJGameData_GraceOfPig;

class QJGraceLevelUp {
public:
    enum class eWhyNot : int32_t { None = 0, NoNode, Locked, MaxLevel, NotEnoughPigTails, NotEnoughGems };

    struct cQuery {
        ZBBigDouble bdPigTails;  // the price of a pig-tail node's levels
        uint64_t ulGems = 0;     // the price of a gem node's next level
        eWhyNot eWhy = eWhyNot::NoNode;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // uiAmount levels of a pig-tail node with the pig tails on hand. A price not covered is the
    // first answer, before a locked node or one at its maximum (as the rows show it).
    static cQuery QueryPigTails(const QJGameData& gd, const QJGameData_GraceOfPig* node, uint32_t uiAmount);
    // Buys up to uiAmount levels, one by one while the pig tails last and the node is below its
    // maximum, pays them at once and recalculates what the grace changes; the number bought.
    static uint32_t ExecutePigTails(QJGameData& gd, QJGameData_GraceOfPig* node, uint32_t uiAmount);

    // A gem node's next level with the server-held gems on hand.
    static cQuery QueryGems(const QJGameData_GraceOfPig* node, uint64_t ulGems);
    // The server confirmed a gem node's level: iNewLevel as it answered (below 0 when the reply
    // lacked it, which counts as one level more and is logged).
    static void ApplyGemReply(QJGameData& gd, QJGameData_GraceOfPig* node, int64_t iNewLevel);
};
