#pragma once
// The settings panel's small windows: the tutorial picture pager, the credits and the player
// information. Their contents are placed in the scene; the windows only open, page and close.

#include <cstdint>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

// Five pictures "Tutorial/Tutorial_0" to "_4", one held at a time.
class QJBattleUI_TutorialImages : public engine::Component {
public:
    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::RawImage> m_RawImage_Tutotial;
    engine::Handle<ZBButton> m_Button_Prev, m_Button_Next;
    engine::PictureAsset m_texture_Image;
    int32_t m_nPage = 0;
    int32_t m_nPage_Max = 4;

    void StartTutotial();
    void endTutotial();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_TutorialImages>& b);

private:
    void loadTextureAndSetButton();
    void unloadTexture();
};

class QJBattleUI_Credit : public QJBattleUIBase {
public:
    static QJBattleUI_Credit* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title;

    ~QJBattleUI_Credit() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_Credit>& b);
};

class QJBattleUI_MyInfos : public QJBattleUIBase {
public:
    static QJBattleUI_MyInfos* Instance;

    engine::Handle<ZBButton> m_Button_Close;

    ~QJBattleUI_MyInfos() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_MyInfos>& b);
};
