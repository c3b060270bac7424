#pragma once
// The raid show: one attack on a world-raid boss, which the server has already computed, staged
// as a battle. The boss stands at the right; the player's side-mode fighters and up to three other
// players' teams stand around it in four groups, each team's king throwing dolls while its team's
// counter lasts. The raid HUD runs the boss HP down to the server's value and ends the show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/QJBattle.h"
#include "engine/Vector.h"

class QJCharacter;
class QJGameData_Character;
class QJGameData_CharacterMonster;
class QJWorldRaid_BattleUI;

class QJWorldRaid_GameMain : public QJBattle {
public:
    static constexpr float m_fPixelPerMeter = 40.0f;
    static constexpr int kKingIndex = 13;

    static inline QJWorldRaid_GameMain* Instance = nullptr;

    engine::Object* m_TransformBGScroll = nullptr;

    static void Bind(engine::Binder<QJWorldRaid_GameMain>& b);
    void Awake() override;
    void OnDestroy() override;

    // Once, from the manager's set-up.
    void Initialize();
    void StartBattle() override;
    void EndBattle() override;
    void onTick(float dt) override;

    uint32_t dungeonDist() const { return m_uiDungeonDist; }
    void dungeonDist(uint32_t ui) { m_uiDungeonDist = ui; }
    uint32_t dungeonDistTarget() const { return m_uiDungeonDistTarget; }
    void dungeonDistTarget(uint32_t ui) { m_uiDungeonDistTarget = ui; }
    float CurrentCamX() const { return m_fCurrentCamX; }
    float CurrentTargetX() const { return m_fCurrentTargetX; }
    uint32_t Stage() const { return m_uiStage; }

    QJCharacter* GetTeamPlayer(int nTeam, int nIdx) const;
    void KillMonster();
    bool CanThrowDoll(const QJCharacter* characterKing) const;
    void OnDollThrewn(const QJCharacter* characterKing);
    const std::vector<int32_t>& TeamDollCounts() const { return m_listTeamDollCount; }
    const std::vector<std::vector<QJCharacter*>>& TeamPlayers() const { return m_listTeamPlayer; }
    bool IsTargetOfTanker(const QJCharacter* enemy) const;
    void MakeDamageText(QJCharacter* character, const std::string& strText, eDamageTextType damageType);

    // Where a team's member nIdx starts (nPosY / nPosX: the team's row and side, as the teams use).
    engine::Vec3 getPlayerStartPos(const QJGameData_Character* player, int nIdx, int nPosY, int nPosX);
    // The background of a raid: "stage_p_xx" for background 3, else "stage_p_{0:00}".
    static std::string BackgroundName(uint32_t uiStage);

    // QJBattleUnitHost.
    bool IsWorldRaidBattle() const override { return true; }
    float GetBGCurrentX() override { return m_fCurrentTargetX; }
    bool GetWanderAreaBoxColliderCheck(engine::Vec3 pos) override;
    bool GetWanderAreaBoxColliderCheck_Pet(engine::Vec3 pos) override;
    void OnCharacterInitialized(QJCharacter* unit) override;
    bool IsPlayerTankerTaunt(QJCharacter* enemy) override;
    bool Raid_CanThrowDoll(QJCharacter* thrower) override { return CanThrowDoll(thrower); }
    void Raid_OnDollThrewn(QJCharacter* thrower) override { OnDollThrewn(thrower); }
    void Parallel_MakeDamageText(QJCharacter* unit, const std::string& text, eDamageTextType type) override {
        MakeDamageText(unit, text, type);
    }

private:
    QJWorldRaid_BattleUI* hud() const;
    void makeGDMonsters();
    void makePlayers();
    void startFirst();
    void startNext();
    void makeMonsters();
    void addPet(size_t nIndex, int nTeam, int nIdx, int nPosY, int nPosX, size_t nList);
    float areaY() const;

    engine::Vec3 m_vBGHome{};
    float m_fStartX = 0.0f;
    float m_fCurrentTargetX = 0.0f;
    float m_fCurrentCamX = 0.0f;
    uint32_t m_uiDungeonDist = 0;
    uint32_t m_uiDungeonDistTarget = 10;
    uint32_t m_uiStage = 0;
    uint32_t m_uiMonsterID = 0;
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listGDMonster;
    std::vector<std::vector<QJCharacter*>> m_listTeamPlayer;
    std::vector<int32_t> m_listTeamDollCount;
};
