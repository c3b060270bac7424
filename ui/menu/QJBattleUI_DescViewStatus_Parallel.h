#pragma once
// The side-mode status panel of a fighter profile: the stats of the fighter's side-mode copy, its
// side-mode skill named in the fighter's own skill colour.

#include "engine/Handle.h"
#include "engine/ui/Text.h"

class QJGameData_Character;

class QJBattleUI_DescViewStatus_Parallel : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_PLevel, m_Text_AttackDamage, m_Text_AttackSpeed,
        m_Text_CriticalProbability, m_Text_CriticalDamage, m_Text_MoveSpeed, m_Text_MultiAttack,
        m_Text_BaseATK, m_Text_HP, m_Text_Defence, m_Text_HPSteal, m_Text_HPRegen;
    engine::Handle<engine::Text> m_Text_PLevel_Title, m_Text_AttackDamage_Title, m_Text_AttackSpeed_Title,
        m_Text_CriticalProbability_Title, m_Text_CriticalDamage_Title, m_Text_MoveSpeed_Title,
        m_Text_MultiAttack_Title, m_Text_BaseATK_Title, m_Text_HP_Title, m_Text_Defence_Title,
        m_Text_HPSteal_Title, m_Text_HPRegen_Title;
    engine::Handle<engine::Text> m_Text_SkillName, m_Text_SkillDetail;

    void Initialize();
    void ShowUI();
    void HideUI();
    bool IsShowing() const;
    // storyGd is the story record; the values are those of its side-mode copy.
    void SetDesc(const QJGameData_Character* storyGd);

    static void Bind(engine::Binder<QJBattleUI_DescViewStatus_Parallel>& b);
};
