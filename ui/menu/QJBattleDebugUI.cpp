/*
 * Shows, for a level chosen by slider or buttons, the attack, health, gold and pig-tail values the
 * game's formulas give, and passes typed cheat text to DoCheat. Slider moves and button steps both
 * end in setLevelText, which recomputes the values from m_ulLevel. InitializeUI connects the
 * callbacks and draws the first level; StartUI and EndUI show and hide the panel and keep its
 * close button registered with the back-button manager in between.
 */
#include "ui/menu/QJBattleDebugUI.h"

#include <algorithm>
#include <cmath>

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJLevelUp.h"

ENGINE_REGISTER_COMPONENT(QJBattleDebugUI);

void QJBattleDebugUI::Bind(engine::Binder<QJBattleDebugUI>& b) {
    using C = QJBattleDebugUI;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_TextLevel", &C::m_TextLevel);
    b.Field("m_SliderLevel", &C::m_SliderLevel);
    b.Field("m_TextAttackPower", &C::m_TextAttackPower);
    b.Field("m_TextAttackPower_2", &C::m_TextAttackPower_2);
    b.Field("m_TextHP", &C::m_TextHP);
    b.Field("m_TextHP_2", &C::m_TextHP_2);
    b.Field("m_TextLevelUpGold", &C::m_TextLevelUpGold);
    b.Field("m_TextLevelUpGold_2", &C::m_TextLevelUpGold_2);
    b.Field("m_TextDropGold", &C::m_TextDropGold);
    b.Field("m_TextDropGold_2", &C::m_TextDropGold_2);
    b.Field("m_TextPigTail", &C::m_TextPigTail);
    b.Field("m_TextPigTail_2", &C::m_TextPigTail_2);
    b.Field("m_InputFieldCheat", &C::m_InputFieldCheat);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Packs a level from 0 to 61 into one character: digits, then small letters, then capitals. Level
// 12 gives 'c' and level 40 gives 'E'. Above 61 the result is no longer a letter, so the caller
// must check the range.
char QJBattleDebugUI::LevelCode(uint64_t ulLevel) {
    if (ulLevel <= 9) return static_cast<char>('0' + ulLevel);
    if (ulLevel <= 35) return static_cast<char>('a' + (ulLevel - 10));
    return static_cast<char>('A' + (ulLevel - 36));
}

// The inverse of LevelCode: 'E' gives 4 + 36 = 40. A character outside the first two ranges is
// taken for a capital without a check.
int QJBattleDebugUI::DecodeLevelCode(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return c - 'A' + 36;
}

void QJBattleDebugUI::InitializeUI(QJBattleUIBase*) {
    // The callbacks hold a handle instead of a bare this, and do nothing if the component can no
    // longer be reached through it.
    const engine::Handle<QJBattleDebugUI> self(this);
    if (engine::Slider* s = m_SliderLevel.Get())
        s->onValueChanged = [self](float) {
            if (QJBattleDebugUI* me = self.Get()) me->OnLevelSliderChanged();
        };
    if (engine::InputField* f = m_InputFieldCheat.Get())
        f->onEndEdit = [self](const std::string& text) {
            if (QJBattleDebugUI* me = self.Get()) me->OnCheatCodeEndEdit(text);
        };
    // Takes the slider's starting position as the first level, so the texts are filled before
    // anyone moves it.
    setLevelFromSlider();
}

void QJBattleDebugUI::StartUI() {
    // The object is activated before its input field is given the focus.
    GetObject()->SetActive(true);
    if (engine::InputField* f = m_InputFieldCheat.Get()) f->ActivateInputField();
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleDebugUI::EndUI() {
    // The close button is taken off the back-button manager only if the panel was open, so a
    // repeated EndUI does not remove it a second time.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleDebugUI::OnLevelSliderChanged() { setLevelFromSlider(); }

void QJBattleDebugUI::setLevelFromSlider() {
    const engine::Slider* s = m_SliderLevel.Get();
    // Without a slider the level passes through a float and comes back unchanged, as whole numbers
    // up to 16777216 are exact there.
    const float v = s ? s->Value() : static_cast<float>(m_ulLevel);
    // The nearest whole number; the slider's range keeps it within the buttons' limits.
    m_ulLevel = v <= 0.0f ? 0 : static_cast<uint64_t>(std::lround(v));
    setLevelText();
}

void QJBattleDebugUI::setLevel(uint64_t ulLevel) {
    m_ulLevel = ulLevel;
    // The slider holds the level (its change callback refreshes the texts); without one, the field.
    engine::Slider* s = m_SliderLevel.Get();
    // With no slider to read back, the texts are drawn straight from the field.
    if (s == nullptr) return setLevelText();
    // The value is set without firing the change callback, and the explicit call below reads it
    // back. The texts are therefore redrawn once, and m_ulLevel ends up as what the slider really
    // holds.
    s->SetValueWithoutNotify(static_cast<float>(ulLevel));
    setLevelFromSlider();
}

void QJBattleDebugUI::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") return EndUI();
    if (name == "Button_Level_-") {
        // Stepping down stops at kMinLevel; the comparison avoids subtracting from the unsigned
        // level before it is known to be large enough.
        if (m_ulLevel >= kMinLevel + 1) setLevel(m_ulLevel - 1);
        return;
    }
    if (name == "Button_Level_+") {
        if (m_ulLevel < kMaxLevel) setLevel(m_ulLevel + 1);
        return;
    }
    if (name == "Button_Cheat") {
        // Sends the field's present text the same way as finishing an edit does through
        // OnCheatCodeEndEdit.
        if (const engine::InputField* f = m_InputFieldCheat.Get()) DoCheat(f->m_strText);
    }
}

void QJBattleDebugUI::OnCheatCodeEndEdit(const std::string& strText) { DoCheat(strText); }

void QJBattleDebugUI::onReceiveGetgamedata(bool bSuccess) {
    engine::Log::Info(std::string("onReceiveGetgamedata : ") + (bSuccess ? "True" : "False"));
}

void QJBattleDebugUI::setLevelText() {
    const uint64_t L = m_ulLevel;
    if (engine::Text* t = m_TextLevel.Get()) t->SetPlainText(std::to_string(L));
    QJGameData_Calc* calc = QJGameData_Calc::Instance;
    // The level number is already written by now; without the calculator the other texts keep
    // their previous contents.
    if (calc == nullptr) return;
    const ZBBigDouble ad = calc->GetAttackDamageByLevel(L, 0, ZBBigDouble::Zero);
    const ZBBigDouble hp = calc->GetHPByLevel(L);
    const ZBBigDouble gold = QJLevelUp::Price(L, false);  // the formula's own price, before the grace
    const ZBBigDouble drop = calc->GetMonsterDropGoldByLevel(L);
    const ZBBigDouble tails = calc->GetPigTailCountByLevel(L);
    auto put = [](engine::Handle<engine::Text>& h, const std::string& s) {
        if (engine::Text* t = h.Get()) t->SetPlainText(s);
    };
    put(m_TextAttackPower, ad.ToString());
    put(m_TextHP, hp.ToString());
    put(m_TextLevelUpGold, gold.ToString());
    put(m_TextDropGold, drop.ToString());
    // The distance is ten per level, so level 5 reads "50m : " followed by the pig-tail count.
    put(m_TextPigTail, std::to_string(L * 10) + "m : " + tails.ToString());
    put(m_TextAttackPower_2, ZBMath::ToAlphabetNumber(ad));
    put(m_TextHP_2, ZBMath::ToAlphabetNumber(hp));
    put(m_TextLevelUpGold_2, ZBMath::ToAlphabetNumber(gold));
    put(m_TextDropGold_2, ZBMath::ToAlphabetNumber(drop));
    put(m_TextPigTail_2, ZBMath::ToAlphabetNumber(tails));
    // Up to level 61 the full attack figure just written is replaced by the level, its code and
    // the code decoded again: level 40 shows "40 E 40". The short form in m_TextAttackPower_2
    // stays, and the limit keeps LevelCode within its range.
    if (L <= 61) {
        const char c = LevelCode(L);
        put(m_TextAttackPower,
            ZBStringFormat::Format("{0} {1} {2}", L, std::string(1, c), DecodeLevelCode(c)));
    }
}
