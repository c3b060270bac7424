#pragma once
// The small-raid tab of the side-mode lobby and its rows. Small raids are bosses one player
// discovers (from a day's crack pieces) and others may join. The tab shows the player's own raid on
// top (or what the player can do about discovering one), other players' raids below with four
// filters, the rank window and the result of a reward claim. Every list fetch the player starts
// passes the anti-macro check first.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "framework/ZBDateTime.h"
#include "modes/raids/QJWorldRaidUI_Raid_Rank.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ZBButton;
class QJWorldRaidUI_RaidSmall;

class QJWorldRaidUI_RaidSmall_Content : public engine::Component, public IQJWorldRaidUI_Raid_Content {
public:
    using Dict = nlohmann::ordered_json;
    // The own row past its end with the boss alive asks the server again, but not more often.
    static constexpr double kOwnRaidRecheckSeconds = 10.0;

    bool m_IsMyContent = false;
    engine::Handle<engine::Object> m_GO_NotifyDiscover, m_GO_Discovered, m_GO_Opened, m_GO_Finished;
    engine::Handle<ZBButton> m_Button_OpenRaid;
    engine::Handle<engine::Text> m_Text_Level, m_Text_MonsterName, m_Text_Name;
    engine::Handle<engine::Image> m_Image_Profile;
    engine::Handle<engine::Text> m_Text_CurHP, m_Text_MaxHP;
    engine::Handle<engine::Image> m_Image_HPBar;
    engine::Handle<engine::Text> m_Text_RemainTime, m_Text_TotalUser, m_Text_MyPlayCount,
        m_Text_MyTotalDamage, m_Text_MyTotalDamage_Value;
    engine::Handle<ZBButton> m_Button_UseToken;
    engine::Handle<engine::Text> m_Text_UseToken_Token;
    engine::Handle<ZBButton> m_Button_UseStone;
    engine::Handle<engine::Text> m_Text_NeedStone_Token, m_Text_NeedStone_Stone;
    engine::Handle<ZBButton> m_Button_Reward;

    static void Bind(engine::Binder<QJWorldRaidUI_RaidSmall_Content>& b);

    void SetOwner(QJWorldRaidUI_RaidSmall* owner) { m_owner = owner; }
    // A raid record of the list, or null: the own row without a raid.
    void StartUI(const Dict* record);
    void EndUI();
    void OnTimeChanged();
    void OnButtonClick(engine::Object* sender);

    bool IsRaidBig() const override { return false; }
    bool IsMyRaidSmall() const override { return m_IsMyContent; }
    int64_t GetRaidID() const override { return m_lRaidID; }
    std::string GetRaidName() const override;
    int64_t GetMaxHP() const override { return m_lHPMax; }
    int64_t GetMyTotalDamage() const override { return m_lMyTotalDamage; }
    int64_t GetRewardTypeID() const override { return m_lRewardTypeID; }
    int64_t GetTotalPigNose() const override { return 0; }
    QJWorldRaidUI_UserRankPage& GetRankingData() override { return m_RankingData; }

    bool IsShowing() const { return m_bShowing; }
    bool IsShowingRaidData() const { return m_bShowingRaidData; }
    bool GetIsAlive() const { return m_bAlive; }
    uint32_t GetBGID() const { return m_uiBGID; }
    uint32_t GetMonsterID() const { return m_uiMonsterID; }
    int64_t GetLevel() const { return m_lLevel; }
    int64_t GetCurrentHP() const { return m_lHPCurrent; }
    int64_t GetMyTotalPlayedCount() const { return m_lMyTotalPlayedCount; }
    const std::string& GetFinderName() const { return m_strName; }
    int64_t NeedDS() const { return m_lNeedDS; }

    void onFinishedAttackPacket(bool bSuccess, const Dict* reply);
    void onFinishedAttackPacket_open(bool bSuccess, const Dict* reply);
    void onFinishedGetRewardPacket(bool bSuccess, const Dict* reply);

private:
    void setContent(const Dict& record);
    void setContentUI();
    void sendpacket_usetoken();
    void onCheckMacroFailed();
    void onOkPlayByGem();
    void sendAttack(int64_t lRaidID, bool bOpening);
    // A granted attack: an own raid's record, the gem total and the manager's show.
    void startAttack(const Dict& reply);
    // The own row's height: a raid's in full, a notice's in less.
    void fitOwnRowHeight(bool bOpened);

    QJWorldRaidUI_RaidSmall* m_owner = nullptr;
    bool m_bShowing = false;
    bool m_bShowingRaidData = false;
    float m_fOpenedHeight = -1.0f;  // the own row's height in the scene, kept at its first fit
    int64_t m_lRaidID = 0;
    std::string m_strName;
    uint32_t m_uiBGID = 0;
    uint32_t m_uiMonsterID = 0;
    int64_t m_lLevel = 0;
    int64_t m_lHPMax = 0;
    int64_t m_lHPCurrent = 0;
    int64_t m_lPlayedUser = 0;
    int64_t m_lRewardTypeID = 0;
    int64_t m_lMyTotalPlayedCount = 0;
    int64_t m_lMyTotalDamage = 0;
    bool m_bAlive = false;
    ZBDateTime m_dtEndTime;
    int64_t m_lNeedToken = 0;
    int64_t m_lDSFreeTime = 0;
    int64_t m_lNeedDS = 0;
    QJWorldRaidUI_UserRankPage m_RankingData;
    // The own raid's re-ask after its end: one list request at a time, ten seconds apart.
    ZBDateTime m_dtLastRecheck;
};

class QJWorldRaidUI_RaidSmall : public engine::Component {
public:
    using Dict = nlohmann::ordered_json;
    enum class eSortType { all = 0, attacked = 1, notattacked = 2, reward = 3 };
    static constexpr double m_dResetTime = 60.0;
    static constexpr double m_dRefreshTime = 10.0;

    engine::Handle<QJWorldRaidUI_RaidSmall_Content> m_ContentMy;
    engine::Handle<QJWorldRaidUI_RaidSmall_Content> m_Content;
    engine::Handle<engine::Text> m_Text_RaidSmallCount;
    engine::Handle<ZBButton> m_Button_sort_all, m_Button_sort_attacked, m_Button_sort_notattacked,
        m_Button_sort_reward;
    engine::Handle<engine::Text> m_Text_sort_all, m_Text_sort_attacked, m_Text_sort_notattacked,
        m_Text_sort_reward;
    engine::Handle<ZBButton> m_Button_Refresh;
    engine::Handle<engine::Text> m_Text_ButtonRefresh;
    engine::Handle<engine::Object> m_RT_RefreshList;
    engine::Handle<ZBButton> m_Button_Refresh2;
    engine::Handle<engine::Text> m_Text_ButtonRefresh2;
    engine::Handle<QJWorldRaidUI_Raid_Rank> m_Raid_Rank;
    engine::Handle<engine::Object> m_GO_Result;
    engine::Handle<engine::Text> m_Text_Result_Title, m_Text_Result_Name, m_Text_Result_Rank;
    engine::Handle<engine::Object> m_GO_Reward_2;
    engine::Handle<engine::Text> m_Text_Result_Pignose, m_Text_Result_Pigcoin;
    engine::Handle<engine::Object> m_GO_Reward_3;
    engine::Handle<engine::Text> m_Text_Result3_STTicket, m_Text_Result3_Pignose, m_Text_Result3_Pigcoin;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<engine::Text> m_Text_BalloonInfo;

    static void Bind(engine::Binder<QJWorldRaidUI_RaidSmall>& b);

    void InitializeUI();
    void StartUI(bool bForceRefresh, bool bCheckMacro);
    void EndUI();
    void OnTimeChanged();
    void CheckServer(bool bForceRefresh, bool bCheckMacro);
    void OnButtonClick(engine::Object* sender);
    void MakeRaidSmallAttackData(const QJWorldRaidUI_RaidSmall_Content& row, const Dict& reply,
                                 bool bIsMyContent);
    void ShowRewardResult(int64_t lLevel, const std::string& strName, int64_t lRank, int64_t lPignose,
                          int64_t lPigcoin, int64_t lSTTicket);

    eSortType CurrentSortType() const { return m_currentSortType; }
    const std::vector<QJWorldRaidUI_RaidSmall_Content*>& Contents() const { return m_listContents; }
    const ZBDateTime& CheckTime() const { return m_dtCheckTime; }
    // Whether a list request is on its way (the own row's re-ask waits for it).
    bool IsFetching() const { return m_bFetching; }
    void onFinishedGetList(bool bSuccess, const Dict* reply);

private:
    void changeSortType(eSortType type);
    void sortContentList();
    void setRaidSmallCount();
    void onCheckMacroFailed();
    void checkServer_step2();
    void makeListContentsCount(size_t nCount);

    ZBDateTime m_dtCheckTime;
    std::vector<QJWorldRaidUI_RaidSmall_Content*> m_listContents;
    eSortType m_currentSortType = eSortType::all;
    bool m_bBalloonShown = false;
    bool m_bFetching = false;
};
