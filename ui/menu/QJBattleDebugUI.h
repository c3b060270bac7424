#pragma once
// A developer panel, hidden in normal play and opened by no control of the game: for a level
// chosen with a slider (or its minus and plus buttons) it shows the balance formulas' hero attack
// damage, monster HP, level-up gold, gold per kill and pig tails, plain and in letter units. Its
// cheat field takes text and does nothing with it.

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleDebugUI : public QJBattleUIBase {
public:
    static constexpr uint64_t kMinLevel = 1;
    static constexpr uint64_t kMaxLevel = 2000;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_TextLevel;
    engine::Handle<engine::Slider> m_SliderLevel;
    engine::Handle<engine::Text> m_TextAttackPower, m_TextAttackPower_2;
    engine::Handle<engine::Text> m_TextHP, m_TextHP_2;
    engine::Handle<engine::Text> m_TextLevelUpGold, m_TextLevelUpGold_2;
    engine::Handle<engine::Text> m_TextDropGold, m_TextDropGold_2;
    engine::Handle<engine::Text> m_TextPigTail, m_TextPigTail_2;
    engine::Handle<engine::InputField> m_InputFieldCheat;

    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnLevelSliderChanged();
    void OnButtonClick(engine::Object* sender);
    void OnCheatCodeEndEdit(const std::string& strText);
    // No cheat code has any effect.
    void DoCheat(const std::string& strCheat) { (void)strCheat; }
    void onReceiveGetgamedata(bool bSuccess);
    uint64_t Level() const { return m_ulLevel; }

    // The one-character code of the achievement save token: 0-9, a-z, A-Z for 0 to 61.
    static char LevelCode(uint64_t ulLevel);
    static int DecodeLevelCode(char c);

    static void Bind(engine::Binder<QJBattleDebugUI>& b);

private:
    void setLevelFromSlider();
    void setLevel(uint64_t ulLevel);
    void setLevelText();

    uint64_t m_ulLevel = kMinLevel;
};
