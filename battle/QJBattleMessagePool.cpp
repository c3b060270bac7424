/*
 * Hands out fly and move messages, reusing old ones rather than allocating for each call. A call
 * scans its list for a message nobody else holds, overwrites its values and returns it; failing
 * that, it creates one and keeps it. A list thus grows only to the most messages held at once.
 */
#include "battle/QJBattleMessagePool.h"

QJBattleMessagePool& QJBattleMessagePool::Shared() {
    static QJBattleMessagePool s_pool;
    return s_pool;
}

ZBMessagePtr QJBattleMessagePool::Fly(const char* strCommand, engine::Vec3 vTo, float fTime, float fHeight) {
    for (const auto& m : m_listFly) {
        // A count of 1 means only the list holds it; a caller still keeping the pointer prevents
        // reuse.
        if (m.use_count() != 1) continue;
        m->SetCommand(strCommand);  // "StartFly" / "AddFly" fit the string's own room
        *m->MutableObjValueAs<engine::Vec3>() = vTo;
        *m->MutableParamAs<float>("FlyTime") = fTime;
        *m->MutableParamAs<float>("FlyHeight") = fHeight;
        return m;
    }
    auto m = std::make_shared<ZBMessage>(strCommand, vTo);
    m->SetParam("FlyTime", fTime);
    m->SetParam("FlyHeight", fHeight);
    m_listFly.push_back(m);
    return m;
}

ZBMessagePtr QJBattleMessagePool::Move(engine::Vec3 vTo) {
    for (const auto& m : m_listMove) {
        if (m.use_count() != 1) continue;
        *m->MutableObjValueAs<engine::Vec3>() = vTo;
        return m;
    }
    auto m = std::make_shared<ZBMessage>("StartMove", vTo);
    m_listMove.push_back(m);
    return m;
}

ZBMessagePtr QJBattleMessagePool::Move(engine::Vec3 vTo, engine::Vec3 vNext) {
    // A separate list, so a reused plain move never carries a stale NextMoveTo.
    for (const auto& m : m_listMoveNext) {
        if (m.use_count() != 1) continue;
        *m->MutableObjValueAs<engine::Vec3>() = vTo;
        *m->MutableParamAs<engine::Vec3>("NextMoveTo") = vNext;
        return m;
    }
    auto m = std::make_shared<ZBMessage>("StartMove", vTo);
    m->SetParam("NextMoveTo", vNext);
    m_listMoveNext.push_back(m);
    return m;
}
