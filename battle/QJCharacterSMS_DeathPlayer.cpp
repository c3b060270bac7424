/*
 * Moves the fallen unit towards a point fixed on entry, at 300 units a second, so the run takes
 * about 3.3 s. It reports no command even at the end, so the machine is not sent back to Idle.
 */
#include "battle/QJCharacterSMS_DeathPlayer.h"

#include "battle/QJCharacter.h"
#include "battle/QJVector.h"

void QJCharacterSMS_DeathPlayer::OnBegin(const std::string& prev) {
    (void)prev;
    m_bFinished = false;
    m_fSmokeTime = 0.0f;
    QJCharacter* c = GetCharacter();
    if (!c) return;
    c->ChangeAnimation_Walk();
    c->SetFaceDeath();
    const engine::Vec3 p = c->GetPosition();
    m_vTargetPos = {p.x - 1000.0f, p.y, p.z};
}

std::string_view QJCharacterSMS_DeathPlayer::OnTick(float dt) {
    QJCharacter* c = GetCharacter();
    if (m_bFinished || !c) return {};
    const engine::Vec3 pos = c->GetPosition();
    const engine::Vec3 d = qj::Flat(qj::Sub(m_vTargetPos, pos));
    m_fSmokeTime -= dt;
    if (m_fSmokeTime <= 0.0f) {
        // Adding to the overrun instead of resetting keeps the puffs 0.3 s apart on average.
        m_fSmokeTime += 0.3f;
        if (c->JumpTime() <= 0.0f) c->MakeSmokeEffect();
    }
    const engine::Vec3 s = qj::Mul(qj::Normalized(d), dt * 300.0f);
    // A step that would reach or pass the goal lands exactly on it.
    if (!c->Check_Near(m_vTargetPos) && qj::Length(s) < qj::Length(d)) {
        c->SetPosition(qj::Add(pos, s));
        c->SetDirection(d.x >= 0.0f);
    } else {
        c->SetPosition(m_vTargetPos);
        m_bFinished = true;
    }
    return {};
}
