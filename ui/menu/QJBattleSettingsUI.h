#pragma once
// The panel behind the top bar's menu button: the settings page with the seven switches of the
// settings file, and the other page with the client version and the server's game time.

#include <array>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleSettingsUI : public QJBattleUIBase {
public:
    enum class eETCSetting : int32_t { Tab_ETC = 0, Tab_Setting = 1 };
    // The one panel, set by InitializeUI; the top bars' menu buttons open it.
    static QJBattleSettingsUI* Instance;
    enum eSwitch : int32_t {
        BGM = 0,
        FX,
        BattleFX,
        EffectHigh,
        Balloon,
        EnergySave,
        ScreenSave,
        SwitchCount
    };

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Object> m_GO_ETC, m_GO_Setting;
    engine::Handle<ZBButton> m_Button_ETC, m_Button_Setting;
    engine::Handle<ZBButton> m_Button_BGM, m_Button_FX, m_Button_BattleFX, m_Button_EffectHigh,
        m_Button_Ballon, m_Button_EnergySave, m_Button_ScreenSave;
    engine::Handle<engine::Text> m_Text_BGM, m_Text_FX, m_Text_BattleFX, m_Text_EffectHigh, m_Text_Balloon,
        m_Text_EnergySave, m_Text_ScreenSave;
    engine::Handle<engine::Text> m_Text_Desc_EnergySave, m_Text_Desc_ScreenSave;
    engine::Handle<engine::Text> m_TextVer, m_Text_GameTime;

    ~QJBattleSettingsUI() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;
    void OnButtonClick(engine::Object* sender);
    eETCSetting Page() const { return m_tabEtcSetting; }

    static void Bind(engine::Binder<QJBattleSettingsUI>& b);

private:
    void changeTabETCSetting(eETCSetting tab);
    void setToggleButtons();
    void setGameTime();

    eETCSetting m_tabEtcSetting = eETCSetting::Tab_ETC;
    bool m_bChanged = false;
    float m_fTimeTick = 0;
};
