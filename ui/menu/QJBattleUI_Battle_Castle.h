/*
 * Declares a castle overlay that inherits its wipe and frame update from the base and adds icons
 * that change only on request.
 */
#pragma once
// The overlay of the castle strip: the defenders' skill bar and the castle's two buff icons.

#include <cstdint>

#include "ui/menu/QJBattleUI_Battle.h"

class QJBattleUI_Battle_Dungeon_Skill;

class QJBattleUI_Battle_Castle : public QJBattleUI_Battle {
public:
    engine::Handle<QJBattleUI_Battle_Dungeon_Skill> m_SkillUI;
    engine::Handle<engine::Image> m_Image_BuffAttack;
    engine::Handle<engine::Image> m_Image_BuffMoveSpeed;

    // Null before an overlay wakes and after the registered one is destroyed.
    static QJBattleUI_Battle_Castle* Instance;

    static void Bind(engine::Binder<QJBattleUI_Battle_Castle>& b);
    void Awake() override;
    void OnDestroy() override;

    void InitializeUI() override;
    void StartUI() override;
    void EndUI() override { QJBattleUI_Battle::EndUI(); }
    // The base declares this pure virtual, so it needs a body even with nothing to do.
    void onTick(float) override {}
    void SetMapName() {}
    void OnDefendersCostumeChanged(uint32_t uiCharacterID);
    void CheckBuffIcon();
    bool IsInitialized() const { return m_bInitialized; }

private:
    // Set by InitializeUI; EndUI does not clear it.
    bool m_bInitialized = false;
};
