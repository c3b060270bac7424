/*
 * Declares two components that share the work. The tab holds the list of rows, the time of the
 * last check and the panels that all rows use, while a row holds the figures of one raid. Server
 * data travels as ordered JSON dictionaries: the list reply goes to the tab's onFinishedGetList,
 * one raid's record to a row's StartUI, and the replies to a row's own requests back to that row.
 * A row reaches the tab through a plain pointer set by SetOwner, and the tab's public
 * MakeRaidBigAttackData and ShowRewardResult take what a row has to pass on.
 */
#pragma once
// The big-raid tab of the side-mode lobby and its rows. Big raids are shared bosses every player
// may attack three times in each 12-hour window; the tab lists them ("raidbig_getlist", at most
// once a minute unless forced), keeps the lobby's count of attacks left, opens the rank window and
// shows the result of a reward claim. A row attacks while its boss lives and claims the rank
// reward once it is dead.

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
class QJWorldRaidUI_RaidBig;

// Implements IQJWorldRaidUI_Raid_Content, so code that knows only that interface can read this
// row; IsRaidBig() and IsMyRaidSmall() tell it which kind of raid it has.
class QJWorldRaidUI_RaidBig_Content : public engine::Component, public IQJWorldRaidUI_Raid_Content {
public:
    using Dict = nlohmann::ordered_json;
    static constexpr int64_t kAttacksPerWindow = 3;

    engine::Handle<engine::Text> m_Text_Level, m_Text_Name;
    engine::Handle<engine::Image> m_Image_Profile;
    engine::Handle<engine::Text> m_Text_CurHP, m_Text_MaxHP;
    engine::Handle<engine::Image> m_Image_HPBar;
    engine::Handle<engine::Text> m_Text_TotalUser, m_Text_MyPlayCount, m_Text_MyTotalDamage,
        m_Text_EnterReward, m_Text_TimeDescription;
    engine::Handle<ZBButton> m_Button_StartRaidBig;
    engine::Handle<engine::Text> m_Text_StartButton, m_Text_StartButton_Count, m_Text_RewardButton;

    static void Bind(engine::Binder<QJWorldRaidUI_RaidBig_Content>& b);

    // The pointer is neither owned nor tracked: it is null until this call, and the tab must
    // outlive every use the row makes of it.
    void SetOwner(QJWorldRaidUI_RaidBig* owner) { m_owner = owner; }
    void StartUI(const Dict& dictRaid);
    void EndUI();
    bool OnTimeChanged();
    void OnButtonClick(engine::Object* sender);

    bool IsRaidBig() const override { return true; }
    bool IsMyRaidSmall() const override { return false; }
    int64_t GetRaidID() const override { return m_lRaidID; }
    std::string GetRaidName() const override { return m_strName; }
    int64_t GetMaxHP() const override { return m_lHPMax; }
    int64_t GetMyTotalDamage() const override { return m_lMyTotalDamage; }
    int64_t GetRewardTypeID() const override { return m_lRewardTypeID; }
    int64_t GetTotalPigNose() const override { return m_TotalPigNose; }
    // Hands out the row's own page by reference, so what a caller writes stays in this row, and
    // the reference must not outlive it.
    QJWorldRaidUI_UserRankPage& GetRankingData() override { return m_RankingData; }

    uint32_t GetBGID() const { return m_uiBGID; }
    uint32_t GetMonsterID() const { return m_uiMonsterID; }
    int64_t GetLevel() const { return m_lLevel; }
    int64_t GetCurrentHP() const { return m_lHPCurrent; }
    int64_t GetMyTotalPlayedCount() const { return m_lMyTotalPlayedCount; }
    int64_t GetCurrentPlayedCount() const { return m_lCurrentPlayedCount; }
    int64_t GetRemainPlayableCount() const;
    bool IsShowing() const { return m_bShowing; }
    // A stored flag, not a test of m_lHPCurrent, so code that changes one has to keep the other in
    // step.
    bool IsAlive() const { return m_bAlive; }
    bool IsWaitStart() const { return m_bWaitStart; }
    // Gives 100 until m_lPlayReward_DedudAvudo is assigned; the token figure below starts at 1 in
    // the same way.
    int64_t PlayRewardGems() const { return m_lPlayReward_DedudAvudo; }
    int64_t PlayRewardRaidTokens() const { return m_lPlayReward_RaidToken; }

    // The replies of the row's requests (reached from their completions).
    void onFinishedAttackPacket(bool bSuccess, const Dict* reply);
    // The reply is a pointer and can be null, so bSuccess alone does not make it readable.
    void onFinishedGetRewardPacket(bool bSuccess, const Dict* reply);

private:
    void setContent(const Dict& dictRaid);
    void setContentUI();
    // A granted claim: totals, dolls and the result panel.
    void applyReward(const Dict& reply);

    QJWorldRaidUI_RaidBig* m_owner = nullptr;
    bool m_bShowing = false;
    bool m_bWaitStart = false;
    int64_t m_lRaidID = 0;
    std::string m_strName;
    uint32_t m_uiBGID = 0;
    uint32_t m_uiMonsterID = 0;
    int64_t m_lLevel = 0;
    int64_t m_lHPMax = 0;
    int64_t m_lHPCurrent = 0;
    int64_t m_lPlayedUser = 0;
    int64_t m_lRewardTypeID = 0;
    int64_t m_lRaidType = 0;
    int64_t m_lMyTotalPlayedCount = 0;
    int64_t m_lMyTotalDamage = 0;
    int64_t m_lPlayReward_DedudAvudo = 100;
    int64_t m_lPlayReward_RaidToken = 1;
    int64_t m_TotalPigNose = 0;
    bool m_bAlive = false;
    int64_t m_lCurrentPlayedCount = 0;
    ZBDateTime m_dtTime;
    QJWorldRaidUI_UserRankPage m_RankingData;
};

class QJWorldRaidUI_RaidBig : public engine::Component {
public:
    using Dict = nlohmann::ordered_json;
    // In seconds: an unforced check 45 seconds after the last one is too early, one after 75
    // seconds is due.
    static constexpr double m_dResetTime = 60.0;
    static constexpr double m_dRefreshTime = 10.0;

    engine::Handle<QJWorldRaidUI_RaidBig_Content> m_Content;
    engine::Handle<engine::Object> m_RT_RefreshList;
    engine::Handle<ZBButton> m_Button_Refresh;
    engine::Handle<engine::Text> m_Text_ButtonRefresh;
    engine::Handle<QJWorldRaidUI_Raid_Rank> m_Raid_Rank;
    engine::Handle<engine::Object> m_GO_Result;
    engine::Handle<engine::Text> m_Text_Result_Title, m_Text_Result_Name, m_Text_Result_Rank,
        m_Text_Result_Pignose, m_Text_Result_Pigcoin;
    engine::Handle<engine::Object> m_GO_Result_Doll;
    engine::Handle<engine::Image> m_Image_Result_Doll;
    engine::Handle<engine::Text> m_Text_Result_Doll;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<engine::Text> m_Text_BalloonInfo;

    static void Bind(engine::Binder<QJWorldRaidUI_RaidBig>& b);

    void InitializeUI();
    void StartUI(bool bForceRefresh);
    void EndUI();
    void CheckServer(bool bForceRefresh);
    void OnTimeChanged();
    void OnButtonClick(engine::Object* sender);
    void ShowButtonRaidBigCount();
    void ShowRewardResult(int64_t lLevel, const std::string& strName, int64_t lRank, int64_t lPignose,
                          int64_t lPigcoin, uint32_t uiDollTableID, uint64_t lDollCount);
    void MakeRaidBigAttackData(const QJWorldRaidUI_RaidBig_Content& row, const Dict& reply);

    // Callers cannot change the vector, but the rows behind its pointers are not const.
    const std::vector<QJWorldRaidUI_RaidBig_Content*>& Contents() const { return m_listContents; }
    const ZBDateTime& CheckTime() const { return m_dtCheckTime; }
    void onFinishedGetList(bool bSuccess, const Dict* reply);

private:
    void makeListContentsCount(size_t nCount);

    ZBDateTime m_dtCheckTime;
    // Plain pointers: clearing the vector destroys no row, and a row destroyed elsewhere would
    // leave a dangling entry.
    std::vector<QJWorldRaidUI_RaidBig_Content*> m_listContents;
    bool m_bBalloonShown = false;
};
