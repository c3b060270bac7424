#pragma once
// The trophy window: the daily missions and the achievement chains on two tabs, a row each with
// its icon, texts, progress gauge, gem reward and claim button, and a 'new' badge per tab. The
// records belong to the player state; the rows only show them and send their claims.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJGameData_Achievement;
class QJGameData_Achievement_daily;

// The fields both kinds of row share.
class QJBattleUI_TrophyRowBase : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Desc, m_Text_Progress;
    engine::Handle<engine::Object> m_GO_Progress;
    engine::Handle<engine::Image> m_Image_Gauge;
    engine::Handle<engine::Text> m_Text_Get_Gem;
    engine::Handle<ZBButton> m_Button_GetGem;
    engine::Handle<engine::Image> m_Image_Complete;

protected:
    template <class C>
    static void bindRow(engine::Binder<C>& b);
    void showIcon(const engine::PictureAsset& sprite);
    // The progress text and gauge (fill given), or neither; the name sits higher beside them.
    void showProgress(bool bShow, const std::string& strText, float fFill);
    void showState(int32_t nState, uint32_t uiGem);
    // The claim reply's common part: the notices and the gem total. Returns true when the record
    // is to be marked rewarded.
    static bool readClaimReply(const QJNetwork_Reply::Dict* pDict, int64_t nPaidCode, const char* szLog);
};

class QJBattleUI_Achievement_Content : public QJBattleUI_TrophyRowBase {
public:
    QJGameData_Achievement* m_gameData = nullptr;

    void InitContent(QJGameData_Achievement* record) { m_gameData = record; }
    void SetContent();
    void OnButtonClick(engine::Object* sender);
    bool isCompleted() const;
    static void Bind(engine::Binder<QJBattleUI_Achievement_Content>& b);

private:
    void sendAchievementPacket();
    void onSendAchievementComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};

class QJBattleUI_DailyMission_Content : public QJBattleUI_TrophyRowBase {
public:
    QJGameData_Achievement_daily* m_gameData = nullptr;

    void InitContent(QJGameData_Achievement_daily* record) { m_gameData = record; }
    void SetContent();
    void OnButtonClick(engine::Object* sender);
    static void Bind(engine::Binder<QJBattleUI_DailyMission_Content>& b);

private:
    void sendAchievementPacket();
    void onSendAchievementDailyComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};

class QJBattleUI_Trophy : public QJBattleUIBase {
public:
    enum class eTrophyTab : int32_t { Tab_DailyMission = 0, Tab_Achievement = 1 };
    static QJBattleUI_Trophy* Instance;

    engine::Handle<ZBButton> m_Button_Close, m_Button_DailyMission, m_Button_Achievement;
    engine::Handle<engine::Object> m_GO_MenuBar_DailyMission, m_GO_MenuBar_Achievement;
    engine::Handle<engine::Object> m_GO_DailyMission, m_GO_Achievement;
    engine::Handle<engine::Object> m_GO_New_DailyMission, m_GO_New_Achievement;
    engine::Handle<engine::Text> m_Text_DailyQuest, m_Text_Desc_DailyQuest, m_Text_Trophy, m_Text_Desc_Trophy;
    engine::Handle<QJBattleUI_DailyMission_Content> m_DailyMissionContent;
    std::vector<engine::Handle<QJBattleUI_DailyMission_Content>> m_listDailyMissionContent;
    engine::Handle<QJBattleUI_Achievement_Content> m_AchievementContent;
    std::vector<engine::Handle<QJBattleUI_Achievement_Content>> m_listAchievementContent;
    // The pictures: trophies by the achievement table's icon name, daily missions named
    // "icons_daily_{id}".
    std::vector<engine::PictureAsset> m_ArrayTrophySprite, m_ArrayDailySprite;
    bool m_bShow = false;
    eTrophyTab m_TrophyTab = eTrophyTab::Tab_DailyMission;

    ~QJBattleUI_Trophy() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    bool IsShowing() const { return m_bShow; }
    void RefreshContents();
    void CheckNew();
    void OnButtonClick(engine::Object* sender);

    // A missing picture logs and falls back to the first.
    const engine::PictureAsset& FindTrophySprite(uint32_t uiMainID) const;
    const engine::PictureAsset& FindDailySprite(uint32_t uiMissionID) const;

    static void Bind(engine::Binder<QJBattleUI_Trophy>& b);

private:
    void initDailyQuest();
    void initAchievement();
    void changeTrophyTab(eTrophyTab tab);
    void sortAchievement();
};
