#pragma once
// The coupon window: a code typed (letters, digits and the hyphen only), sent when it has at least
// 3 characters, OK locked for 5 seconds after every answer, what the coupon paid shown, and every
// failure code of the server turned into one of a fixed set of texts. No button of the game opens
// it; it is reached through the settings panel's opener.

#include <string>

#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_Coupon : public QJBattleUIBase {
public:
    static QJBattleUI_Coupon* Instance;
    static constexpr float kLockSeconds = 5.0f;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::InputField> m_InputField;
    engine::Handle<engine::Text> m_Text_CouponTitle, m_Text_CouponMsg, m_Text_Ok, m_Text_Cancel;
    engine::Handle<ZBButton> m_Button_Ok;
    bool m_bIsShow = false;
    float m_fTime_forcedisable = 0.0f;

    ~QJBattleUI_Coupon() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;
    void OnButtonClick(engine::Object* sender);
    static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    void OnValueChanged(const std::string& strValue);
    // The text key of a failure code.
    static const char* FailText(int64_t lFailcode);

    static void Bind(engine::Binder<QJBattleUI_Coupon>& b);

private:
    void forceDisableOkButton();
    void onUseCouponComplet(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    std::string text() const;
};
