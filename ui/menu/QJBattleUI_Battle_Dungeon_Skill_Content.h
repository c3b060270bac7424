#pragma once
// One skill button of a strip's skill bar: the fighter's face, high when the skill is ready, a
// time panel with the running skill's seconds or the cool-down's minutes, and the skill's name
// flashing over the fighter when it starts.

#include <cstdint>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class QJGameData_Character;
class QJBattleUI_Battle_Dungeon_Skill;

class QJBattleUI_Battle_Dungeon_Skill_Content : public engine::Component {
public:
    static constexpr float kLowY = -12.0f, kHighY = 32.0f, kSlideSpeed = 200.0f;

    engine::Handle<engine::Image> m_Image_Face;
    engine::Handle<engine::Image> m_Image_Button;
    engine::Handle<engine::Object> m_RT_CoolTime;
    engine::Handle<engine::Image> m_Image_CoolTimeGaugeFrame;
    engine::Handle<engine::Image> m_Image_CoolTimeGauge;
    engine::Handle<engine::Text> m_Text_CoolTime;
    engine::Handle<engine::Text> m_Text_SkillName;
    engine::SoundAsset m_AudioClipStartSkill;

    static void Bind(engine::Binder<QJBattleUI_Battle_Dungeon_Skill_Content>& b);

    void InitializeSkillContent(uint32_t uiCharacterID, QJBattleUI_Battle_Dungeon_Skill* owner);
    void StartSkillUI();
    void SetActiveDeactive();
    void SetFaceSprite();
    uint32_t GetCharacterID() const { return m_uiCharacterID; }
    QJGameData_Character* GetGameData() const { return m_gameData; }
    bool IsReady() const;
    bool UseSkill();
    bool IsInitialized() const { return m_bInitialized; }
    float ShowSkillNameTime() const { return m_fShowSkillNameTime; }

    void OnButtonClick(engine::Object* sender);
    void OnButtonPress(engine::Object* sender);
    void OnButtonPressFinished(engine::Object* sender);

    void Update(float dt) override;

private:
    void setTimeText(int nFirst, int nSecond);
    void tickSkillName(float dt);

    bool m_bInitialized = false;
    uint32_t m_uiCharacterID = 0;
    QJGameData_Character* m_gameData = nullptr;
    QJBattleUI_Battle_Dungeon_Skill* m_ownerSkill = nullptr;
    engine::Color m_color_cooltime{0.0f, 0.655f, 0.6f, 1.0f};
    engine::Color m_color_skillusing{0.5f, 0.5f, 1.0f, 1.0f};
    engine::Color m_color_skillname{0.5f, 0.5f, 1.0f, 1.0f};
    float m_fShowSkillNameTime = 0.0f;
    // The time text last written (first and second number; -1 none, second -1 for seconds alone),
    // so a steady frame formats nothing.
    int m_nShownA = -2, m_nShownB = -2;
};
