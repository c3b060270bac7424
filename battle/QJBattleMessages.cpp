#include "battle/QJBattleMessages.h"

#include <map>
#include <memory>
#include <string>

namespace qjbattle {

ZBMessagePtr FlyMessage(const char* strCommand, engine::Vec3 vTo, float fTime, float fHeight) {
    auto m = std::make_shared<ZBMessage>(strCommand, vTo);
    m->SetParam("FlyTime", fTime);
    m->SetParam("FlyHeight", fHeight);
    return m;
}

ZBMessagePtr MoveMessage(engine::Vec3 vTo) { return std::make_shared<ZBMessage>("StartMove", vTo); }

ZBMessagePtr MoveMessage(engine::Vec3 vTo, engine::Vec3 vNext) {
    auto m = std::make_shared<ZBMessage>("StartMove", vTo);
    m->SetParam("NextMoveTo", vNext);
    return m;
}

const ZBMessagePtr& CommandMessage(const char* strCommand) {
    static std::map<std::string, ZBMessagePtr, std::less<>> s_messages;
    auto it = s_messages.find(std::string_view(strCommand));
    if (it == s_messages.end())
        it = s_messages.emplace(strCommand, std::make_shared<const ZBMessage>(strCommand)).first;
    return it->second;
}

}  // namespace qjbattle
