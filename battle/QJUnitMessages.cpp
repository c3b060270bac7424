#include "battle/QJUnitMessages.h"

namespace {
// The first message of the list that nobody else holds, or null.
std::shared_ptr<ZBMessage> freeOne(const std::vector<std::shared_ptr<ZBMessage>>& list) {
    for (const auto& m : list)
        if (m.use_count() == 1) return m;
    return nullptr;
}
}  // namespace

// A message is only read through const references; the object itself was made here, not const,
// and is rewritten only while no one else holds it.
void QJUnitMessages::setValue(ZBMessage& msg, const ZBBigDouble& bdDamage) {
    *const_cast<ZBBigDouble*>(msg.ObjValueAs<ZBBigDouble>()) = bdDamage;
}

template <typename T>
void QJUnitMessages::setParam(ZBMessage& msg, const char* name, const T& value) {
    *const_cast<T*>(msg.GetParamAs<T>(name)) = value;
}

const ZBMessage& QJUnitMessages::PreDamage(const ZBBigDouble& bdDamage) {
    if (!m_preDamage) {
        m_preDamage = std::make_shared<ZBMessage>("PreDamage", ZBBigDouble::Zero);
        m_preDamage->SetParam("AttackedBy", m_owner);
    }
    setValue(*m_preDamage, bdDamage);
    return *m_preDamage;
}

std::shared_ptr<ZBMessage> QJUnitMessages::makeDamage(bool bSubDamage) {
    auto msg = std::make_shared<ZBMessage>("Damage", ZBBigDouble::Zero);
    msg->SetParam("AttackedBy", m_owner);
    msg->SetParam("Critical", false);
    if (bSubDamage) msg->SetParam("SubDamage", true);
    (bSubDamage ? m_subDamage : m_damage).push_back(msg);
    return msg;
}

void QJUnitMessages::Reserve(size_t nDamage) {
    while (m_damage.size() < nDamage)
        makeDamage(false);
    while (m_subDamage.size() < nDamage)
        makeDamage(true);
    // A unit set up again may find its last life's message still queued somewhere: two cover it.
    while (m_dead.size() < 2) {
        auto msg = std::make_shared<ZBMessage>("Dead", m_owner);
        msg->SetParam("KilledBy", static_cast<QJCharacter*>(nullptr));
        m_dead.push_back(msg);
    }
    PreDamage(ZBBigDouble::Zero);
}

ZBMessagePtr QJUnitMessages::Damage(const ZBBigDouble& bdDamage, bool bCritical, bool bSubDamage) {
    std::shared_ptr<ZBMessage> msg = freeOne(bSubDamage ? m_subDamage : m_damage);
    if (!msg) msg = makeDamage(bSubDamage);
    setValue(*msg, bdDamage);
    setParam(*msg, "Critical", bCritical);
    return msg;
}

ZBMessagePtr QJUnitMessages::Dead(QJCharacter* killedBy) {
    std::shared_ptr<ZBMessage> msg = freeOne(m_dead);
    if (!msg) {
        msg = std::make_shared<ZBMessage>("Dead", m_owner);
        msg->SetParam("KilledBy", static_cast<QJCharacter*>(nullptr));
        m_dead.push_back(msg);
    }
    setParam(*msg, "KilledBy", killedBy);
    return msg;
}
