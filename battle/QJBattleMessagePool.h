#pragma once
// The move and fly messages a battle sends its units, reused: a message is taken again once no
// machine holds it any more, so kills, floor changes and the pig show send them without
// allocating once the pool has grown to the most ever in flight at once.

#include <memory>
#include <vector>

#include "engine/Vector.h"
#include "framework/ZBMessage.h"

class QJBattleMessagePool {
public:
    ZBMessagePtr Fly(const char* strCommand, engine::Vec3 vTo, float fTime, float fHeight);
    ZBMessagePtr Move(engine::Vec3 vTo);
    ZBMessagePtr Move(engine::Vec3 vTo, engine::Vec3 vNext);

    // The one the battles share.
    static QJBattleMessagePool& Shared();

private:
    using List = std::vector<std::shared_ptr<ZBMessage>>;

    List m_listFly;
    List m_listMove;
    List m_listMoveNext;
};
