#include "battle/QJCharacterSMS_Hit.h"

#include "battle/QJCharacter.h"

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

// A boss flinches on every hit (in a raid show, many times a second): no trace line here, which
// would build a text and run the log hooks for each completion of a steady fight.
void QJCharacterSMS_Hit::OnAnimationComplete(const std::string& name) {
    if (name == m_strAnimationName) OnAnimationStateEnd();
}
