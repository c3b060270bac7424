/*
 * Judges a costume purchase, records it once confirmed and switches the worn slot. Query changes
 * nothing; ApplyReply and Wear write to the fighter and, when one exists, its parallel twin, so
 * the two records stay alike.
 */
#include "gamedata/QJCostumePurchase.h"

#include "gamedata/QJGameData.h"

QJCostumePurchase::cQuery QJCostumePurchase::Query(const QJGameData_Character* fighter, const Row* costume,
                                                   uint64_t ulGems) {
    cQuery q;
    if (fighter == nullptr || costume == nullptr) return q;
    q.ulGems = costume->m_PRICE;
    // Gems equal to the price suffice. An owned costume still reports NotEnoughGems when gems are
    // short.
    if (ulGems < q.ulGems)
        q.eWhy = eWhyNot::NotEnoughGems;
    else
        q.eWhy = fighter->IsBoughtCostume(costume->m_ID) ? eWhyNot::Owned : eWhyNot::None;
    return q;
}

void QJCostumePurchase::ApplyReply(QJGameData& gd, QJGameData_Character& fighter, const Row& costume) {
    fighter.AddBoughtCostume(costume.m_ID);
    if (QJGameData_Character* twin = gd.GetParallelPlayerGameData(fighter.GetID()))
        twin->AddBoughtCostume(costume.m_ID);
    // Comes after both records are updated, so the calculation sees the new costume.
    gd.CalcAllCharactersAttackDamages();
}

void QJCostumePurchase::OnReply(QJGameData& gd) {
    gd.CheckAchievementComplete(QJDataTable_Achievement::eAchievementType::check_costume);
}

void QJCostumePurchase::Wear(QJGameData& gd, QJGameData_Character& fighter, const Row& costume) {
    fighter.SetCurrentCostumeSlotID(costume.m_COSTUME_SLOT_ID);
    if (QJGameData_Character* twin = gd.GetParallelPlayerGameData(fighter.GetID()))
        twin->SetCurrentCostumeSlotID(costume.m_COSTUME_SLOT_ID);
    // Only raiders and defenders have a part to mark here; other types mark nothing.
    if (fighter.GetCharacterType() == QJGameData_Character::eCharacterType::Raider)
        gd.SetChanged_ra();
    else if (fighter.GetCharacterType() == QJGameData_Character::eCharacterType::Defender)
        gd.SetChanged_df();
}
