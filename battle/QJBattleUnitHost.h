#pragma once
// What a battle offers the units, projectiles and effects it holds: its kind, its unit lists, its
// walk area, the hooks a unit calls when it is set up, dies or fades, and the side-mode and castle
// questions the unit states ask. QJBattle implements it; the neutral defaults answer for a battle
// that has no such rule (a story strip has no tanker, the base has no pig show).

#include <string>
#include <vector>

#include "battle/QJInGameUI_DamageText.h"
#include "engine/AssetRef.h"
#include "engine/Vector.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBMessage.h"

namespace engine {
class Object;
}
class QJCharacter;
class QJGameData_Character;

class QJBattleUnitHost {
public:
    enum class eBattleType : int { Castle = 0, Dungeon = 1, Realty = 2, ParallelVuzezuzo = 3, Raid = 4 };
    enum class eOnePunchMode : int { None = 0, OnePunch = 1 };
    // The walk area's edges (for the wander logs and the clip).
    struct cAreaBox {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    };
    using eDamageTextType = QJInGameUI_DamageText::eType;

    virtual ~QJBattleUnitHost() = default;

    virtual eBattleType BattleType() const = 0;
    virtual eOnePunchMode GetCurrentOnePunchMode() { return eOnePunchMode::None; }

    // The lists, in spawn order (owned by the battle; units only read them).
    virtual const std::vector<QJCharacter*>& ListAllCharacters() const = 0;
    virtual const std::vector<QJCharacter*>& ListRaiders() const = 0;
    virtual const std::vector<QJCharacter*>& ListDefenders() const = 0;
    virtual const std::vector<QJCharacter*>& ListMonsters() const = 0;

    // Walk area.
    virtual float AreaMinY() const = 0;
    virtual float AreaMaxY() const = 0;
    virtual float GetBGCurrentX() { return 0.0f; }
    virtual cAreaBox GetWanderAreaBoxCollider() = 0;
    virtual cAreaBox GetWanderAreaBoxCollider_Pet() { return GetWanderAreaBoxCollider(); }
    virtual bool GetWanderAreaBoxColliderCheck(engine::Vec3 pos) = 0;
    virtual bool GetWanderAreaBoxColliderCheck_Pet(engine::Vec3 pos) {
        return GetWanderAreaBoxColliderCheck(pos);
    }
    virtual engine::Vec3 ClipAreaBoxCollider(engine::Vec3 pos) = 0;
    virtual engine::Vec3 ClipAreaBoxCollider_Pet(engine::Vec3 pos) { return ClipAreaBoxCollider(pos); }

    // Parents of what the units take from the pool.
    virtual engine::Object* GetEffectsRoot() = 0;
    // 1: the HP gauges' holder, 2: the damage texts' holder; null when the battle has none.
    virtual engine::Object* GetSortLayerObject(int nLayer) = 0;
    // A unit with a damage text moved: the texts' holder re-sorts at the end of the frame.
    virtual void SetNeedToSortLayer2() {}

    // Hooks the units call.
    virtual void OnCharacterInitialized(QJCharacter* unit) = 0;
    virtual void RemoveMonster(QJCharacter* unit) = 0;
    virtual bool IsPlayerTankerTaunt(QJCharacter* enemy) {
        (void)enemy;
        return false;
    }
    // Queued on every initialised unit's body (behaviour) machine, in all-list order.
    virtual void ZBSendMessageToAllCharacterSM(const ZBMessagePtr& msg) = 0;
    virtual void ZBSendMessageToAllControllerSM(const ZBMessagePtr& msg) = 0;
    // The battle's own message hook (a death is handed here after the broadcasts).
    virtual void ZBSendMessage(const ZBMessagePtr& msg) { (void)msg; }
    virtual void StartEarthquake(float fSeconds) { (void)fSeconds; }
    virtual void PlayBattleSound(const engine::SoundAsset& clip) { (void)clip; }

    // Castle (QJBattleCastle).
    virtual bool IsNpcPlaying() { return false; }
    virtual void OnEndNpcMoving(QJCharacter* unit) { (void)unit; }
    virtual void OnPigClicked(bool bClicked) { (void)bClicked; }

    // Side-mode battles (the parallel stage battle and the world raid).
    virtual bool IsParallelStageBattle() const { return false; }
    virtual bool IsWorldRaidBattle() const { return false; }
    // The stage screen is in its Playing status (outside it hits change no HP).
    virtual bool IsParallelPlaying() { return true; }
    virtual void Parallel_OnHPChanged(QJGameData_Character* record) { (void)record; }
    virtual void Parallel_OnDamage(QJGameData_Character* record, const ZBBigDouble& damage, bool bCritical) {
        (void)record, (void)damage, (void)bCritical;
    }
    virtual void Parallel_OnHeal(QJGameData_Character* record, double dAmount) {
        (void)record, (void)dAmount;
    }
    virtual void Parallel_MakeDamageText(QJCharacter* unit, const std::string& text, eDamageTextType type) {
        (void)unit, (void)text, (void)type;
    }
    // The dungeon strip and the parallel stage battle, for the rules that ask about them whatever
    // the unit's own battle is (the dungeon's one-punch mode, the stage screen's status). Each
    // registers itself when it is made and clears itself when it goes.
    static QJBattleUnitHost* Dungeon() { return s_dungeon; }
    static void SetDungeon(QJBattleUnitHost* battle) { s_dungeon = battle; }
    static QJBattleUnitHost* ParallelStage() { return s_parallelStage; }
    static void SetParallelStage(QJBattleUnitHost* battle) { s_parallelStage = battle; }

    virtual bool Raid_CanThrowDoll(QJCharacter* thrower) {
        (void)thrower;
        return true;
    }
    virtual void Raid_OnDollThrewn(QJCharacter* thrower) { (void)thrower; }

private:
    static inline QJBattleUnitHost* s_dungeon = nullptr;
    static inline QJBattleUnitHost* s_parallelStage = nullptr;
};
