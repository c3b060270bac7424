#pragma once
// The messages one unit sends for its hits and its death, made once and rewritten in place when
// nobody holds them any more, so a running fight builds no message objects. A rewritten message is
// one whose only holder is this list: no queue and no receiver can still read it.

#include <memory>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBMessage.h"

class QJCharacter;

class QJUnitMessages {
public:
    explicit QJUnitMessages(QJCharacter* owner) : m_owner(owner) {}

    // "PreDamage" (value: the damage, "AttackedBy": the owner); handed over directly, never queued.
    const ZBMessage& PreDamage(const ZBBigDouble& bdDamage);
    // "Damage" (value, "AttackedBy" = the owner, "Critical", and "SubDamage" true when bSubDamage).
    ZBMessagePtr Damage(const ZBBigDouble& bdDamage, bool bCritical, bool bSubDamage);
    // "Dead" (value: the owner, "KilledBy": the killer or null).
    ZBMessagePtr Dead(QJCharacter* killedBy);
    // Makes the messages a unit has in flight at once in a busy fight (its strikes and shots
    // land within a frame and are read at the targets' next update), so that the fight itself
    // makes none; more are made only past that.
    void Reserve(size_t nDamage);

private:
    std::shared_ptr<ZBMessage> makeDamage(bool bSubDamage);
    static void setValue(ZBMessage& msg, const ZBBigDouble& bdDamage);
    template <typename T>
    static void setParam(ZBMessage& msg, const char* name, const T& value);

    QJCharacter* m_owner;
    std::shared_ptr<ZBMessage> m_preDamage;
    std::vector<std::shared_ptr<ZBMessage>> m_damage;     // without "SubDamage"
    std::vector<std::shared_ptr<ZBMessage>> m_subDamage;  // with "SubDamage"
    std::vector<std::shared_ptr<ZBMessage>> m_dead;
};
