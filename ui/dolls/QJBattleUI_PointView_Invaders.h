#pragma once
// The weekly invader ranking: ranks 1 to 100 of this week's invader levels, ten a page, with the
// grade, its emblem and its reward on each row, a line about the player (rank, grade, nickname,
// this and last week's level, the grade's reward) and the button that claims last week's reward.
// It owns the emblems of the grades, which the travel-point panel shows too.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ui/Image.h"
#include "ui/dolls/QJBattleUI_PointView_RankTab.h"

class QJBattleUI_PointView_Invaders_Content : public engine::Component {
public:
    engine::Handle<engine::Object> m_GO_MyRank;
    engine::Handle<engine::Text> m_Text_Rank, m_Text_Grade, m_Text_Nickname, m_Text_Score, m_Text_RewardTitle;
    engine::Handle<engine::Image> m_Image_Emblem;
    engine::Handle<engine::Text> m_Text_Reward, m_Text_Reward2;

    void InitializeContent();
    void SetContent(const QJRankPages::cUserRank& userRank, int64_t lMyRank);
    static void Bind(engine::Binder<QJBattleUI_PointView_Invaders_Content>& b);
};

class QJBattleUI_PointView_Invaders : public QJBattleUI_PointView_RankTab {
public:
    static QJBattleUI_PointView_Invaders* Instance;

    engine::Handle<QJBattleUI_PointView_Invaders_Content> m_InvaderContent;
    engine::Handle<engine::Image> m_Image_MyEmblem;
    engine::Handle<engine::Text> m_Text_MyRank, m_Text_MyGrade, m_Text_MyNickname, m_Text_MyScore,
        m_Text_MyScore_LastWeek, m_Text_MyReward, m_Text_MyReward2;
    engine::Handle<engine::Object> m_GO_ButtonReward;
    std::vector<engine::PictureAsset> m_Spr_Emblems;
    engine::Handle<engine::Text> m_Text_LastWeek, m_Text_Me, m_Text_RewardTitle, m_Text_LastReward;
    std::vector<engine::Handle<QJBattleUI_PointView_Invaders_Content>> m_listInvaderContents;

    ~QJBattleUI_PointView_Invaders() override;
    void Awake() override { Instance = this; }
    void InitializeUI();
    void StartUI();
    void OnInvaderLevelChanged();
    void OnServerDateChanged_Monday();
    void OnMyInvaderLevelChanged();
    void OnButtonClick(engine::Object* sender);

    // The emblem of a grade; a grade past the pictures logs once and shows the last one (the grade
    // of a player without a rank).
    const engine::PictureAsset& EmblemOfGrade(uint64_t ulGrade, const char* szWhere) const;
    const engine::PictureAsset& LastEmblem() const;
    // A server's grade when the reward lists and the emblems know it; else one logged error and
    // the last grade.
    uint64_t CheckedGrade(int64_t lGrade, const char* szWhere) const;

    static void Bind(engine::Binder<QJBattleUI_PointView_Invaders>& b);

protected:
    const char* rankType() const override { return "invader"; }
    int rowCount() const override { return static_cast<int>(m_listInvaderContents.size()); }
    void showRow(int i, const cUserRank* pUser) override;
    void onReplyMyRank(const QJNetwork_Reply::Dict& reply) override;
    void afterContents() override;

private:
    void setMyRankContent();
    void onFinishedReward(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};
