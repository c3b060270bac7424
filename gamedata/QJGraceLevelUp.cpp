/*
 * Prices and applies level-ups of grace nodes along two paths. For pig tails, a query gives the
 * price of several levels and the purchase then runs here level by level, ending in a single
 * payment. For gems, the query only compares the price with the gems passed in, and the level is
 * changed later from the server's reply. Both paths recalculate the characters' attack damage
 * after the change.
 */
#include "gamedata/QJGraceLevelUp.h"

#include "engine/Log.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_GraceOfPig.h"

namespace {

// The null test must stay first, as the later ones call the node. A locked node is reported as
// Locked even if it is also at its maximum.
QJGraceLevelUp::eWhyNot whyNot(const QJGameData_GraceOfPig* node) {
    if (node == nullptr || node->GetTableData() == nullptr) return QJGraceLevelUp::eWhyNot::NoNode;
    if (!node->IsEnabled()) return QJGraceLevelUp::eWhyNot::Locked;
    if (node->IsLevelMax()) return QJGraceLevelUp::eWhyNot::MaxLevel;
    return QJGraceLevelUp::eWhyNot::None;
}

}  // namespace

QJGraceLevelUp::cQuery QJGraceLevelUp::QueryPigTails(const QJGameData& gd, const QJGameData_GraceOfPig* node,
                                                     uint32_t uiAmount) {
    cQuery q;
    // The untouched query already says NoNode.
    if (node == nullptr || node->GetTableData() == nullptr) return q;
    q.bdPigTails = node->GetNeedPigTail_AddLevel(uiAmount);
    q.eWhy = gd.ZBNPigTail() < q.bdPigTails ? eWhyNot::NotEnoughPigTails : whyNot(node);
    return q;
}

uint32_t QJGraceLevelUp::ExecutePigTails(QJGameData& gd, QJGameData_GraceOfPig* node, uint32_t uiAmount) {
    if (node == nullptr || !node->IsEnabled()) return 0;
    ZBBigDouble spent = ZBBigDouble::Zero;
    uint32_t bought = 0;
    for (uint32_t i = 0; i < uiAmount; ++i) {
        const ZBBigDouble price = node->GetNeedPigTail();
        // The pig tails are taken only after the loop, so the sum so far has to be added to the
        // next price. With 100 on hand and prices of 30, 40 and 50, two levels are bought for 70,
        // as the third would bring the sum to 120.
        if (gd.ZBNPigTail() < spent + price) break;
        spent += price;
        gd.LevelUp_GraceOfPig(node, 1);
        ++bought;
        if (node->IsLevelMax()) break;
    }
    gd.SubtractPigTail(spent);
    gd.SetChanged_gp();
    gd.CalcAllCharactersAttackDamages();
    gd.CalcTotalBuildingTime();
    return bought;
}

QJGraceLevelUp::cQuery QJGraceLevelUp::QueryGems(const QJGameData_GraceOfPig* node, uint64_t ulGems) {
    cQuery q;
    if (node == nullptr || node->GetTableData() == nullptr) return q;
    q.ulGems = node->GetNeedGem();
    q.eWhy = ulGems < q.ulGems ? eWhyNot::NotEnoughGems : whyNot(node);
    return q;
}

void QJGraceLevelUp::ApplyGemReply(QJGameData& gd, QJGameData_GraceOfPig* node, int64_t iNewLevel) {
    if (node == nullptr) return;
    // A reply of 0 is a valid level and is set as it stands; only a negative value takes the
    // one-level fallback.
    if (iNewLevel >= 0) {
        gd.SetLevelUpNewLevel_GraceOfPig(node, static_cast<uint32_t>(iNewLevel));
    } else {
        gd.LevelUp_GraceOfPig(node, 1);
        engine::Log::Error("onBuyGopLevelUpComplete : newlevel not found");
    }
    gd.CalcAllCharactersAttackDamages();
}
