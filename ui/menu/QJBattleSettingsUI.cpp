#include "ui/menu/QJBattleSettingsUI.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuShellSeam.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleSettingsUI);

QJBattleSettingsUI* QJBattleSettingsUI::Instance = nullptr;

QJBattleSettingsUI::~QJBattleSettingsUI() {
    if (Instance == this) Instance = nullptr;
}

namespace {
struct cSwitch {
    const char* button;
    const char* on;
    const char* off;
};
constexpr cSwitch kSwitches[QJBattleSettingsUI::SwitchCount] = {
    {"Button_BGM", "BGM_On", "BGM_Off"},
    {"Button_FX", "FX_On", "FX_Off"},
    {"Button_BattleFX", "BATTLE_FX_On", "BATTLE_FX_Off"},
    {"Button_Effect", "EFFECT_High", "EFFECT_Low"},
    {"Button_Balloon", "BALLOON_On", "BALLOON_Off"},
    {"Button_EnergySave", "EnergySave_On", "EnergySave_Off"},
    {"Button_ScreenSave", "ScreenSave_On", "ScreenSave_Off"}};
}  // namespace

void QJBattleSettingsUI::Bind(engine::Binder<QJBattleSettingsUI>& b) {
    using C = QJBattleSettingsUI;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_GO_ETC", &C::m_GO_ETC);
    b.Field("m_GO_Setting", &C::m_GO_Setting);
    b.Field("m_Button_ETC", &C::m_Button_ETC);
    b.Field("m_Button_Setting", &C::m_Button_Setting);
    b.Field("m_Button_BGM", &C::m_Button_BGM);
    b.Field("m_Button_FX", &C::m_Button_FX);
    b.Field("m_Button_BattleFX", &C::m_Button_BattleFX);
    b.Field("m_Button_EffectHigh", &C::m_Button_EffectHigh);
    b.Field("m_Button_Ballon", &C::m_Button_Ballon);
    b.Field("m_Button_EnergySave", &C::m_Button_EnergySave);
    b.Field("m_Button_ScreenSave", &C::m_Button_ScreenSave);
    b.Field("m_Text_BGM", &C::m_Text_BGM);
    b.Field("m_Text_FX", &C::m_Text_FX);
    b.Field("m_Text_BattleFX", &C::m_Text_BattleFX);
    b.Field("m_Text_EffectHigh", &C::m_Text_EffectHigh);
    b.Field("m_Text_Balloon", &C::m_Text_Balloon);
    b.Field("m_Text_EnergySave", &C::m_Text_EnergySave);
    b.Field("m_Text_ScreenSave", &C::m_Text_ScreenSave);
    b.Field("m_Text_Desc_EnergySave", &C::m_Text_Desc_EnergySave);
    b.Field("m_Text_Desc_ScreenSave", &C::m_Text_Desc_ScreenSave);
    b.Field("m_TextVer", &C::m_TextVer);
    b.Field("m_Text_GameTime", &C::m_Text_GameTime);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleSettingsUI::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_tabEtcSetting = eETCSetting::Tab_ETC;
    for (auto* h : {&m_Text_Desc_EnergySave, &m_Text_Desc_ScreenSave})
        if (engine::Text* t = h->Get()) t->SetLineSpacing(0.9f);
    if (engine::Text* t = m_Text_Desc_EnergySave.Get()) t->SetText(QJMenuText::Get("EnergySaveDesc"));
    if (engine::Text* t = m_Text_Desc_ScreenSave.Get()) t->SetText(QJMenuText::Get("ScreenSaveDesc"));
}

void QJBattleSettingsUI::StartUI() {
    GetObject()->SetActive(true);
    setToggleButtons();
    if (engine::Text* t = m_TextVer.Get())
        t->SetText(ZBStringFormat::Format("Ver {0}", QJMenuShellSeam::Version()));
    changeTabETCSetting(m_tabEtcSetting);
    if (ZBButton* close = m_Button_Close.Get()) QJMenuShellSeam::AddBackButton(close);
    setGameTime();
}

void QJBattleSettingsUI::EndUI() {
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJMenuShellSeam::RemoveBackButton(close);
    GetObject()->SetActive(false);
}

void QJBattleSettingsUI::Update(float dt) {
    // The server time on the panel moves once a second while it is open.
    m_fTimeTick += dt;
    if (m_fTimeTick >= 1.0f) {
        m_fTimeTick = 0;
        setGameTime();
    }
}

void QJBattleSettingsUI::setGameTime() {
    engine::Text* t = m_Text_GameTime.Get();
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (t == nullptr || net == nullptr || !net->HaveServerNow()) return;
    const ZBDateTime& now = net->ServerNow();
    t->SetText(ZBStringFormat::Format(QJMenuText::Get("GameTime"), now.Year(), now.Month(), now.Day(),
                                      now.Hour(), now.Minute(), now.Second()));
}

void QJBattleSettingsUI::changeTabETCSetting(eETCSetting tab) {
    const bool etc = tab == eETCSetting::Tab_ETC;
    if (engine::Object* o = m_GO_ETC.Get()) o->SetActive(etc);
    if (engine::Object* o = m_GO_Setting.Get()) o->SetActive(!etc);
    if (ZBButton* b = m_Button_ETC.Get()) b->SetButtonNormalOn(etc);
    if (ZBButton* b = m_Button_Setting.Get()) b->SetButtonNormalOn(!etc);
}

void QJBattleSettingsUI::setToggleButtons() {
    engine::Handle<ZBButton>* buttons[SwitchCount] = {
        &m_Button_BGM,    &m_Button_FX,         &m_Button_BattleFX,  &m_Button_EffectHigh,
        &m_Button_Ballon, &m_Button_EnergySave, &m_Button_ScreenSave};
    engine::Handle<engine::Text>* labels[SwitchCount] = {
        &m_Text_BGM,     &m_Text_FX,         &m_Text_BattleFX,  &m_Text_EffectHigh,
        &m_Text_Balloon, &m_Text_EnergySave, &m_Text_ScreenSave};
    for (int i = 0; i < SwitchCount; ++i) {
        const bool on = QJMenuShellSeam::GetSwitch(i);
        if (ZBButton* b = buttons[i]->Get()) b->SetButtonNormalOn(!on);
        if (engine::Text* t = labels[i]->Get())
            t->SetText(QJMenuText::Get(on ? kSwitches[i].on : kSwitches[i].off));
    }
}

void QJBattleSettingsUI::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        if (m_bChanged) QJMenuShellSeam::SaveConfig();
        m_bChanged = false;
        return EndUI();
    }
    if (name == "Button_ETC" || name == "Button_Setting") {
        m_tabEtcSetting = name == "Button_ETC" ? eETCSetting::Tab_ETC : eETCSetting::Tab_Setting;
        return changeTabETCSetting(m_tabEtcSetting);
    }
    for (int i = 0; i < SwitchCount; ++i)
        if (name == kSwitches[i].button) {
            QJMenuShellSeam::ToggleSwitch(i);
            m_bChanged = true;
            setToggleButtons();
            return;
        }
}
