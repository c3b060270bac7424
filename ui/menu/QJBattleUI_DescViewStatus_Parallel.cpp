/*
 * Fills a panel of stat labels from the side-mode record that belongs to a story fighter. Bind
 * names the label handles for the engine, Initialize translates the title labels, and SetDesc
 * writes the values. The panel keeps no fighter of its own: SetDesc looks the copy up by the story
 * record's ID on each call, so the texts stay as they are until it is called again, even if the
 * stats have moved on.
 */
#include "ui/menu/QJBattleUI_DescViewStatus_Parallel.h"

#include <cmath>

#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_DescViewStatus_Parallel);

void QJBattleUI_DescViewStatus_Parallel::Bind(engine::Binder<QJBattleUI_DescViewStatus_Parallel>& b) {
    using C = QJBattleUI_DescViewStatus_Parallel;
    // Nothing else in this class fills the handles, so a label added to the header needs its line
    // here too.
    b.Field("m_Text_PLevel", &C::m_Text_PLevel);
    b.Field("m_Text_AttackDamage", &C::m_Text_AttackDamage);
    b.Field("m_Text_AttackSpeed", &C::m_Text_AttackSpeed);
    b.Field("m_Text_CriticalProbability", &C::m_Text_CriticalProbability);
    b.Field("m_Text_CriticalDamage", &C::m_Text_CriticalDamage);
    b.Field("m_Text_MoveSpeed", &C::m_Text_MoveSpeed);
    b.Field("m_Text_MultiAttack", &C::m_Text_MultiAttack);
    b.Field("m_Text_BaseATK", &C::m_Text_BaseATK);
    b.Field("m_Text_HP", &C::m_Text_HP);
    b.Field("m_Text_Defence", &C::m_Text_Defence);
    b.Field("m_Text_HPSteal", &C::m_Text_HPSteal);
    b.Field("m_Text_HPRegen", &C::m_Text_HPRegen);
    b.Field("m_Text_PLevel_Title", &C::m_Text_PLevel_Title);
    b.Field("m_Text_AttackDamage_Title", &C::m_Text_AttackDamage_Title);
    b.Field("m_Text_AttackSpeed_Title", &C::m_Text_AttackSpeed_Title);
    b.Field("m_Text_CriticalProbability_Title", &C::m_Text_CriticalProbability_Title);
    b.Field("m_Text_CriticalDamage_Title", &C::m_Text_CriticalDamage_Title);
    b.Field("m_Text_MoveSpeed_Title", &C::m_Text_MoveSpeed_Title);
    b.Field("m_Text_MultiAttack_Title", &C::m_Text_MultiAttack_Title);
    b.Field("m_Text_BaseATK_Title", &C::m_Text_BaseATK_Title);
    b.Field("m_Text_HP_Title", &C::m_Text_HP_Title);
    b.Field("m_Text_Defence_Title", &C::m_Text_Defence_Title);
    b.Field("m_Text_HPSteal_Title", &C::m_Text_HPSteal_Title);
    b.Field("m_Text_HPRegen_Title", &C::m_Text_HPRegen_Title);
    b.Field("m_Text_SkillName", &C::m_Text_SkillName);
    b.Field("m_Text_SkillDetail", &C::m_Text_SkillDetail);
}

void QJBattleUI_DescViewStatus_Parallel::Initialize() {
    // The list holds pointers to the handles, so the loop works on the members themselves and not
    // on copies. A new title belongs both here and in Bind.
    for (auto* h : {&m_Text_PLevel_Title, &m_Text_AttackDamage_Title, &m_Text_AttackSpeed_Title,
                    &m_Text_CriticalProbability_Title, &m_Text_CriticalDamage_Title, &m_Text_MoveSpeed_Title,
                    &m_Text_MultiAttack_Title, &m_Text_BaseATK_Title, &m_Text_HP_Title, &m_Text_Defence_Title,
                    &m_Text_HPSteal_Title, &m_Text_HPRegen_Title})
        QJMenuText::LocalizeLabel(h->Get());
}

void QJBattleUI_DescViewStatus_Parallel::ShowUI() { GetObject()->SetActive(true); }
void QJBattleUI_DescViewStatus_Parallel::HideUI() { GetObject()->SetActive(false); }
// Reads the object's own flag, the one ShowUI and HideUI set.
bool QJBattleUI_DescViewStatus_Parallel::IsShowing() const { return GetObject()->ActiveSelf(); }

// A null record, missing game data or a fighter without a side-mode copy returns before anything
// is written, so the panel then keeps the texts of the fighter shown before. HP is floored before
// it is printed: 1234.9 shows as 1234.
void QJBattleUI_DescViewStatus_Parallel::SetDesc(const QJGameData_Character* storyGd) {
    const QJGameData* state = QJGameData::Instance;
    if (storyGd == nullptr || state == nullptr) return;
    const QJGameData_CharacterParallelPlayer* p = state->GetParallelPlayerGameData(storyGd->GetID());
    if (p == nullptr) return;
    // Skips a label that is not there, so one missing handle does not keep the other stats from
    // being written.
    auto set = [](engine::Handle<engine::Text>& h, const std::string& s) {
        if (engine::Text* t = h.Get()) t->SetText(s);
    };
    using N = ZBNumberFormat;
    using F = ZBStringFormat;
    set(m_Text_PLevel, N::Format(p->GetParallelLevel(), "0.00"));
    set(m_Text_AttackDamage, N::Format(p->GetAttackDamage().ToDouble(), "0.0"));
    set(m_Text_AttackSpeed, N::Format(static_cast<double>(p->GetAttackSpeed()), "0.0"));
    set(m_Text_CriticalProbability, F::Format("{0}%", p->GetCriticalProbability()));
    set(m_Text_CriticalDamage, F::Format("{0}%", p->GetCriticalDamage().ToString()));
    set(m_Text_MoveSpeed, F::Format("{0}", p->GetMoveSpeed()));
    set(m_Text_MultiAttack, F::Format("{0}", p->GetMultiTarget()));
    set(m_Text_BaseATK, N::Format(p->GetBaseATK(), "0.00"));
    set(m_Text_HP, N::G15(std::floor(p->GetHP_Max().ToDouble())));
    set(m_Text_Defence, N::Format(p->GetDefence(), "0.0"));
    set(m_Text_HPSteal, N::Format(p->GetHPSteal(), "0.0"));
    set(m_Text_HPRegen, N::Format(p->GetHPRegen(), "0.0"));
    set(m_Text_SkillName, p->GetSkillName());
    // The colour is looked up with the story record's ID, not with the copy's. The set helper
    // writes text only, so the handle is resolved once more for the colour.
    if (engine::Text* t = m_Text_SkillName.Get()) t->SetColor(QJCharacter::GetSkillColor(storyGd->GetID()));
    set(m_Text_SkillDetail, F::Format("{0}\n{1}", p->GetSkillDesc(), p->GetSkillCoolTimeDesc()));
}
