/*
 * Declares the overlay's widget handles, the calls that start and stop its pieces, and the state
 * that carries each piece from frame to frame. The handles are filled through Bind, and the code
 * tests each before use, so a widget may be left unset. Each timed piece has a flag that says
 * whether it runs, which the getters expose. Other code reaches the overlay through Instance,
 * which is null until Awake and again after the holder is destroyed.
 */
#pragma once
// The overlay of the dungeon strip: how far the raiders are on the floor, the floor-start and boss
// banners, the boss timer and HP gauges, the buff icons, the one-punch badge, the advert offer made
// when the raiders are too weak for the boss, and the raiders' skill bar.

#include <cstdint>

#include "engine/render/Color.h"
#include "ui/menu/QJBattleUI_Battle.h"

namespace engine {
class Object;
}
class QJBattleUI_Battle_Dungeon_Skill;

class QJBattleUI_Battle_Dungeon : public QJBattleUI_Battle {
public:
    // Height of the advert panel when slid out; 0 is its place when shown.
    static constexpr float kAdsHiddenY = -360.0f;

    engine::Handle<engine::Image> m_Image_DistInfo;
    engine::Handle<engine::Object> m_RT_DistInfoMyPos;
    engine::Handle<engine::Image> m_Image_MapStart;
    engine::Handle<engine::Text> m_Text_MapStart_MapCount;
    engine::Handle<engine::Text> m_Text_MapStart_MapModifier;
    engine::Handle<engine::Text> m_Text_MapStart_MapName;
    engine::Handle<engine::Image> m_Image_Boss;
    engine::Handle<engine::Text> m_Text_Boss;
    engine::Handle<engine::Text> m_Text_BossName;
    // Shown in place of m_Image_DistInfo during a boss fight; ShowBossTime and HideBossTime switch
    // the two together.
    engine::Handle<engine::Image> m_Image_BossTime;
    engine::Handle<engine::Text> m_Text_BossTime;
    engine::Handle<engine::Image> m_gauge_BossHp;
    engine::Handle<engine::Image> m_gauge_BossTimer;
    // Gets the same name as m_Text_BossName but takes no part in the banner's fade.
    engine::Handle<engine::Text> m_Text_BossName2;
    engine::Handle<QJBattleUI_Battle_Dungeon_Skill> m_SkillUI;
    engine::Handle<engine::Image> m_Image_BuffMoveSpeed;
    engine::Handle<engine::Text> m_Text_BuffMoveSpeed;
    engine::Handle<engine::Image> m_Image_BuffAttack;
    engine::Handle<engine::Text> m_Text_BuffAttack;
    engine::Handle<engine::Object> m_RT_AdsBroke;
    engine::Handle<engine::Text> m_Text_AdsBrokerCount;
    engine::Handle<engine::Object> m_GO_OnePunchMode;
    engine::Handle<engine::Text> m_Text_OnePunchMode;

    static QJBattleUI_Battle_Dungeon* Instance;

    static void Bind(engine::Binder<QJBattleUI_Battle_Dungeon>& b);
    void Awake() override;
    void OnDestroy() override;

    void InitializeUI() override;
    void StartUI() override;
    void EndUI() override;
    void onTick(float fDeltaTime) override;

    // Expects 0 for the start of the floor to 1 for its end; the value goes into the anchors as
    // given.
    void SetMyPos(float fPosRatio);
    void SetMapName();
    void ShowMapStart();
    void ShowBoss();
    void HideShowBoss();
    void ShowBossTime();
    void HideBossTime();
    void SetBossTime_Clear();
    void SetBossTime_TimeOver();
    void OnHPChanged(float fillAmount);
    void OnRaidersHired(uint32_t uiCharacterID);
    void OnRaidersCostumeChanged(uint32_t uiCharacterID);
    void CheckBuffIcon();
    // The offer ends in exactly one way: a tap accepts it, its clock declines it, or StartUI,
    // EndUI or InitializeUI drops it without telling the battle.
    void StartShowAdsBroker();
    void OnButtonClick_Ads(engine::Object* sender);
    void ShowOnePunchMode();

    bool IsInitialized() const { return m_bInitialized; }
    bool IsShowingMapStart() const { return m_bShowMapStart; }
    // Progress from 0 to 1, not seconds; 0 also when the banner has run out.
    float MapStartTime() const { return m_fShowMapStartTime; }
    bool IsShowingBoss() const { return m_bShowBoss; }
    bool IsShowingBossFightTime() const { return m_bShowBossFightTime; }
    bool IsShowingAdsBroker() const { return m_bShowAdsBroker; }

private:
    void tickMapStart(float dt);
    void tickBoss(float dt);
    void tickBossTime();
    void tickBuffTimes();
    void tickAdsBroker(float dt);
    void setMapStartAlpha(float fImage, float fLines);
    // nShown is updated in place, so each text needs a counter of its own.
    void setBuffText(engine::Text* t, float fSeconds, int& nShown);
    void setCount(int n);

    bool m_bInitialized = false;
    bool m_bShowMapStart = false;
    float m_fShowMapStartTime = 0.0f;
    bool m_bShowBoss = false;
    // Progress from 0 to 1 like the floor banner's, but at 0.5 per second instead of 0.3.
    float m_fShowBossTime = 0.0f;
    bool m_bShowBossFightTime = false;
    // The timer text's own colour, read in InitializeUI; white only until then.
    engine::Color m_col_BossTime = engine::Color::White();
    bool m_bShowAdsBroker = false;
    // In seconds, unlike the two banner clocks, because the offer's phases have fixed lengths.
    float m_fShowAdsBrokerTime = 0.0f;
    // What the texts show now, so a steady frame formats nothing.
    int m_nShownBossSeconds = -1, m_nShownMoveSeconds = -1, m_nShownAttackSeconds = -1, m_nShownCount = -1;
};
