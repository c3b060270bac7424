/*
 * Writes a fighter's story stats into a panel of labels, reading them straight from the record it
 * is given. Initialize handles the fixed titles and SetDesc the values, and neither depends on the
 * other having run. The record is not kept, so a level gained while the panel is open appears only
 * after another SetDesc.
 */
#include "ui/menu/QJBattleUI_DescViewStatus_Story.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_Character.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_DescViewStatus_Story);

void QJBattleUI_DescViewStatus_Story::Bind(engine::Binder<QJBattleUI_DescViewStatus_Story>& b) {
    using C = QJBattleUI_DescViewStatus_Story;
    // The string is the name the engine knows the field by, and the handle beside it is what
    // SetDesc or Initialize later resolves. A label needs both to be filled.
    b.Field("m_Text_DPS", &C::m_Text_DPS);
    b.Field("m_Text_AttackDamage", &C::m_Text_AttackDamage);
    b.Field("m_Text_AttackSpeed", &C::m_Text_AttackSpeed);
    b.Field("m_Text_CriticalProbability", &C::m_Text_CriticalProbability);
    b.Field("m_Text_CriticalDamage", &C::m_Text_CriticalDamage);
    b.Field("m_Text_MoveSpeed", &C::m_Text_MoveSpeed);
    b.Field("m_Text_MultiAttack", &C::m_Text_MultiAttack);
    b.Field("m_Text_DPS_Title", &C::m_Text_DPS_Title);
    b.Field("m_Text_AttackDamage_Title", &C::m_Text_AttackDamage_Title);
    b.Field("m_Text_AttackSpeed_Title", &C::m_Text_AttackSpeed_Title);
    b.Field("m_Text_CriticalProbability_Title", &C::m_Text_CriticalProbability_Title);
    b.Field("m_Text_CriticalDamage_Title", &C::m_Text_CriticalDamage_Title);
    b.Field("m_Text_MoveSpeed_Title", &C::m_Text_MoveSpeed_Title);
    b.Field("m_Text_MultiAttack_Title", &C::m_Text_MultiAttack_Title);
    b.Field("m_Text_SkillName", &C::m_Text_SkillName);
    b.Field("m_Text_SkillDetail", &C::m_Text_SkillDetail);
}

void QJBattleUI_DescViewStatus_Story::Initialize() {
    // Only the titles are translated here. The skill name and skill detail have no title label and
    // get their whole text from SetDesc.
    for (auto* h : {&m_Text_DPS_Title, &m_Text_AttackDamage_Title, &m_Text_AttackSpeed_Title,
                    &m_Text_CriticalProbability_Title, &m_Text_CriticalDamage_Title, &m_Text_MoveSpeed_Title,
                    &m_Text_MultiAttack_Title})
        QJMenuText::LocalizeLabel(h->Get());
}

void QJBattleUI_DescViewStatus_Story::ShowUI() { GetObject()->SetActive(true); }
void QJBattleUI_DescViewStatus_Story::HideUI() { GetObject()->SetActive(false); }
bool QJBattleUI_DescViewStatus_Story::IsShowing() const { return GetObject()->ActiveSelf(); }

// Three parts make up most combat stats: total, level part and coloured bonus part, so 12 made of
// 10 and 2 reads "12 (10 + 2)". The total comes from the record's own getter and is not added up
// here. For the critical stats the percent sign follows the total alone. Move speed and multi
// attack show a single number. A null record leaves the previous texts standing.
void QJBattleUI_DescViewStatus_Story::SetDesc(const QJGameData_Character* gd) {
    if (gd == nullptr) return;
    // Tolerates an unset handle, so a panel laid out without some of the labels still shows the
    // rest.
    auto set = [](engine::Handle<engine::Text>& h, const std::string& s) {
        if (engine::Text* t = h.Get()) t->SetText(s);
    };
    using M = ZBMath;
    using F = ZBStringFormat;
    set(m_Text_DPS, M::ToAlphabetNumber(gd->GetDPS()));
    set(m_Text_AttackDamage,
        F::Format("{0} ({1} + <color=#FC3DF5FF>{2}</color>)", M::ToAlphabetNumber(gd->GetAttackDamage()),
                  M::ToAlphabetNumber(gd->GetAttackDamage_Level()),
                  M::ToAlphabetNumber(gd->GetAttackDamage_Additional())));
    set(m_Text_AttackSpeed, F::Format("{0} ({1} + <color=#FC3DF5FF>{2}</color>)", gd->GetAttackSpeed(),
                                      gd->GetAttackSpeed_Level(), gd->GetAttackSpeed_Additional()));
    set(m_Text_CriticalProbability,
        F::Format("{0}% ({1} + <color=#FC3DF5FF>{2}</color>)", gd->GetCriticalProbability(),
                  gd->GetCriticalProbability_Level(), gd->GetCriticalProbability_Additional()));
    set(m_Text_CriticalDamage,
        F::Format("{0}% ({1} + <color=#FC3DF5FF>{2}</color>)", M::ToAlphabetNumber(gd->GetCriticalDamage()),
                  M::ToAlphabetNumber(gd->GetCriticalDamage_Level()),
                  M::ToAlphabetNumber(gd->GetCriticalDamage_Additional())));
    set(m_Text_MoveSpeed, F::Format("{0}", gd->GetMoveSpeed()));
    set(m_Text_MultiAttack, F::Format("{0}", gd->GetMultiTarget()));
    set(m_Text_SkillName, gd->GetSkillName());
    set(m_Text_SkillDetail, F::Format("{0}\n{1}", gd->GetSkillDesc(), gd->GetSkillCoolTimeDesc()));
}
