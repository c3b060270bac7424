/*
 * Plays a monster's death on two clocks, one after the other: m_fRemainTime covers the throw and
 * the rest on the ground, then m_fDisappearTime covers the fade and removal. OnBegin must run
 * before KilledBy, which replaces the default throw.
 */
#include "battle/QJCharacterSMS_Death.h"

#include <algorithm>

#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "engine/Object.h"
#include "gamedata/QJGameData_CharacterMonster.h"

void QJCharacterSMS_Death::OnBegin(const std::string& prev) {
    (void)prev;
    QJCharacter* c = GetCharacter();
    if (!c) return;
    m_strAnimationName.assign(c->ChangeAnimation_Death());
    c->SetFaceDeath();
    m_fRemainTime = 1.0f;
    m_fDisappearTime = 1.0f;
    m_vStartPos = c->GetPosition();
    m_fFlySpeed = 1.0f;
}

void QJCharacterSMS_Death::KilledBy(QJCharacter* killer) {
    QJCharacter* c = GetCharacter();
    if (!killer || !c) {
        m_fFlySpeed = 0.0f;
        return;
    }
    // Despite its name this is the whole distance of the throw: a move speed of 100 gives 150
    // units, negative when the killer stands to the right or level.
    m_fFlySpeed = c->GetStatus()->GetMoveSpeed() * 1.5f;
    if (killer->GetPosition().x >= c->GetPosition().x) m_fFlySpeed = -m_fFlySpeed;
}

std::string_view QJCharacterSMS_Death::OnTick(float dt) {
    QJCharacter* c = GetCharacter();
    if (!c || !c->Initialized()) return {};
    // The throw is over after a quarter of the second; at 0.1 s it has covered 40%.
    const float slide = std::min(1.0f, (1.0f - m_fRemainTime) * 4.0f);
    c->GetObject()->GetTransform().localPosition = {m_vStartPos.x + m_fFlySpeed * slide, m_vStartPos.y,
                                                    QJCharacter::MakePosZ(m_vStartPos.y)};
    if (m_fRemainTime > 0.0f) {
        m_fRemainTime -= dt;
        if (m_fRemainTime <= 0.0f) {
            m_fRemainTime = 0.0f;
            c->SetDeath_ShadowAndGauge();
        }
        return {};
    }
    const auto* monster = dynamic_cast<const QJGameData_CharacterMonster*>(c->GetGameData());
    if (monster && monster->IsBoss()) return {};
    // At double rate the fade takes half a second.
    m_fDisappearTime -= 2.0f * dt;
    c->SetAlpha(std::max(0.0f, m_fDisappearTime));
    if (m_fDisappearTime <= 0.0f && c->OwnerBattle()) c->OwnerBattle()->RemoveMonster(c);
    return {};
}
