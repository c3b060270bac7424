#include "battle/QJCharacterSMS_Hit.h"

#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gamedata/QJGameData_CharacterMonster.h"

void QJCharacterSMS_Hit::OnBegin(const std::string& prev) {
    (void)prev;
    m_bFinished = false;
    QJCharacter* c = GetCharacter();
    if (!c) return;
    m_strAnimationName.assign(c->ChangeAnimation_Hit());
    c->SetAnimationCompleteListener(this);
}

void QJCharacterSMS_Hit::OnEnd(const std::string& next) {
    (void)next;
    if (QJCharacter* c = GetCharacter()) c->SetAnimationCompleteListener(nullptr);
}

std::string_view QJCharacterSMS_Hit::OnTick(float dt) {
    (void)dt;
    return m_bFinished ? "Finished" : std::string_view();
}

void QJCharacterSMS_Hit::OnAnimationComplete(const std::string& name) {
    if (name == m_strAnimationName) OnAnimationStateEnd();
    QJCharacter* c = GetCharacter();
    const auto* monster = c ? dynamic_cast<const QJGameData_CharacterMonster*>(c->GetGameData()) : nullptr;
    // A boss flinches on every hit; this trace is for debugging only and must not reach the
    // server's client log, which takes every error line.
    if (monster && monster->IsBoss())
        engine::Log::Info(c->GetObject()->Name() + " : " + name + " - " + m_strAnimationName);
}
