/*
 * Declares a menu window that holds one seal at a time, with two groups of text widgets and a
 * picture asset beside it. A seal is passed in through StartUI_SealBookDesc or setContent,
 * separately from the base class's StartUI and EndUI, which take no argument. The reply handler
 * receives the answer to the reward request.
 */
#pragma once
// The seal viewer: one seal's name and comment, with its picture when it has one, and the claim of
// its waiting reward (plainly or with the share flag) through the "sealbook" request.

#include <cstdint>
#include <string>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJGameData_SealBook;

class QJBattleUI_SealBookDesc : public QJBattleUIBase {
public:
    static QJBattleUI_SealBookDesc* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Object> m_GO_Contents_Type_0;
    engine::Handle<engine::Text> m_Text_Title_0, m_Text_Comments_0;
    engine::Handle<engine::Object> m_GO_Contents_Type_1;
    engine::Handle<engine::Text> m_Text_Title_1, m_Text_Comments_1;
    engine::Handle<engine::RawImage> m_RawImage_Seal;
    engine::Handle<engine::Object> m_GO_ButtonsNormal, m_GO_ButtonsReward;
    engine::Handle<engine::Text> m_Text_Ok, m_Text_GetReward, m_Text_Reward;
    // Null until a seal is set. The type is just forward-declared here, so code that reads through
    // this pointer must include the full definition.
    QJGameData_SealBook* m_gameData = nullptr;
    engine::PictureAsset m_texture_seal;

    ~QJBattleUI_SealBookDesc() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void setContent(QJGameData_SealBook* seal);
    void StartUI_SealBookDesc(QJGameData_SealBook* seal);
    void endUI_SealBookDesc();
    void OnButtonClick(engine::Object* sender);
    bool IsShowing() const;

    static void Bind(engine::Binder<QJBattleUI_SealBookDesc>& b);

private:
    void setButtons();
    void loadTexture(const std::string& strFileName);
    void unloadTexture();
    void sendRewardPacket(uint32_t uiShare);
    // The seal arrives as its own argument, so the handler need not rely on m_gameData still
    // pointing at the seal the request was made for.
    void onSendSealBookComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict, QJGameData_SealBook* seal);
};
