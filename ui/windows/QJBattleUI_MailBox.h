#pragma once
// The mailbox: the server's mails for the player, gifts of one or two items and daily mails that
// come back each day. Opening asks for the list at most once every 10 seconds; a claim is paid by
// the server for its currencies and here for what the game keeps (pig tails, buff time), and the
// list comes back with the reply. The window keeps the mirror's mail flag (the mail badges).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBDateTime.h"
#include "gamedata/QJStoreRewards.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_MailBoxContent : public engine::Component {
public:
    // Item types as the game treats them: 0 none (a message), 2 buff seconds and 3 pig tails
    // (credited by the player state); any other is a server-held currency the server credits.
    using eItemType = QJMailReward::eItemType;
    static constexpr eItemType None = QJMailReward::None;
    static constexpr eItemType BuffSeconds = QJMailReward::BuffSeconds;
    static constexpr eItemType PigTails = QJMailReward::PigTails;

    engine::Handle<engine::Text> m_Text_Mail;
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_ItemAmount;
    engine::Handle<engine::Image> m_Image_Icon2;
    engine::Handle<engine::Text> m_Text_ItemAmount2;
    engine::Handle<engine::Text> m_Text_RemainTime;
    engine::Handle<engine::Image> m_Image_GetMailButton;
    engine::Handle<engine::Text> m_Text_GetMailButton;
    uint32_t m_uiMailId = 0;
    uint8_t m_byItemType = 0;
    uint64_t m_ulItemAmount = 0;
    uint8_t m_byItemType2 = 0;
    uint64_t m_ulItemAmount2 = 0;
    bool m_bSecondItem = false;
    std::string m_strTarget;

    void InitializeContent(uint32_t uiMailId, const std::string& strMailText, uint8_t byItemType,
                           uint64_t ulItemAmount, bool bNoLimit, int64_t lRemainTime,
                           const std::string& strTarget);
    void InitializeContent_double(uint8_t byItemType2, uint64_t ulItemAmount2);
    static std::string getRemainTimeString(int64_t lRemainTime);
    static std::string AmountText(uint8_t byItemType, uint64_t ulAmount);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_MailBoxContent>& b);

private:
    void onReadMailComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    bool m_bClaiming = false;
};

class QJBattleUI_MailBox : public QJBattleUIBase {
public:
    static QJBattleUI_MailBox* Instance;
    static constexpr double kListSeconds = 10.0;  // a list is asked for at most this often

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title, m_Text_Bamtori;
    std::vector<engine::PictureAsset> m_sprite_Icons;  // by item type
    engine::Handle<QJBattleUI_MailBoxContent> m_MailBoxContent, m_MailBoxContent_Double;
    std::vector<engine::Handle<QJBattleUI_MailBoxContent>> m_listMailBoxContent;
    ZBDateTime m_dtLastPacketTime;

    ~QJBattleUI_MailBox() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    bool IsShowing() const { return m_bShowing; }
    // Rebuilds the rows from a list or claim reply.
    void MakeMailBoxContents(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_MailBox>& b);

private:
    void startUI_show();
    void clearAllContents();
    void makeMailBoxContentsSub(const QJNetwork_Reply::Dict& record);

    bool m_bShowing = false;
    bool m_bAsking = false;
};
