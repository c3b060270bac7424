/*
 * Supplies the parts of levelling up that need the full player and fighter types, while the
 * templates in the header do the summing and looping. QueryNext and ExecuteNext wrap a single
 * fighter in a one-element list and so go through the same Query and Execute as a batch.
 */
#include "gamedata/QJLevelUp.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "tables/QJPlayerTableData.h"

ZBBigDouble QJLevelUp::Price(uint64_t ulLevel, bool bGrace) {
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;
    if (calc == nullptr) return ZBBigDouble::Zero;
    return bGrace ? calc->GetLevelUpGoldByLevel(ulLevel) : calc->GetLevelUpGoldByLevel_noGraceOfPig(ulLevel);
}

QJLevelUp::cQuery QJLevelUp::QueryNext(const QJGameData& gd, const QJGameData_Character* fighter) {
    // A null fighter is passed on with target 0; Query skips it and answers NoFighter. eWho::All
    // lets a fighter at level 0 be taken, with level 1 as its target.
    const std::array<const QJGameData_Character*, 1> one{fighter};
    return Query(gd, one, fighter != nullptr ? fighter->GetLevel() + 1 : 0, eWho::All);
}

bool QJLevelUp::ExecuteNext(QJGameData& gd, QJGameData_Character* fighter, const cQuery& q) {
    // Refuses a query that no longer fits: if it was made at level 7 for level 8 and the fighter
    // has since reached 8, the next level is 9 and nothing is paid.
    if (fighter == nullptr || !q.CanDo() || q.ulTo != fighter->GetLevel() + 1) return false;
    const std::array<QJGameData_Character*, 1> one{fighter};
    // The returned count is ignored, because a hire that alone reaches the target is not counted
    // as raised.
    Execute(gd, one, q.ulTo, q.bdGold, eWho::All, [](QJGameData_Character*) {});
    return true;
}

void QJLevelUp::GiveGoldFor(QJGameData& gd, const ZBBigDouble& bdPrice) {
    // Only the gap is added: with 30 gold and a price of 100, 70 is given, and nothing when the
    // gold already covers it.
    if (gd.ZBNGold() < bdPrice) gd.AddGold(bdPrice - gd.ZBNGold());
}

uint64_t QJLevelUp::maxLevel() { return QJPlayerTableData::kMaxLevel; }

const ZBBigDouble& QJLevelUp::gold(const QJGameData& gd) { return gd.ZBNGold(); }

void QJLevelUp::pay(QJGameData& gd, const ZBBigDouble& bdGold) { gd.SubtractGold(bdGold); }

void QJLevelUp::hire(QJGameData& gd, QJGameData_Character& f) {
    if (f.GetCharacterType() == QJGameData_Character::eCharacterType::Defender)
        gd.Hire_Defender(static_cast<QJGameData_CharacterDefender*>(&f));
    else if (f.GetCharacterType() == QJGameData_Character::eCharacterType::Raider)
        gd.Hire_Raider(static_cast<QJGameData_CharacterRaider*>(&f));
}

void QJLevelUp::raise(QJGameData& gd, QJGameData_Character& f, uint64_t ulAddLevel) {
    if (f.GetCharacterType() == QJGameData_Character::eCharacterType::Defender)
        gd.LevelUp_Defender(static_cast<QJGameData_CharacterDefender*>(&f), ulAddLevel);
    else if (f.GetCharacterType() == QJGameData_Character::eCharacterType::Raider)
        gd.LevelUp_Raider(static_cast<QJGameData_CharacterRaider*>(&f), ulAddLevel);
}
