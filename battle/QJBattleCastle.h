#pragma once
// The top strip of the main screen: the hired defenders hold their posts against exactly two
// monsters that never fight back; each kill pays monster orbs through an orb text that flies to
// the top display, and makes the next monster. On a timer a 30-s pig show brings the pig king and
// a pig; a tap on the pig drops gold or pig tails and grants the two buffs. Also the orb step of
// the simulated offline run.

#include <array>
#include <memory>
#include <vector>

#include "battle/QJBattle.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Text;
}
class QJGameData_CharacterDefender;
class QJGameData_CharacterMonster;
class QJGameData_CharacterRaider;
class QJInGameUI_GetGoldText;
class QJInGameUI_GetOrbText;

class QJBattleCastle : public QJBattle {
public:
    static constexpr int kOrbTextCount = 10;
    static constexpr float kPigShowSeconds = 30.0f;

    QJInGameUI_GetOrbText* m_GetOrbText = nullptr;
    QJInGameUI_GetGoldText* m_GetGoldText = nullptr;
    engine::SoundAsset m_AudioClip_Fanfare;
    engine::SoundAsset m_AudioClip_PigClick;
    engine::Object* m_GO_PigTime = nullptr;
    engine::Text* m_Text_PigTime_Minute = nullptr;
    engine::Text* m_Text_PigTime_Second = nullptr;
    engine::Object* m_UI_Crystal = nullptr;
    int m_nMaxEnemyCount = 2;

    static QJBattleCastle* Instance;

    static void Bind(engine::Binder<QJBattleCastle>& b);
    QJBattleCastle();
    ~QJBattleCastle() override;
    void Awake() override;
    void OnDestroy() override;

    void StartBattle() override;
    void EndBattle() override;
    void OnCharacterInitialized(QJCharacter* unit) override;
    void ZBSendMessage(const ZBMessagePtr& msg) override;
    void onTick(float dt) override;
    void RemoveMonster(QJCharacter* unit) override;
    bool IsNpcPlaying() override { return m_bNPCPlaying; }
    void OnEndNpcMoving(QJCharacter* npc) override;
    void OnPigClicked(bool bUserClick) override;

    void ResetNPC();
    void AddPetChaterters();
    void TutorialShowCastle();
    void CheckCurrentIsInEvent();
    void OnPigShowIntervalChanged();
    void SaveMonsterGD();
    void HireDefender(QJGameData_CharacterDefender* record);
    void HireRaider(QJGameData_CharacterRaider* record);
    void ReadyOfflineCalcMode();
    void EndOfflineCalcMode() {}
    void DoOfflineCalc_sec(float fTickTime, ZBBigDouble& bdOutAddedOrb);

    float NPCTime() const { return m_fNPCTime; }
    bool NpcClicked() const { return m_bNpcClicked; }
    int LivingMonsterCount() const;
    const std::array<QJInGameUI_GetOrbText*, kOrbTextCount>& OrbTexts() const { return m_aGetOrbText; }

private:
    void tutorialSetUI();
    engine::Vec3 getRandomPositionCastle(float fRadius);
    void makeNewMonster();
    // Warm units in the pool for the kinds that attack the castle.
    void prewarmMonsters();
    void fillMonsters();
    void showNPC();
    void hideNPC();
    void setInitialPos_NPC(QJCharacter* unit);
    void showPigTime();
    QJInGameUI_GetOrbText* chooseOrbText();
    void dropUnusedRecords();

    std::array<QJInGameUI_GetOrbText*, kOrbTextCount> m_aGetOrbText{};
    bool m_bNPCPlaying = false;
    float m_fNPCTime = 0.0f;
    bool m_bNpcClicked = false;
    int m_nShownSeconds = -1;
    // Records of the castle's monsters (the living ones and those still fading), owned here.
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listMonsterGD;
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listSavedMonsterGD;
    // Records no unit is bound to any more, drawn again for the next monsters.
    std::vector<std::unique_ptr<QJGameData_CharacterMonster>> m_listFreeMonsterGD;
};
