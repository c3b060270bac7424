#pragma once
// The common base of every battle strip (castle, dungeon, the side-mode battles): its unit lists,
// spawning from fighter records through the object pool, the walk area, the target search, the
// broadcasts, the background picture, the screen shake and the battle sounds. It ticks itself each
// frame once started; the concrete battles override the hooks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/QJBattleUnitHost.h"
#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"

class QJBoxCollider2D;
class QJInGameUI_SortChildren;
class QJCharacter;
class QJGameData_Character;
namespace engine {
class Object;
class Random;
}  // namespace engine

class QJBattle : public engine::Component, public QJBattleUnitHost {
public:
    using LoadBGDelegate = std::function<void()>;

    // Scene references.
    engine::Object* m_GO_BgRoot = nullptr;
    engine::Object* m_GO_PlayersRoot = nullptr;
    engine::Object* m_GO_MonstersRoot = nullptr;
    engine::Object* m_GO_EffectsRoot = nullptr;
    QJBoxCollider2D* m_BoxCollider_Area = nullptr;
    engine::Object* m_BattleUI = nullptr;  // the strip's overlay (owned by the menus)
    QJInGameUI_SortChildren* m_InGameUI_SortChildren_1 = nullptr;
    QJInGameUI_SortChildren* m_InGameUI_SortChildren_2 = nullptr;

    static void Bind(engine::Binder<QJBattle>& b);

    void Update(float dt) override;

    virtual void StartBattle();
    virtual void EndBattle();
    virtual void onTick(float dt) { (void)dt; }
    virtual void findTargets();

    // QJBattleUnitHost.
    eBattleType BattleType() const override { return m_battleType; }
    void SetBattleType(eBattleType type) { m_battleType = type; }
    const std::vector<QJCharacter*>& ListAllCharacters() const override { return m_listAllCharacters; }
    const std::vector<QJCharacter*>& ListRaiders() const override { return m_listRaiders; }
    const std::vector<QJCharacter*>& ListDefenders() const override { return m_listDefenders; }
    const std::vector<QJCharacter*>& ListMonsters() const override { return m_listMonsters; }
    const std::vector<QJCharacter*>& ListPets() const { return m_listPets; }
    QJCharacter* NPC_Pigking() const { return m_npcPigking; }
    QJCharacter* NPC_Pig() const { return m_npcPig; }
    float AreaMinY() const override { return m_fAreaMinY; }
    float AreaMaxY() const override { return m_fAreaMaxY; }
    cAreaBox GetWanderAreaBoxCollider() override;
    bool GetWanderAreaBoxColliderCheck(engine::Vec3 pos) override;
    engine::Vec3 ClipAreaBoxCollider(engine::Vec3 pos) override;
    engine::Object* GetEffectsRoot() override { return m_GO_EffectsRoot; }
    engine::Object* GetSortLayerObject(int nLayer) override;
    void SetNeedToSortLayer2() override;
    void OnCharacterInitialized(QJCharacter* unit) override;
    void RemoveMonster(QJCharacter* unit) override;
    void ZBSendMessageToAllCharacterSM(const ZBMessagePtr& msg) override;
    void ZBSendMessageToAllControllerSM(const ZBMessagePtr& msg) override;
    void StartEarthquake(float fSeconds) override;
    void PlayBattleSound(const engine::SoundAsset& clip) override;

    // Spawning: the unit, or null when the pool could not make its model.
    QJCharacter* addNewCharacter(QJGameData_Character* record, engine::Vec3 pos);
    QJCharacter* addNewCharacter_withNewHired(QJGameData_Character* record, engine::Vec3 pos, bool bNewHired);
    QJCharacter* addNewTeamCharacter(QJGameData_Character* record, engine::Vec3 pos, int nTeam);
    QJCharacter* addNewTeamCharacter_withNewHired(QJGameData_Character* record, engine::Vec3 pos,
                                                  bool bNewHired, int nTeam);
    QJCharacter* FindCharacter(uint32_t uiID) const;
    engine::Vec3 getRandomPosition(float fMinX, float fMaxX, float fMinY, float fMaxY, float fRadius);
    static bool checkCollide(const std::vector<QJCharacter*>& list, engine::Vec3 pos, float fRadius);
    void StartEarthquakeSmall(float fSeconds);
    bool IsEarthquake() const { return m_bEarthquake; }

    // Backgrounds: one picture on every sprite renderer under the background root.
    void loadBG(const std::string& strName);
    void loadBG_parallel(const std::string& strName);
    void ClearBG();
    void ClearBG_noGC();
    // Every damage text under the second floating-text layer, still floating or not, back to the
    // pool (a side-mode battle's numbers are taken per hit and outlive no battle).
    void ReturnDamageTexts();
    const std::string& CurrentBGName() const { return m_strBGName; }
    // The same picture looked up over the next frames; done runs once it is on the renderers.
    // While the strip is switched off the start waits, looking again every 0.1 s. A later
    // background (of either kind) wins over one still on its way.
    void loadBGAsync(const std::string& strName, LoadBGDelegate done);
    bool IsLoadingBGAsync() const { return m_bLoadBGAsyncPending; }

    bool IsBattleInitialized() const { return m_bInitialized; }
    int32_t MonsterCount() const { return m_nMonsterCount; }

protected:
    engine::Random& rand() const;
    void setBG(const std::string& strPath);
    // Walk area edges of any box.
    static cAreaBox boxEdges(const QJBoxCollider2D* box);

    std::vector<QJCharacter*> m_listAllCharacters;
    // Template names of the monster kinds met so far, so a monster's set-up builds no text.
    std::vector<std::pair<uint32_t, std::string>> m_listMonsterPrefabNames;
    std::string m_strPrefabName;
    const std::string& prefabNameOf(const QJGameData_Character* record);
    static bool receivesBroadcasts(const QJCharacter* u);
    std::vector<QJCharacter*> m_listRaiders;
    std::vector<QJCharacter*> m_listDefenders;
    std::vector<QJCharacter*> m_listMonsters;
    std::vector<QJCharacter*> m_listPets;
    std::vector<QJCharacter*> m_listCandidates;  // scratch of the target search
    QJCharacter* m_npcPigking = nullptr;
    QJCharacter* m_npcPig = nullptr;
    int32_t m_nMonsterCount = 0;
    eBattleType m_battleType = eBattleType::Castle;
    bool m_bInitialized = false;
    float m_fAreaMinY = 0.0f;
    float m_fAreaMaxY = 0.0f;
    std::string m_strBGName;
    LoadBGDelegate m_loadBGDelegate;
    std::string m_strLoadBGAsyncSpriteName;
    uint32_t m_uiBGSerial = 0;  // counts background changes; an older asynchronous one is dropped
    bool m_bLoadBGAsyncPending = false;

private:
    void startCoLoadBG();
    void newEarthquakeLeg();
    void tickEarthquake(float dt);

    bool m_bEarthquake = false;
    float m_fEQ_TotalTime = 0.0f;
    float m_fEQ_Time = 0.0f;
    engine::Vec3 m_vEQ_PosFrom{};
    engine::Vec3 m_vEQ_PosTo{};
    engine::Vec3 m_vEQ_Home{};
    bool m_bSmallEarthquake = false;
    float m_fEQ_TimeSpeed = 20.0f;
};
