/*
 * Turns the entries held by the base tab into visible rows: showRow hands an entry, the player's
 * own rank and the medal pictures to one row component, which writes its own texts. Ranks are
 * stored from 0 and shown from 1, and a negative own rank is shown as a question mark.
 * onReplyMyRank updates m_lMyRank before the base draws the rows, so they can mark the player's
 * line.
 */
#include "ui/dolls/QJBattleUI_PointView_Ranking.h"

#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_Ranking_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_Ranking);

namespace {
using R = QJNetwork_Reply;

void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
}  // namespace

void QJBattleUI_PointView_Ranking_Content::Bind(engine::Binder<QJBattleUI_PointView_Ranking_Content>& b) {
    using C = QJBattleUI_PointView_Ranking_Content;
    b.Field("m_GO_MyRank", &C::m_GO_MyRank);
    b.Field("m_Text_Rank", &C::m_Text_Rank);
    b.Field("m_Text_Nickname", &C::m_Text_Nickname);
    b.Field("m_Text_Score", &C::m_Text_Score);
    b.Field("m_Image_Medal", &C::m_Image_Medal);
}

// Gives the row placeholder texts until an entry arrives; the medal and the own-row mark start
// hidden.
void QJBattleUI_PointView_Ranking_Content::InitializeContent() {
    setText(m_Text_Rank, ZBStringFormat::Format(QJMenuText::Get("RANKTEXT"), 1));
    setText(m_Text_Nickname, "");
    setText(m_Text_Score, "1" + QJMenuText::Get("area"));
    setActive(m_GO_MyRank.Get(), false);
    if (engine::Image* medal = m_Image_Medal.Get()) setActive(medal->GetObject(), false);
}

void QJBattleUI_PointView_Ranking_Content::SetContent(const QJRankPages::cUserRank& u, int64_t lMyRank,
                                                      const std::vector<engine::PictureAsset>& medals) {
    setText(m_Text_Rank, ZBStringFormat::Format(QJMenuText::Get("RANKTEXT"), u.lRank + 1));
    // Another player's name: drawn as typed, never read as markup.
    if (engine::Text* t = m_Text_Nickname.Get()) t->SetPlainText(u.strNickname.value_or(std::string()));
    setText(m_Text_Score, std::to_string(u.lScore) + QJMenuText::Get("area"));
    if (engine::Image* medal = m_Image_Medal.Get()) {
        // Ranks 0 to 2 get a medal as far as there are pictures: with two pictures, rank 2 hides
        // the medal instead of reading past the list.
        const bool bMedal = u.lRank >= 0 && u.lRank < 3 && static_cast<size_t>(u.lRank) < medals.size();
        setActive(medal->GetObject(), bMedal);
        if (bMedal) medal->SetSprite(medals[static_cast<size_t>(u.lRank)]);
    }
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The rank alone is not enough: a cached page may be older than the last reported own rank, so
    // another player can stand at that number. The name has to match too, and an entry without a
    // name is not marked.
    const bool bMine =
        net != nullptr && u.lRank == lMyRank && u.strNickname && *u.strNickname == net->Nickname();
    setActive(m_GO_MyRank.Get(), bMine);
}

void QJBattleUI_PointView_Ranking::Bind(engine::Binder<QJBattleUI_PointView_Ranking>& b) {
    using C = QJBattleUI_PointView_Ranking;
    bindTab(b);
    b.Field("m_RankingContent", &C::m_RankingContent);
    b.Field("m_Text_MyRank", &C::m_Text_MyRank);
    b.Field("m_Sprite_Medals", &C::m_Sprite_Medals);
}

void QJBattleUI_PointView_Ranking::InitializeUI() {
    // rowCount() is the length of the list built here, so without this step the tab would draw no
    // rows.
    makeRows(m_RankingContent.Get(), m_listRankingContents);
    initializeTab();
    setText(m_Text_MyRank, ZBStringFormat::Format(QJMenuText::Get("myrank"), "?"));
}

void QJBattleUI_PointView_Ranking::showRow(int i, const cUserRank* pUser) {
    if (i < 0 || i >= rowCount()) return;
    auto* row = m_listRankingContents[static_cast<size_t>(i)].Get();
    if (row == nullptr) return;
    setActive(row->GetObject(), pUser != nullptr);
    if (pUser != nullptr) row->SetContent(*pUser, m_lMyRank, m_Sprite_Medals);
}

void QJBattleUI_PointView_Ranking::onReplyMyRank(const R::Dict& reply) {
    // A reply without the key keeps the last known rank and its text.
    if (!R::Has(reply, "myrank")) return;
    m_lMyRank = R::GetInt64(reply, "myrank", m_lMyRank);
    // -1 is a player without a record yet: no rank, as before the first answer (not "0位").
    if (m_lMyRank < 0)
        setText(m_Text_MyRank, ZBStringFormat::Format(QJMenuText::Get("myrank"), "?"));
    else
        setText(m_Text_MyRank, ZBStringFormat::Format(QJMenuText::Get("myrank"), m_lMyRank + 1));
}
