/*
 * Declares a row component and the tab that keeps a list of such rows; the tab supplies the rank
 * type and the row drawing, while paging, caching and requests stay in the base class.
 * InitializeUI has to run before StartUI, because it builds the rows the pages are drawn into.
 */
#pragma once
// The best-record ranking: ranks 1 to 100 of the players' highest floors, ten a page, medals on
// the first three ranks, and the player's own rank; no grades, rewards or weekly reset.

#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ui/Image.h"
#include "ui/dolls/QJBattleUI_PointView_RankTab.h"

class QJBattleUI_PointView_Ranking_Content : public engine::Component {
public:
    engine::Handle<engine::Object> m_GO_MyRank;
    engine::Handle<engine::Text> m_Text_Rank, m_Text_Nickname, m_Text_Score;
    engine::Handle<engine::Image> m_Image_Medal;

    void InitializeContent();
    void SetContent(const QJRankPages::cUserRank& userRank, int64_t lMyRank,
                    const std::vector<engine::PictureAsset>& medals);
    static void Bind(engine::Binder<QJBattleUI_PointView_Ranking_Content>& b);
};

class QJBattleUI_PointView_Ranking : public QJBattleUI_PointView_RankTab {
public:
    engine::Handle<QJBattleUI_PointView_Ranking_Content> m_RankingContent;
    engine::Handle<engine::Text> m_Text_MyRank;
    // Indexed by the zero-based rank, so the picture for first place comes first.
    std::vector<engine::PictureAsset> m_Sprite_Medals;
    // Filled by makeRows with the bound m_RankingContent first and its copies after it; it is not
    // bound itself.
    std::vector<engine::Handle<QJBattleUI_PointView_Ranking_Content>> m_listRankingContents;

    void InitializeUI();
    void StartUI() { startTab(); }
    void OnButtonClick(engine::Object* sender) { onPageButton(sender); }

    static void Bind(engine::Binder<QJBattleUI_PointView_Ranking>& b);

protected:
    const char* rankType() const override { return "highstage"; }
    int rowCount() const override { return static_cast<int>(m_listRankingContents.size()); }
    void showRow(int i, const cUserRank* pUser) override;
    void onReplyMyRank(const QJNetwork_Reply::Dict& reply) override;
};
