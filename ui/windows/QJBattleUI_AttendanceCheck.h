#pragma once
// The daily check-in window: opening it while today's check-in is open sends the check-in; it then
// shows one box per day of the attendance table, the days attended stamped, the day just attended
// pulsing, and the time left until the next check-in once today's is used.

#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_AttendanceCheck_Box : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_RewardType;
    engine::Handle<engine::Text> m_Text_GemNum, m_Text_Day;
    engine::Handle<engine::Image> m_Image_Checked;
    bool m_bCheckNow = false;
    float m_fCheckNowTime = 0.0f;

    // Shows day uiID's reward from the attendance table; a day without a row shows no reward.
    void Initialize(const std::vector<engine::PictureAsset>& sprites, uint32_t uiID, bool bChecked,
                    bool bCheckNow);
    void Update(float dt) override;

    static void Bind(engine::Binder<QJBattleUI_AttendanceCheck_Box>& b);
};

class QJBattleUI_AttendanceCheck : public QJBattleUIBase {
public:
    static QJBattleUI_AttendanceCheck* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title;
    std::vector<engine::PictureAsset> m_ArrayRewardSprite;  // by reward type: gem 0, pig nose 1
    std::vector<engine::Handle<QJBattleUI_AttendanceCheck_Box>> m_ArrayAttendanceBox;
    engine::Handle<engine::Text> m_TextTomorrow;

    ~QJBattleUI_AttendanceCheck() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnButtonClick(engine::Object* sender);
    bool IsShowing() const { return m_nTimeSubscription != 0; }

    static void Bind(engine::Binder<QJBattleUI_AttendanceCheck>& b);

private:
    void startUI_show(bool bCheckNow);
    void onCompleteSendPacket(bool bSuccess, const QJNetwork_Reply::Dict* pDictData);
    void onServerTimeChanged();

    int m_nTimeSubscription = 0;
    int m_nShownMinutes = -1;  // the countdown on screen, in minutes; -1 none
    bool m_bWaiting = false;
};
