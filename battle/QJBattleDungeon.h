#pragma once
// The middle strip of the main screen: the raiders walk right through the floors of the dungeon,
// 100 m a floor at 40 pixels a metre, a wave every 10 m and the floor's boss at 100 m. It keeps
// only positions, the boss phase and its pauses; what must survive a restart is the player
// state's. Also the one-punch run within the bought bound, the boss clock, the time-over retreat,
// the advert offer, and the simulated offline run (QJBattleDungeon.offline.cpp, .boss.cpp).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/QJBattle.h"
#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData.h"

class QJBoxCollider2D;
class QJGameData_CharacterMonster;
class QJGameData_CharacterRaider;
class QJInGameUI_GetGoldText;
class QJInGameUI_StoryBookClick;
class QJUniverse;

class QJBattleDungeon : public QJBattle {
public:
    enum class eDungeonFightState : int { Disable = 0, Fight = 1 };
    enum class eBossState : int {
        None = 0,
        Appear = 1,
        Fight = 2,
        Clear = 3,
        TimeOver = 4,
        TimeOverScroll = 5
    };
    static constexpr float m_fPixelPerMeter = QJGameData::kDungeonPixelPerMeter;

    QJInGameUI_GetGoldText* m_GetGoldText = nullptr;
    engine::Object* m_TransformBGScroll = nullptr;
    QJUniverse* m_BGUniverse = nullptr;
    QJInGameUI_StoryBookClick* m_StoryBookClick = nullptr;
    QJBoxCollider2D* m_BoxCollider_Area_Pet = nullptr;

    static QJBattleDungeon* Instance;

    static void Bind(engine::Binder<QJBattleDungeon>& b);
    QJBattleDungeon();
    ~QJBattleDungeon() override;
    void Awake() override;
    void OnDestroy() override;

    void StartBattle() override;
    void EndBattle() override;
    void onTick(float dt) override;
    float GetBGCurrentX() override { return m_fCurrentTargetX; }
    cAreaBox GetWanderAreaBoxCollider_Pet() override;
    bool GetWanderAreaBoxColliderCheck_Pet(engine::Vec3 pos) override;
    engine::Vec3 ClipAreaBoxCollider_Pet(engine::Vec3 pos) override;
    void OnCharacterInitialized(QJCharacter* unit) override;
    void ZBSendMessage(const ZBMessagePtr& msg) override;
    eOnePunchMode GetCurrentOnePunchMode() override { return m_currentOnePunchMode; }
    eOnePunchMode GetCurrentOnePunchMode() const { return m_currentOnePunchMode; }
    void RemoveMonster(QJCharacter* unit) override;

    void HireRaider(QJGameData_CharacterRaider* record);
    void AddPetChaterters();
    void LoadBG_Dungeon();
    float GetMapPos() const { return (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter / 100.0f; }
    eOnePunchMode GetNextOnePunchMode() const;
    eDungeonFightState DungeonFightState() const { return m_fightState; }
    eBossState BossState() const { return m_bossState; }
    bool IsInBossStage() const { return m_bossState != eBossState::None; }
    bool NeedLines_StageBoss() const { return IsInBossStage(); }
    bool IsPauseTime() const { return m_bPauseTime; }
    bool IsPauseAskAds() const { return m_bPauseAskAds; }
    float CurrentCamX() const { return m_fCurrentCamX; }
    float CurrentTargetX() const { return m_fCurrentTargetX; }
    float GetPixelPerMeter() const { return m_fPixelPerMeter; }
    const ZBBigDouble& LastDropGold() const { return m_bdAddGold; }

    // The tutorial's skill step: the skill bar shown early, and its first button to point at
    // (null when the overlay has none).
    void TutotialShowSkillUI();
    engine::Object* GetSkillButton1();

    // The advert offer (from the overlay's panel).
    void OkAskAds();
    void CancelAskAds();
    void onFinishedAds(bool bSuccess, int32_t nAdsType);

    // The simulated offline run.
    void ReadyOfflineCalcMode();
    void DoOfflineCalc_sec(float fTickTime, ZBBigDouble& bdOutAddedGold, ZBBigDouble& bdOutAddedPigtail);
    void EndOfflineCalcMode();
    uint64_t OfflineTotalAddedStage() const { return m_ulOffilne_TotalAddedStage; }
    const std::map<uint32_t, uint64_t>& OfflineKilledMonsters() const { return m_dictKilledMonster; }

    // Timed steps (named callbacks; EndBattle cancels them).
    void gotoNextFloor();
    void gotoNextFloor_sub();
    void gotoNextFloor_sub2();
    void gotoNextFloor_sub3();
    void processBossTimeOver_step2();
    void processBossTimeOver_step3();

private:
    void startFirst();
    void startNext();
    void calcBodyAttackMode();
    void MakeMonsters();
    // Warm units in the pool for every kind the current map can send, so its waves set up no
    // new unit on a running frame.
    void prewarmMonsters();
    void killAllEnemy_OnePunch();
    void makeGoldAndPigtailDrop(const QJGameData_Character* deadGD, engine::Vec3 vDeadPos);
    void makeGoldAndPigtailDrop_sub(uint64_t ulLevel, uint32_t uiDataBoss, engine::Vec3 vDeadPos);
    void gotoNextFloor_sub2_2();
    void onFinishedEvent();
    void gotoNextFloor_loadComplete();
    void saveData();
    void stopRaidersForWave(bool bImmediately);
    void moveCamera(float dt);
    void followCamera();
    void runBuffs(float dt);
    engine::Vec3 getRaiderRandomPos(float fSizeRadius, uint32_t uiCharacterID);
    engine::Vec3 getPetRandomPos(float fSizeRadius);
    engine::Vec3 getPetNextRandomPos(float fSizeRadius);
    float boxCentreY() const;
    void boxRangeY(float& fMin, float& fMax) const;
    // Keeps a record whose unit is still on the strip; the record goes when the unit does.
    void retireRecord(std::unique_ptr<QJGameData_CharacterMonster> record);
    void dropRetiredRecordOf(const QJCharacter* unit);

    // Boss (QJBattleDungeon.boss.cpp).
    void setBossState(eBossState newState);
    void onUpdateBossState(float dt);
    void processBossTimeOver_step1();
    void processBossTimeOver_step4();
    void checkBlessOfPig_BossHp();
    void doAskAds();
    void doBossHPDownByBroker();
    QJGameData_Character* bossRecord() const;
    static uint32_t calc_ReturnDist();

    eDungeonFightState m_fightState = eDungeonFightState::Disable;
    bool m_bPauseTime = false;
    bool m_bPauseAskAds = false;
    float m_fStartX = 0.0f;
    float m_fCurrentTargetX = 0.0f;
    float m_fCurrentCamX = 0.0f;
    float m_fBossTimeoverScroll_Time = 0.0f;
    eBossState m_bossState = eBossState::None;
    ZBBigDouble m_bdAddGold = ZBBigDouble::Zero;
    ZBBigDouble m_bdAddPigtail = ZBBigDouble::Zero;
    uint64_t m_ulOffilne_TotalAddedStage = 0;
    std::map<uint32_t, uint64_t> m_dictKilledMonster;
    uint32_t m_uiPrevHighScoreStage = 1;
    eOnePunchMode m_currentOnePunchMode = eOnePunchMode::None;
    eOnePunchMode m_prevFloorMode = eOnePunchMode::None;
    // Records of dead or retreated monsters whose units are still on the strip (fading, or the boss
    // during the time-over retreat).
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listRetiredGD;
};
