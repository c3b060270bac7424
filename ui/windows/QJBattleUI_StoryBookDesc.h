#pragma once
// The story-book reader: one page of a character's story book, the cover as a picture and the
// other pages as text, paging over the pages found, and the claim of a page's waiting reward
// (plainly or with the share flag) through the "storybook" request.

#include <cstdint>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJGameData_StoryBook;

class QJBattleUI_StoryBookDesc : public QJBattleUIBase {
public:
    static QJBattleUI_StoryBookDesc* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title, m_Text_Page, m_Text_Story;
    engine::Handle<engine::RawImage> m_RawImage_Illist;
    engine::Handle<ZBButton> m_Button_PrevPage, m_Button_PrevPageArrow, m_Button_NextPage,
        m_Button_NextPageArrow;
    engine::Handle<engine::Object> m_GO_ButtonsNormal, m_GO_ButtonsReward;
    engine::Handle<engine::Text> m_Text_Ok, m_Text_GetReward, m_Text_Reward;
    QJGameData_StoryBook* m_gameData = nullptr;
    int32_t m_nPageIndex = 0;
    int32_t m_nPageIndex_next = -1;
    int32_t m_nPageIndex_prev = -1;
    engine::PictureAsset m_texture_Image;

    ~QJBattleUI_StoryBookDesc() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    // A page outside the book logs and shows the first page instead.
    void setContent(QJGameData_StoryBook* book, int32_t nPageIndex);
    void StartUI_StoryBookDesc(QJGameData_StoryBook* book, int32_t nPageIndex);
    void endUI_StoryBookDesc();
    void OnButtonClick(engine::Object* sender);
    bool IsShowing() const;

    static void Bind(engine::Binder<QJBattleUI_StoryBookDesc>& b);

private:
    void setButtons();
    void loadTexture(const std::string& strFileName);
    void unloadTexture();
    void sendRewardPacket(uint32_t uiShare);
    void onSendStoryBookComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict,
                                 QJGameData_StoryBook* book, int32_t nPage);
};
