#pragma once
// Reuse of everything a running battle shows and drops: fighters (per model path), hit flashes,
// smoke puffs, projectiles (per parent object and projectile type), HP gauges and damage texts
// (per parent object). Objects are never destroyed, only switched off and put on a free list; the
// pool's own object is a parent like any other and holds what ClearAll takes back from the
// battles. Also holds the table of sprite projectile kinds. One per battle scene.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Object;
}
class QJBattleUnitHost;
class QJCharacter;
class QJGameData_Character;
class QJUnitStateMachine;
class QJEffect_Hit;
class QJEffect_Smoke;
class QJProjectile;
class QJInGameUI_HPGauge;
class QJInGameUI_DamageText;

class QJObjectPool : public engine::Component {
public:
    enum class eProjectileType : int { Linear = 0, UpAndGo = 1, Sine = 2 };
    // One sprite projectile kind.
    struct cSpriteProjectile {
        std::string m_SubTypeName;
        eProjectileType m_ProjectileType = eProjectileType::Linear;
        float m_Speed = 400.0f;
        std::vector<engine::PictureAsset> m_SpriteArray;  // one for all, or one per costume slot
    };

    // The templates the pool copies when it has no free one: prefab paths, set in the scene.
    std::string m_HitEffect = "prefab/effects/hit";
    std::string m_SmokeEffect = "prefab/effects/smoke";
    std::string m_HPGauge;
    std::string m_DamageText;
    // Picture folder of the sprite kinds ("<folder>/<sub-type>_<n>").
    std::string m_strProjectileSprites = "effects/projectiles";

    static void Bind(engine::Binder<QJObjectPool>& b);
    static QJObjectPool* Instance() { return s_instance; }

    void Awake() override;
    void OnDestroy() override;
    // Hands the machines of units released during the last frame to the spare list, now that
    // none of them is running.
    void Update(float dt) override;

    QJEffect_Hit* GetHitEffect(engine::Object* goParent);
    void ReturnUsedHitEffect(QJEffect_Hit* effect);
    QJEffect_Smoke* GetSmokeEffect(engine::Object* goParent);
    void ReturnUsedSmokeEffect(QJEffect_Smoke* effect);
    QJProjectile* GetProjectile(engine::Object* goParent, std::string_view strProjectile);
    void ReturnUsedProjectile(QJProjectile* projectile);
    QJInGameUI_HPGauge* GetHPGauge(engine::Object* goParent);
    void ReturnUsedHPGauge(QJInGameUI_HPGauge* gauge);
    QJInGameUI_DamageText* GetDamageText(engine::Object* goParent);
    void ReturnUsedDamageText(QJInGameUI_DamageText* text);
    QJCharacter* GetCharacter(std::string_view strPrefName);
    void ReturnUsedCharacter(QJCharacter* character);
    // Machines a unit dropped with its last life, for the next set-up that needs one of that
    // class (null when none is kept), so setting up a pooled unit builds no machine.
    std::unique_ptr<QJUnitStateMachine> TakeSpareMachine(const std::type_info& type);
    void KeepSpareMachine(std::unique_ptr<QJUnitStateMachine> machine);

    const cSpriteProjectile* FindSpriteProjectile(std::string_view strSubType) const;
    void AddSpriteProjectile(cSpriteProjectile kind) { m_SpriteProjectileDatas.push_back(std::move(kind)); }

    // Makes free hit flashes and smoke puffs under a parent before a fight needs them, so that the
    // busiest moment of a running battle finds them ready instead of copying templates.
    void Prewarm(engine::Object* goParent, size_t nHitEffects, size_t nSmokeEffects);
    // The same for floating numbers taken per hit (the side-mode battles').
    void PrewarmDamageTexts(engine::Object* goParent, size_t n);
    // Makes free units of a record's model until n wait in the pool, each set up once for the
    // record in battle and released (WarmUp), so that a wave of that kind later sets up only
    // warm units. Called when a battle starts or changes its floor, never on a running frame.
    // The random source is left as it was, so a run plays the same with or without it.
    // They wait under goParent, where the battle puts that kind when it spawns one.
    void PrewarmCharacters(QJBattleUnitHost* battle, QJGameData_Character* record, engine::Object* goParent,
                           size_t n);

    void ClearAll();
    void ClearHitEffectOf(engine::Object* goParent);
    void ClearSmokeEffectOf(engine::Object* goParent);
    void ClearProjectileOf(engine::Object* goParent);
    void ClearHPGaugeOf(engine::Object* goParent);
    void ClearDamageTextOf(engine::Object* goParent);
    void ReturnRealtySmokeEffects(engine::Object* goParent);

    // Free objects, for tests and the bench.
    size_t FreeCount(engine::Object* goParent, std::string_view kind) const;
    size_t FreeCharacterCount(std::string_view strPrefName) const;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using FreeLists = std::unordered_map<engine::Object*, std::vector<T*>>;
    // Looked up by a view of the projectile text, so a shot allocates no key.
    using TypeLists = std::unordered_map<std::string, std::vector<QJProjectile*>, TextHash, std::equal_to<>>;

    template <class T>
    T* take(FreeLists<T>& lists, engine::Object* goParent, const std::string& templatePath);
    template <class T>
    void giveBack(FreeLists<T>& lists, T* item);
    template <class T>
    void clearOf(FreeLists<T>& lists, engine::Object* goParent, bool reparent);
    void makeSpriteKinds();
    QJCharacter* makeCharacter(std::string_view strPrefName);

    static inline QJObjectPool* s_instance = nullptr;

    std::vector<cSpriteProjectile> m_SpriteProjectileDatas;
    std::vector<std::unique_ptr<QJUnitStateMachine>> m_listSpareMachines;
    FreeLists<QJEffect_Hit> m_dictlist_HitEffect_Unused;
    FreeLists<QJEffect_Smoke> m_dictlist_SmokeEffect_Unused;
    std::unordered_map<engine::Object*, TypeLists> m_dictdictlist_Projectile_Unused;
    FreeLists<QJInGameUI_HPGauge> m_dictlist_HPGauge_Unused;
    FreeLists<QJInGameUI_DamageText> m_dictlist_DamageText_Unused;
    std::unordered_map<std::string, std::vector<QJCharacter*>, TextHash, std::equal_to<>>
        m_dictlist_Character_Unused;
    std::vector<QJCharacter*> m_listReturnedCharacters;  // released since the last frame
};
