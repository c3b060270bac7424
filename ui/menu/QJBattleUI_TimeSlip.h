#pragma once
// The time-slip pop-up: normal, super (gems or a ticket) and ultra (gems or a ticket) with their
// awards; the server consents, the screen fades to white, the player state resets, and it fades back.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"
#include "ui/menu/QJMenuTotals.h"

class QJBattleUI_TimeSlip : public QJBattleUIBase {
public:
    // The battle screen's one pop-up, set by InitializeUI.
    static QJBattleUI_TimeSlip* Instance;
    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title, m_Text_Description, m_Text_Normal, m_Text_Super,
        m_Text_SuperTicket, m_Text_Ultra, m_Text_UltraTicket;
    engine::Handle<engine::Text> m_Text_Value_Normal, m_Text_Value_Super, m_Text_Value_Ultra;
    engine::Handle<engine::Text> m_Text_SuperTicket_Count, m_Text_UltraTicket_Count;
    engine::Handle<ZBButton> m_Button_Normal, m_Button_Super, m_Button_SuperTicket, m_Button_Ultra,
        m_Button_UltraTicket;

    ~QJBattleUI_TimeSlip() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void SetContent();
    void OnButtonClick(engine::Object* sender);
    void onWaitComplete();
    uint32_t TimeSlipType() const { return m_uiTimeSlipType; }

    static void Bind(engine::Binder<QJBattleUI_TimeSlip>& b);

private:
    void sendTimeSlipPacket(uint32_t uiType);
    void onTimeSlipComplete(bool bSuccess, const QJMenuTotals::Dict& dictData);
    void onFadeWhiteOutComplete();

    uint32_t m_uiTimeSlipType = 0;
    bool m_bRaidSmallFound = false;
};
