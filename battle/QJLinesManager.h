/*
 * Declares the component that ties four scene balloons to the channel objects speaking through
 * them. The public balloon fields are registered in Bind and are only the starting point, since
 * the channels work on copies. The accessors hand out non-owning base pointers, which are null
 * before Initialize and stop being valid when the manager goes or is initialized again.
 */
#pragma once
// The four speech balloons of the main screen (defenders, raiders, castle monsters, dungeon
// monsters), ticked each frame in Battle mode while no tutorial event plays.

#include <memory>

#include "battle/QJLines_Base.h"
#include "engine/Component.h"
#include "engine/Fields.h"

class QJLines_Defender;
class QJLines_Raider;
class QJLines_MonsterCastle;
class QJLines_MonsterDungeon;

class QJLinesManager : public engine::Component {
public:
    QJLines_Base::cLineObj m_LineObj_Defender;
    QJLines_Base::cLineObj m_LineObj_Raider;
    QJLines_Base::cLineObj m_LineObj_MonsterCastle;
    QJLines_Base::cLineObj m_LineObj_MonsterDungeon;

    static void Bind(engine::Binder<QJLinesManager>& b);
    QJLinesManager();
    ~QJLinesManager() override;
    void Awake() override;
    void Update(float dt) override;

    void Initialize();
    void ResetLines();
    void OnDungeon_HideLine();
    void OnDungeon_WaitLine();
    void OnDungeon_ResumeLine();
    void MakeForceLine_BossTimeOver();
    void MakeForceLine_BossTimeOver_Raider();

    QJLines_Base* Defender() const;
    QJLines_Base* Raider() const;
    QJLines_Base* MonsterCastle() const;
    QJLines_Base* MonsterDungeon() const;

private:
    // Set by Initialize and never cleared; calls that arrive earlier are dropped, because the
    // channel pointers are still null.
    bool m_bInitialized = false;
    std::unique_ptr<QJLines_Defender> m_Line_Defender;
    std::unique_ptr<QJLines_Raider> m_Line_Raider;
    std::unique_ptr<QJLines_MonsterCastle> m_Line_MonsterCastle;
    std::unique_ptr<QJLines_MonsterDungeon> m_Line_MonsterDungeon;
};
