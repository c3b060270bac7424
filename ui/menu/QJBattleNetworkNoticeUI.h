#pragma once
// The one-line news ticker: asks the server for the current notice every 300 seconds, scrolls it
// from right to left with a pause between passes (colour and pause by the notice's type), applies
// the small pieces of server state the same reply carries, and hides on a tap until the next poll.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJMenuTotals.h"

class QJBattleNetworkNoticeUI : public engine::Component {
public:
    using BasicDelegate = std::function<void()>;
    static constexpr float CHECKTIME_INTERVAL = 300.0f;
    static constexpr float CHECKTIME_MAXINTERVAL = 310.0f;
    // The one ticker of the shared panels, set when it wakes.
    static QJBattleNetworkNoticeUI* Instance;

    engine::Handle<engine::Object> m_RT_Notice;
    engine::Handle<engine::Text> m_Text_Notice;

    ~QJBattleNetworkNoticeUI() override;
    void Awake() override { Instance = this; }
    void StartNotice(BasicDelegate delegate_FinishedStartNotice);
    void ResetNotice();
    void OnButtonClick(engine::Object* sender);
    void Update(float dt) override;

    bool IsShowingNotice() const { return m_bShowNotice; }
    float CheckTime() const { return m_fCheckTime; }
    float NextShowDelay() const { return m_fNextShowDealy; }
    const std::string& NoticeType() const { return m_strNoticeType; }

    // The reply's "ads": the integer advert types of a list. False (logged) when it is no list;
    // elements that are not integers are logged and left out.
    static bool ReadAdsList(const QJMenuTotals::Dict& value, std::vector<int64_t>& out);

    static void Bind(engine::Binder<QJBattleNetworkNoticeUI>& b);

private:
    void requestNetworkNotice();
    void onReceiveNotice(bool bSuccess, const QJMenuTotals::Dict& dictData);
    void showNotice(const std::string* text, const std::string* type);
    void hideLine();
    float lineX() const;
    void setLineX(float x);
    static bool modeRuns();

    bool m_bShowNotice = false;
    float m_fNextShowDealy = 0;
    std::string m_strTextNotice;
    std::string m_strNoticeType = "0";
    float m_fCheckTime = -1;
    BasicDelegate m_delegate_FinishedStartNotice;
};
