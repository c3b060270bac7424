/*
 * Declares the bar that owns the pop-up's state and the list of skill buttons, which the battle
 * overlay starts and notifies. The list is built once by InitializeSkillUI and then only read, in
 * the order of the characters in the game data.
 */
#pragma once
// The skill bar of a strip: one button per raider (or defender) cloned from the first, a button
// that uses every ready skill, and the info pop-up shown while a button is held down.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "gamedata/QJGameData_Character.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class QJBattle;
class ZBButton;
class QJBattleUI_Battle_Dungeon_Skill_Content;

class QJBattleUI_Battle_Dungeon_Skill : public engine::Component {
public:
    using eCharacterType = QJGameData_Character::eCharacterType;
    // The spacings are the distance from one button's position to the next; kInfoSeconds is how
    // long the pop-up stays unless hidden earlier.
    static constexpr float kSpacingRaider = 68.0f, kSpacingDefender = 63.0f, kInfoSeconds = 10.0f;

    engine::Handle<engine::Object> m_GO_SkillInfo;
    engine::Handle<engine::Image> m_Image_SkillDesc_Face;
    engine::Handle<engine::Text> m_Text_SkillDesc;
    // Both the first button and the template for the others.
    engine::Handle<QJBattleUI_Battle_Dungeon_Skill_Content> m_SkillContent;
    engine::Handle<ZBButton> m_Button_SkillAll;

    static void Bind(engine::Binder<QJBattleUI_Battle_Dungeon_Skill>& b);

    void InitializeSkillUI(eCharacterType characterType, QJBattle* ownerBattle);
    void StartSkillUI();
    void EndSkillUI() {}
    // Returns 0 for an unknown id as well, so it cannot serve as a test for membership.
    size_t findCharacterIdx(uint32_t uiCharacterID) const;
    void OnRaidersHired(uint32_t uiCharacterID);
    void OnCharacterCostumeChanged(uint32_t uiCharacterID);
    void ShowSkillInfo(uint32_t uiCharacterID);
    void HideSkillInfo();
    void OnButtonClick(engine::Object* sender);
    void CheckSkillAllState();

    QJBattle* OwnerBattle() const { return m_OwnerBattle; }
    eCharacterType CharacterType() const { return m_CharacterType; }
    const std::vector<QJBattleUI_Battle_Dungeon_Skill_Content*>& ListSkillContent() const {
        return m_listSkillContent;
    }
    // 0 while no pop-up is shown.
    uint32_t SkillInfoCharacterID() const { return m_uiCurrentSkillInfoCharacterID; }

    void Update(float dt) override;

private:
    void placeSkillInfo();

    // Plain pointers that do not own the buttons, so each button has to live as long as it is
    // listed.
    std::vector<QJBattleUI_Battle_Dungeon_Skill_Content*> m_listSkillContent;
    uint32_t m_uiCurrentSkillInfoCharacterID = 0;
    // Seconds left for the pop-up, counted down in Update.
    float m_fSkillInfoShowTime = 0.0f;
    eCharacterType m_CharacterType = eCharacterType::Raider;
    // Not owned, and null if the overlay was initialized without a battle.
    QJBattle* m_OwnerBattle = nullptr;
};
