/*
 * Forwards fly and move requests to the shared pool, while command-only messages come from a map
 * kept here that fills on first use and is never emptied.
 */
#include "battle/QJBattleMessages.h"

#include "battle/QJBattleMessagePool.h"

#include <map>
#include <memory>
#include <string>

namespace qjbattle {

ZBMessagePtr FlyMessage(const char* strCommand, engine::Vec3 vTo, float fTime, float fHeight) {
    return QJBattleMessagePool::Shared().Fly(strCommand, vTo, fTime, fHeight);
}

ZBMessagePtr MoveMessage(engine::Vec3 vTo) { return QJBattleMessagePool::Shared().Move(vTo); }

ZBMessagePtr MoveMessage(engine::Vec3 vTo, engine::Vec3 vNext) {
    return QJBattleMessagePool::Shared().Move(vTo, vNext);
}

const ZBMessagePtr& CommandMessage(const char* strCommand) {
    // The transparent comparator lets the lookup run without building a std::string, and map nodes
    // do not move, so references handed out earlier survive later inserts.
    static std::map<std::string, ZBMessagePtr, std::less<>> s_messages;
    auto it = s_messages.find(std::string_view(strCommand));
    if (it == s_messages.end())
        it = s_messages.emplace(strCommand, std::make_shared<const ZBMessage>(strCommand)).first;
    return it->second;
}

}  // namespace qjbattle
