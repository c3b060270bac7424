#pragma once
// The raid rank window a raid row opens: a reward tab (the raid's reward brackets with the player's
// one highlighted, and the special-reward note) and a ranking tab (the top damage dealers with the
// player's row highlighted, the player's rank and the ranking's time). The ranking is cached per
// row and fetched again on opening once older than 300 s; refresh is offered 30 s after a fetch.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBDateTime.h"
#include "network/QJNetwork_GameData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ZBButton;

// One ranking entry.
struct QJWorldRaidUI_UserRank {
    int64_t m_lRank = 0;
    std::string m_strNickname;
    int64_t m_lDamage = 0;
    int64_t m_lPlayedCount = 0;
};

// The ranking cache of one raid row.
class QJWorldRaidUI_UserRankPage {
public:
    int64_t m_lMyRank = 0;
    bool m_bHaveRanks = false;  // an entry array arrived (none before the first reply)
    std::vector<QJWorldRaidUI_UserRank> m_aUserRank;
    ZBDateTime m_dtTime;         // the last answered fetch; minimum = never fetched
    ZBDateTime m_dtRequestTime;  // the last request sent: the refresh button waits 30 s after it

    QJWorldRaidUI_UserRankPage() { ClearData(); }
    void ClearData();
};

// What the rank window reads of a raid row.
class IQJWorldRaidUI_Raid_Content {
public:
    virtual ~IQJWorldRaidUI_Raid_Content() = default;
    virtual bool IsRaidBig() const = 0;
    virtual bool IsMyRaidSmall() const = 0;
    virtual int64_t GetRaidID() const = 0;
    virtual std::string GetRaidName() const = 0;
    virtual int64_t GetMaxHP() const = 0;
    virtual int64_t GetMyTotalDamage() const = 0;
    virtual int64_t GetRewardTypeID() const = 0;
    virtual int64_t GetTotalPigNose() const = 0;
    virtual QJWorldRaidUI_UserRankPage& GetRankingData() = 0;
};

class QJWorldRaidUI_Raid_Rank_RewardContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Frame;
    engine::Handle<engine::Text> m_Text_Rank, m_Text_PigCoin, m_Text_Doll, m_Text_PigNose;
    engine::Color m_Color_My{0.0f, 1.0f, 1.0f, 1.0f};

    static void Bind(engine::Binder<QJWorldRaidUI_Raid_Rank_RewardContent>& b);
    void InitializeContent();
    void ShowContent();
    void HideContent();
    void ClearContent();
    void SetContent(const QJNetwork_GameData::cRaidReward& reward, int64_t lPrevRankTo, int64_t lMyRank);
    bool HaveContents() const { return m_bHaveContents; }
    bool IsHighlighted() const { return m_bHighlighted; }

private:
    engine::Color m_color_Normal{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bHaveContents = false;
    bool m_bHighlighted = false;
};

class QJWorldRaidUI_Raid_Rank_RankContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Frame;
    engine::Handle<engine::Text> m_Text_Rank, m_Text_Nickname, m_Text_Damage, m_Text_PlayCount;
    engine::Color m_Color_My{0.0f, 1.0f, 1.0f, 1.0f};

    static void Bind(engine::Binder<QJWorldRaidUI_Raid_Rank_RankContent>& b);
    void InitializeContent();
    void ShowContent();
    void HideContent();
    void ClearContent();
    void SetContent(const QJWorldRaidUI_UserRank& userRank, int64_t lMyRank);
    bool HaveContents() const { return m_bHaveContents; }
    bool IsHighlighted() const { return m_bHighlighted; }

private:
    engine::Color m_color_Normal{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bHaveContents = false;
    bool m_bHighlighted = false;
};

class QJWorldRaidUI_Raid_Rank : public engine::Component {
public:
    using Dict = nlohmann::ordered_json;
    enum class eMode { Reward = 0, Ranking = 1 };

    static constexpr double m_dResetTime = 300.0;
    static constexpr double m_dRefreshTime = 30.0;
    static constexpr size_t kRows = 10;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<ZBButton> m_Button_Tab_Reward;
    engine::Handle<engine::Object> m_GO_Tab_Reward;
    engine::Handle<engine::Text> m_Text_Reward, m_Text_RewardDesc;
    engine::Handle<ZBButton> m_Button_Tab_Ranking;
    engine::Handle<engine::Object> m_GO_Tab_Ranking;
    engine::Handle<engine::Text> m_Text_Ranking, m_Text_RankingDesc;
    engine::Handle<engine::Object> m_GO_MyRank;
    engine::Handle<engine::Text> m_Text_MyRanking;
    engine::Handle<engine::Object> m_GO_SpecialReward;
    engine::Handle<engine::Text> m_Text_specialreward_desc;
    engine::Handle<engine::Text> m_Text_Pignose, m_Text_Pignose_desc;
    engine::Handle<QJWorldRaidUI_Raid_Rank_RewardContent> m_RewardContent;
    engine::Handle<QJWorldRaidUI_Raid_Rank_RankContent> m_RankContent;
    engine::Handle<engine::Text> m_Text_Time;
    engine::Handle<engine::Text> m_Text_Refresh;
    engine::Handle<ZBButton> m_Button_Refresh;

    static void Bind(engine::Binder<QJWorldRaidUI_Raid_Rank>& b);
    void OnDestroy() override;

    void InitializeUI();
    void StartUI(IQJWorldRaidUI_Raid_Content* raidContent);
    void EndUI();
    void OnButtonClick(engine::Object* sender);

    bool IsShow() const { return m_bIsShow; }
    eMode CurrentMode() const { return m_currentMode; }
    IQJWorldRaidUI_Raid_Content* CurrentRaid() const { return m_current_RaidContent; }
    const std::vector<QJWorldRaidUI_Raid_Rank_RewardContent*>& RewardRows() const {
        return m_listRewardContents;
    }
    const std::vector<QJWorldRaidUI_Raid_Rank_RankContent*>& RankRows() const { return m_listRankContents; }

    // The reply steps, reached from the requests' completions (tests feed them recorded replies).
    void onFinishedGetRankPacket(bool bSuccess, const Dict* reply);
    void onServerTimeChanged();
    void refreshRanking(bool bForceRefresh);

private:
    void startUI_step2();
    void redraw();
    static void fillPage(QJWorldRaidUI_UserRankPage& page, const Dict& reply);
    void makeRewardUI();
    void makeRankUI();
    void changeCurrentMode(eMode mode);
    void setMode_reward();
    void setMode_Ranking();

    eMode m_currentMode = eMode::Reward;
    bool m_bIsShow = false;
    bool m_bInitialized = false;
    std::vector<QJWorldRaidUI_Raid_Rank_RewardContent*> m_listRewardContents;
    std::vector<QJWorldRaidUI_Raid_Rank_RankContent*> m_listRankContents;
    IQJWorldRaidUI_Raid_Content* m_current_RaidContent = nullptr;
    int m_nTimeSubscription = -1;
    // A reply that arrives after the window moved to another raid (or closed) is for that raid's
    // page only; the generation tells which opening asked.
    uint64_t m_ulGeneration = 0;
};
