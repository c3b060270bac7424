#pragma once
// The statistics window: one row per line of the player's lifetime statistics, kept live while
// the window is open (each row is the line's callback; the play-time lines tick every second).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_StatisticsContent : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_Name, m_Text_Desc;
    int32_t m_nStatisticsIdx = 0;

    void InitContent(int32_t nIdx) { m_nStatisticsIdx = nIdx; }
    // Binds the row to its line (which sends the line's texts at once) and unbinds it.
    void StartContent();
    void EndContent();
    void setContent(const std::string& strName, const std::string& strDesc);

    static void Bind(engine::Binder<QJBattleUI_StatisticsContent>& b);
};

class QJBattleUI_Statistics : public QJBattleUIBase {
public:
    static QJBattleUI_Statistics* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<QJBattleUI_StatisticsContent> m_StatisticsContent;
    std::vector<engine::Handle<QJBattleUI_StatisticsContent>> m_listStatisticsContent;

    ~QJBattleUI_Statistics() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_Statistics>& b);
};
