#pragma once
// The fight of one ladder stage: the party of five walks right through a 50 m course with a wave
// of the stage's monsters at every 10 m. The front member is the tank: the first three living
// monsters go for it. The stage is cleared when the fifth wave's last monster dies, and lost when
// the whole party is dead, the HUD's countdown runs out or the player gives up; the HUD reports it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/QJBattle.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"

class QJGameData_CharacterMonster;
class QJParallelVuzezuzo_BattleUI;

class QJParallelVuzezuzo_GameMain : public QJBattle {
public:
    using MapRow = QJDataTable_ParallelVuzezuzo::QJPMapTableData;
    static constexpr float m_fPixelPerMeter = 30.0f;
    static constexpr uint32_t kCourseMetres = 50;

    static inline QJParallelVuzezuzo_GameMain* Instance = nullptr;

    engine::Object* m_TransformBGScroll = nullptr;

    static void Bind(engine::Binder<QJParallelVuzezuzo_GameMain>& b);
    void OnDestroy() override;

    // Once, by the manager: the battle and its HUD hidden until a stage starts.
    void Initialize();
    void StartBattle() override;
    void EndBattle() override;
    void EndBattleByUser();
    void onTick(float dt) override;
    void ZBSendMessage(const ZBMessagePtr& msg) override;
    bool IsPlayerTankerTaunt(QJCharacter* enemy) override;
    bool IsTargetOfTanker(const QJCharacter* enemy) const;
    float GetBGCurrentX() override { return m_fCurrentTargetX; }

    // The units' side-mode hooks, forwarded to the HUD.
    bool IsParallelStageBattle() const override { return true; }
    bool IsParallelPlaying() override;
    void Parallel_OnHPChanged(QJGameData_Character* record) override;
    void Parallel_OnDamage(QJGameData_Character* record, const ZBBigDouble& damage, bool bCritical) override;
    void Parallel_OnHeal(QJGameData_Character* record, double dAmount) override;
    void Parallel_MakeDamageText(QJCharacter* unit, const std::string& text, eDamageTextType type) override {
        MakeDamageText(unit, text, type);
    }
    // A floating number over a unit, drawn over the other numbers; it goes back to the pool when
    // it has faded.
    void MakeDamageText(QJCharacter* character, const std::string& strText, eDamageTextType damageType);
    // A party skill's heal: every party unit by a share of its maximum HP.
    void OnHeal(float fHealPercent);
    void OnHPRegenTick();
    // A taunt started or ended: every monster looks for its target again.
    void ClearMonsterAttackTargets();

    const MapRow* MapTableData() const { return m_mapTableData; }
    uint32_t dungeonDist() const { return m_msgDungeonDist; }
    uint32_t dungeonDistTarget() const { return m_msgDungeonDistTarget; }
    float CurrentCamX() const { return m_fCurrentCamX; }
    float CurrentTargetX() const { return m_fCurrentTargetX; }
    size_t WaveRecordCount() const { return m_listGDMonster.size(); }
    QJParallelVuzezuzo_BattleUI* HUD() const;

    // Party start position by index (6th and later members at a random point behind).
    engine::Vec3 getPlayerStartPos(int nIdx);

private:
    void makePlayers();
    void makeGDMonsters();
    void makeMonsters();
    void startFirst();
    void startNext();
    void placeBGScroll();
    float areaCentreY() const;
    float areaHeight() const;

    const MapRow* m_mapTableData = nullptr;
    float m_fStartX = 0.0f;
    float m_fCurrentTargetX = 0.0f;
    float m_fCurrentCamX = 0.0f;
    uint32_t m_msgDungeonDist = 0;
    uint32_t m_msgDungeonDistTarget = 10;
    // The living records of the current wave, and every record made this stage (units refer to
    // them until the stage ends and they go back to the pool).
    std::vector<QJGameData_CharacterMonster*> m_listGDMonster;
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listOwnedMonsters;
    bool m_bHUDInitialized = false;
};
