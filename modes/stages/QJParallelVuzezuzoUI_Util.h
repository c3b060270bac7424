#pragma once
// Small helpers the stage list and the stage battle's HUD share: texts by key, showing objects,
// and the two result panels' stage titles and doll rewards (a sweep's and a played stage's).

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Handle.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class QJGameData_CharacterParallelPlayer;

namespace QJParallelVuzezuzoUI_Util {

// The text of a key (the key itself without the text tables).
std::string Text(const std::string& strKey);
void SetText(const engine::Handle<engine::Text>& h, const std::string& s);
void Show(engine::Object* o, bool bShow);
template <class T>
void Show(const engine::Handle<T>& h, bool bShow) {
    if constexpr (std::is_same_v<T, engine::Object>)
        Show(h.Get(), bShow);
    else if (T* c = h.Get())
        Show(c->GetObject(), bShow);
}

// The stat sheet of a side-mode member, on any screen with the sheet's text fields (the party
// pane, the stage HUD's cards): name, level, attack, speed, criticals, defence, HP steal and
// regeneration, the skill's name in its colour and its cool time. The HP and the skill's text
// differ by screen and are each screen's own.
struct cStatSheet {
    const engine::Handle<engine::Text>&name, &level, &atk, &aspd, &cd, &cp, &def, &hpSteal, &hpRegen,
        &skillName, &skillTime;
};
void ShowStatSheet(const cStatSheet& sheet, const QJGameData_CharacterParallelPlayer& gd);
template <class Sheet>
void ShowStatSheet(const Sheet& s, const QJGameData_CharacterParallelPlayer& gd) {
    ShowStatSheet(cStatSheet{s.m_Text_Name, s.m_Text_Level, s.m_Text_Atk, s.m_Text_ASPD, s.m_Text_CD,
                             s.m_Text_CP, s.m_Text_Def, s.m_Text_HPSteal, s.m_Text_HPRegen,
                             s.m_Text_SkillName, s.m_Text_SkillTime_1},
                  gd);
}

// A stage's title from its key, or from the special stages' key with their own number (stages
// from 10001 are special ones).
std::string StageTitle(const std::string& strKey, const std::string& strSpecialKey, uint32_t uiStage);

// A result panel's doll line: the doll won, with its face, or without one the doll mileage added.
// A doll that the table does not have is logged (under szWhere) and shown without a face.
struct cRewardDollUI {
    engine::Handle<engine::Object> goDoll;
    engine::Handle<engine::Image> imageDoll;
    engine::Handle<engine::Text> textDoll, textMileage;
};
void ShowRewardDoll(const cRewardDollUI& ui, uint32_t uiRewardDoll, uint64_t ulAddedMileage,
                    const char* szWhere);

}  // namespace QJParallelVuzezuzoUI_Util
