#pragma once
// The story status panel of a fighter profile: DPS and each stat split into its level part and
// its bonus part.

#include "engine/Handle.h"
#include "engine/ui/Text.h"

class QJGameData_Character;

class QJBattleUI_DescViewStatus_Story : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_DPS, m_Text_AttackDamage, m_Text_AttackSpeed,
        m_Text_CriticalProbability, m_Text_CriticalDamage, m_Text_MoveSpeed, m_Text_MultiAttack;
    engine::Handle<engine::Text> m_Text_DPS_Title, m_Text_AttackDamage_Title, m_Text_AttackSpeed_Title,
        m_Text_CriticalProbability_Title, m_Text_CriticalDamage_Title, m_Text_MoveSpeed_Title,
        m_Text_MultiAttack_Title;
    engine::Handle<engine::Text> m_Text_SkillName, m_Text_SkillDetail;

    void Initialize();
    void ShowUI();
    void HideUI();
    bool IsShowing() const;
    void SetDesc(const QJGameData_Character* gd);

    static void Bind(engine::Binder<QJBattleUI_DescViewStatus_Story>& b);
};
