#pragma once
// The raid show's overlay: raid level and boss name, the boss HP bar and numbers, a name label
// over each team's king, and the result panel. For 4.999 s the boss HP stands at its value before
// the attack; in the last 2 s it runs down to the server's new HP. Then the result shows the
// damage, play count and total damage, and for a big raid the play reward; after 10 s or a tap it
// asks the side-mode manager to end the show.

#include <cstdint>
#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "ui/menu/QJBattleUI_Battle.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Object;
class Text;
}  // namespace engine

class QJWorldRaid_BattleUI : public QJBattleUI_Battle {
public:
    enum class eStatus { None = 0, Playing = 1, Result = 2 };
    static constexpr float kPlaySeconds = 4.999f;
    static constexpr float kResultSeconds = 10.0f;
    static constexpr int kTeams = 4;

    engine::Handle<engine::Text> m_Text_Level, m_Text_MapName_RaidSmall, m_Text_MonsterName;
    std::vector<engine::Handle<engine::Object>> m_Array_RT_Team;  // index = team 0..3
    std::vector<engine::Handle<engine::Text>> m_Array_TextPlayerName;
    engine::Handle<engine::Image> m_Image_HPBar, m_Image_HPBar_behind;
    engine::Handle<engine::Text> m_Text_HP_Current, m_Text_HP_Max;
    engine::Handle<engine::Object> m_GO_Result;
    engine::Handle<engine::Text> m_Text_Result_Damage, m_Text_Result_PlayCount, m_Text_Result_TotalDamage;
    engine::Handle<engine::Object> m_GO_Result_Reward;
    engine::Handle<engine::Text> m_Text_Result_Dedudavudo, m_Text_Result_RaidToken;
    // The show's camera and the overlay's canvas: the name labels follow the kings through them.
    engine::Handle<engine::Camera> m_Camera;
    engine::Handle<engine::Canvas> m_Canvas;

    static void Bind(engine::Binder<QJWorldRaid_BattleUI>& b);

    void onTick(float fDeltaTime) override;
    void InitializeUI() override;
    void StartUI() override;
    void EndUI() override;
    void SetRaidStartUI();
    void StageClear();
    void OnButtonClick(engine::Object* sender);

    eStatus GameStatus() const { return m_eStatus; }
    void GameStatus(eStatus s) { m_eStatus = s; }
    float PlayTime() const { return m_fPlayTime; }
    float ResultTime() const { return m_fResultTime; }

private:
    void reset();
    void followKings();
    void setHP(int64_t lShown);

    float m_fPlayTime = 0.0f;
    float m_fResultTime = -1.0f;
    eStatus m_eStatus = eStatus::None;
    int64_t m_lShownHP = -1;  // the HP text last written, so a steady frame writes none
};
