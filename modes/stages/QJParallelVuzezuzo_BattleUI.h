/*
 * Shows a stage battle as a set of small components under one HUD class that the stage itself
 * drives. The stage sets the HUD up once, starts it for each battle, and then reports course
 * progress, HP changes, damage, heals and the end of the fight to it. Cards and skill buttons each
 * keep a borrowed pointer to a member's record and their own effect timers. The status held here
 * feeds back into the stage, which counts as playing only while it is Playing.
 */
#pragma once
// The stage battle's HUD: title, time left, the course marker, one status card and one skill
// button per party member. It owns the stage's outcome: it counts the time limit down, runs the
// party's regeneration once a second, turns a clear or a loss into the finish request, applies the
// reply and shows the result, which returns to the lobby after 10 s or on a tap.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/UiFields.h"
#include "ui/menu/QJBattleUI_Battle.h"

namespace engine {
// Forward declarations are enough here because handles and pointers only name these types; code
// that calls into them includes the full headers.
class Image;
class Object;
class Text;
}  // namespace engine
class ZBButton;
class QJGameData_Character;
class QJGameData_CharacterParallelPlayer;

// One member's status card: face, name, level, HP and stat sheet, and a red flash when hit.
class QJParallelVuzezuzo_BattleUI_Player : public engine::Component {
public:
    // The flash lasts as long as the one on the skill button, but its alpha is fainter, 0.2
    // against 0.5.
    static constexpr float DAMAGETIME = 0.5f;
    static constexpr float DAMAGEALPHA = 0.2f;

    engine::Handle<engine::Image> m_Image_face;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Level, m_Text_HP, m_Text_Def, m_Text_HPSteal,
        m_Text_HPRegen, m_Text_Atk, m_Text_ASPD, m_Text_CD, m_Text_CP, m_Text_SkillName, m_Text_SkillTime_1,
        m_Text_SkillDesc;
    engine::Handle<engine::Image> m_Image_Attacked;

    static void Bind(engine::Binder<QJParallelVuzezuzo_BattleUI_Player>& b);
    void Update(float dt) override;

    void Initialize(int nPlayerIdx);
    void StartUI();
    // The card only forgets the record and frees nothing. Monsters and members are owned
    // elsewhere, so no pointer may outlive the battle here.
    void EndUI() { m_gd = nullptr; }
    void SetContent();
    void OnHPChanged();
    void OnDamage(double dDamage, bool bIsCritical);
    float DamageTime() const { return m_fDamageTime; }

private:
    void setFlash(float fAlpha);

    int m_nPlayerIdx = 0;
    // Borrowed record, null at construction and again after EndUI, so code that can run outside a
    // battle has to test it first.
    QJGameData_CharacterParallelPlayer* m_gd = nullptr;
    float m_fDamageTime = 0.0f;
};

// One member's skill button: face and HP gauge, hit and heal numbers, and the skill's cooldown or
// active time. A tap fires the skill while it is ready.
class QJParallelVuzezuzo_BattleUI_Skill : public engine::Component {
public:
    static constexpr float DAMAGETIME = 0.5f;
    static constexpr float DAMAGEALPHA = 0.5f;

    engine::Handle<engine::Image> m_Image_HPGauge_BGBlack, m_Image_HPGauge_BG, m_Image_HPGauge;
    engine::Handle<engine::Text> m_Text_HPGauge;
    engine::Handle<engine::Image> m_Image_Face, m_Image_Button;
    engine::Handle<ZBButton> m_Button_Skill;
    engine::Handle<engine::Object> m_RT_CoolTime;
    engine::Handle<engine::Image> m_Image_CoolTimeGaugeFrame, m_Image_CoolTimeGauge;
    engine::Handle<engine::Text> m_Text_CoolTime;
    engine::Handle<engine::Image> m_Image_Attacked;
    engine::Handle<engine::Text> m_Text_Damage;
    // Three colours tell the numbers apart: white for a plain hit, orange for a critical one,
    // green for a heal.
    engine::Color m_Color_Damage{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_Color_DamageCritical{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color m_Color_DamageHeal{0.4f, 1.0f, 0.4f, 1.0f};
    engine::Handle<engine::Text> m_Text_SkillName;
    engine::SoundAsset m_AudioClipStartSkill;

    static void Bind(engine::Binder<QJParallelVuzezuzo_BattleUI_Skill>& b);
    void Update(float dt) override;

    void Initialize(int nPlayerIdx);
    // Replaces both resting heights together, so the defaults of -8 and -52 stop applying. Passing
    // one new and one old value changes the 44 units of travel between them.
    void ChangeY(float fHighY, float fLowY) {
        m_fHighY = fHighY;
        m_fLowY = fLowY;
    }
    void StartUI();
    void EndUI() { m_gd = nullptr; }
    void OnHPChanged();
    void OnDamage(double dDamage, bool bIsCritical);
    void OnHeal(double dHeal);
    void setAlive();
    void setDead();
    void OnButtonClick(engine::Object* sender);

    // Reads the button's own flag and not the member's HP, so it tells how the button looks and
    // not whether the member lives.
    bool IsDeadLook() const { return m_bDead; }
    float ButtonY() const;
    float SkillNameTime() const { return m_fShowSkillNameTime; }
    float SkillNameScale() const { return m_fSkillNameScale; }
    // The fade has no field of its own: it is the alpha channel of the skill name's colour, so
    // assigning that whole colour anew also resets the fade.
    float SkillNameAlpha() const { return m_color_skillname.a; }

private:
    void setAlpha(float fAlpha);

    int m_nPlayerIdx = 0;
    QJGameData_CharacterParallelPlayer* m_gd = nullptr;
    engine::Object* m_rt = nullptr;
    // Cooldown and active skill have separate colours, teal against blue, so the two phases can
    // share one gauge and still be told apart.
    engine::Color m_color_cooltime{0.0f, 0.655f, 0.6f, 1.0f};
    engine::Color m_color_skillusing{0.5f, 0.5f, 1.0f, 1.0f};
    engine::Color m_color_skillname{0.5f, 0.5f, 1.0f, 1.0f};
    engine::Color m_color_attacked{1.0f, 0.0f, 0.0f, 0.5f};
    float m_fShowSkillNameTime = 0.0f;
    float m_fSkillNameScale = 0.0f;
    float m_fHighY = -8.0f;
    float m_fLowY = -52.0f;
    // The flash and the damage number have separate clocks, so one can run out while the other is
    // still showing.
    float m_fDamageTime = 0.0f;
    float m_fDamageTextTime = 0.0f;
    bool m_bDead = false;
};

class QJParallelVuzezuzo_BattleUI : public QJBattleUI_Battle {
public:
    // Only Playing makes the stage's IsParallelPlaying true. None, Win and Lose all read as not
    // playing, so a new value added here would stop play too unless that test is changed.
    enum class eStatus { None = 0, Playing = 1, Win = 2, Lose = 3 };
    using Dict = nlohmann::ordered_json;

    engine::Handle<engine::Text> m_Text_Time;
    engine::Handle<engine::Object> m_RT_DistInfoMyPos;
    engine::Handle<QJParallelVuzezuzo_BattleUI_Player> m_UI_Player;
    std::vector<engine::Handle<engine::Object>> m_GO_DummyPlayerUI;
    engine::Handle<QJParallelVuzezuzo_BattleUI_Skill> m_UI_Skill;
    engine::Handle<engine::Object> m_GO_Result;
    engine::Handle<engine::Text> m_Text_ResultTitle;
    engine::Handle<engine::Object> m_GO_Result_InvaderLevel;
    engine::Handle<engine::Text> m_Text_Result_InvaderLevel;
    engine::Handle<engine::Object> m_GO_Result_Pignose;
    engine::Handle<engine::Text> m_Text_Result_Pignose;
    engine::Handle<engine::Object> m_GO_Result_Raidtoken;
    engine::Handle<engine::Text> m_Text_Result_Raidtoken;
    engine::Handle<engine::Object> m_GO_ResultSuccess, m_GO_ResultSuccess_Doll;
    engine::Handle<engine::Image> m_Image_Result_Doll;
    engine::Handle<engine::Text> m_Text_Result_Doll, m_Text_Result_DollMileage;
    engine::Handle<engine::Object> m_GO_ResultFailed;
    engine::Handle<engine::Text> m_Text_LivingPoint;

    static void Bind(engine::Binder<QJParallelVuzezuzo_BattleUI>& b);

    void onTick(float fDeltaTime) override;
    void InitializeUI() override;
    void StartUI() override;
    void EndUI() override;
    // The stage calls this after StartUI and after the party's units have been spawned, so it is
    // the later of the two start steps.
    void SetParallelStartUI();
    // fPosRatio is the camera's distance divided by the course length, sent on each stage tick. It
    // carries fractions of a metre, so the marker can glide and not jump.
    void SetMyPos(float fPosRatio);
    // Called by the stage when the last monster of the final leg dies.
    void StageClear();
    // The stage calls this both when no party member is left alive and when the player gives up,
    // so a surrender counts as a loss.
    void StageFailed();
    void OnHPChanged(QJGameData_Character* gd);
    // The damage has already been reduced from a big number to a double, so very large hits arrive
    // with a double's precision.
    void OnDamage(QJGameData_Character* gd, double dDamage, bool bIsCritical);
    void OnHeal(QJGameData_Character* gd, double dHeal);
    void OnStatChanged();
    void OnButtonClick(engine::Object* sender);
    void onFinishedFinishGamePacket(bool bSuccess, const Dict* pDict);

    eStatus GameStatus() const { return m_eStatus; }
    float PlayTime() const { return m_fPlayTime; }
    float ResultTime() const { return m_fResultTime; }
    const std::vector<QJParallelVuzezuzo_BattleUI_Player*>& Cards() const { return m_listUIPlayer; }
    const std::vector<QJParallelVuzezuzo_BattleUI_Skill*>& Skills() const { return m_listUISkill; }

private:
    void outcome(bool bClear);
    void showResult(uint64_t rewardInvaderLevel, uint64_t rewardPignose, uint64_t rewardRaidtoken,
                    uint32_t rewardDoll, uint64_t addedDollMileage);
    int partyIndex(const QJGameData_Character* gd) const;
    void setTimeText();

    std::vector<QJParallelVuzezuzo_BattleUI_Player*> m_listUIPlayer;
    std::vector<QJParallelVuzezuzo_BattleUI_Skill*> m_listUISkill;
    float m_fPlayTime = 0.0f;
    // Starts below zero so that "no result yet" stays distinct from a result that has been up for
    // 0 seconds.
    float m_fResultTime = -1.0f;
    eStatus m_eStatus = eStatus::None;
    // Starts at -1, which matches no real count of seconds, so the first time compared with it
    // counts as changed.
    int64_t m_lShownSeconds = -1;
};
