/*
 * Shows the invader ranking tab: the rows of one page of ranked users, the player's own line and a
 * button that claims a reward. Replies about the player's rank update m_lMyRank here and the grade
 * in QJNetwork_GameData, and setMyRankContent then redraws the own line from both. The tab hands
 * each ranked user to a row, and the row comes back through Instance for grade checks and emblems,
 * so InitializeUI has to run before rows are filled. Ranks are held from zero and shown from one,
 * and a negative m_lMyRank means the rank is not known.
 */
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"

#include <algorithm>
#include <string>

#include "app/QJCommonUI.h"
#include "app/QJUI_MessageBox.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJDollActions.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/dolls/QJRireruravTravelPoint.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_Invaders_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_Invaders);

QJBattleUI_PointView_Invaders* QJBattleUI_PointView_Invaders::Instance = nullptr;

namespace {
using R = QJNetwork_Reply;

// Touches the object only when its own active flag differs from the wanted one, so repeated
// refreshes cause no needless switches. A null object is ignored.
void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
std::string gradeName(uint64_t ulGrade) { return QJMenuText::Get("grade_" + std::to_string(ulGrade)); }
std::string score(int64_t l) {
    return ZBStringFormat::Format(QJMenuText::Get("invaderscore"), std::to_string(l));
}
// Callers return this by reference, so it has to be a static that outlives the call; a local or
// temporary would leave them with a dangling reference.
const engine::PictureAsset& noPicture() {
    static const engine::PictureAsset none;
    return none;
}
}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void QJBattleUI_PointView_Invaders_Content::Bind(engine::Binder<QJBattleUI_PointView_Invaders_Content>& b) {
    using C = QJBattleUI_PointView_Invaders_Content;
    b.Field("m_GO_MyRank", &C::m_GO_MyRank);
    b.Field("m_Text_Rank", &C::m_Text_Rank);
    b.Field("m_Text_Grade", &C::m_Text_Grade);
    b.Field("m_Text_Nickname", &C::m_Text_Nickname);
    b.Field("m_Text_Score", &C::m_Text_Score);
    b.Field("m_Text_RewardTitle", &C::m_Text_RewardTitle);
    b.Field("m_Image_Emblem", &C::m_Image_Emblem);
    b.Field("m_Text_Reward", &C::m_Text_Reward);
    b.Field("m_Text_Reward2", &C::m_Text_Reward2);
}

// Puts neutral values in a row until SetContent fills it. The own-rank mark starts hidden, so an
// unfilled row is never taken for the player's.
void QJBattleUI_PointView_Invaders_Content::InitializeContent() {
    setText(m_Text_Rank, ZBStringFormat::Format(QJMenuText::Get("RANKTEXT"), 1));
    setText(m_Text_Nickname, "");
    setText(m_Text_Score, score(1));
    QJMenuText::LocalizeLabel(m_Text_RewardTitle.Get());
    setText(m_Text_Reward2, "0");
    setActive(m_GO_MyRank.Get(), false);
}

// The grade is checked once and then used for the name, both rewards and the emblem, so these four
// always agree even when the server's grade is out of range. Without a tab Instance the grade
// falls back to 0 and the emblem stays as it was.
void QJBattleUI_PointView_Invaders_Content::SetContent(const QJRankPages::cUserRank& u, int64_t lMyRank) {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The rank counts from zero: lRank 0 is shown as 1.
    setText(m_Text_Rank, ZBStringFormat::Format(QJMenuText::Get("RANKTEXT"), u.lRank + 1));
    // Another player's name: drawn as typed, never read as markup.
    if (engine::Text* t = m_Text_Nickname.Get()) t->SetPlainText(u.strNickname.value_or(std::string()));
    setText(m_Text_Score, score(u.lScore));
    const QJBattleUI_PointView_Invaders* tab = QJBattleUI_PointView_Invaders::Instance;
    const uint64_t grade = tab ? tab->CheckedGrade(u.lGrade, "a ranking row") : 0;
    setText(m_Text_Grade, gradeName(grade));
    setText(m_Text_Reward, ZBMath::ToCommaNumber(net ? net->GetInvaderReward(grade) : uint64_t(0)));
    setText(m_Text_Reward2, ZBMath::ToCommaNumber(net ? net->GetInvaderRewardDS(grade) : uint64_t(0)));
    if (engine::Image* emblem = m_Image_Emblem.Get(); emblem != nullptr && tab != nullptr)
        emblem->SetSprite(tab->EmblemOfGrade(grade, "a ranking row"));
    // Rank and nickname must both match. While the player's rank is unknown, m_lMyRank is -1 and
    // no row with a rank of 0 or more is marked; a row without a nickname is never marked,
    // although its name is drawn as empty text.
    const bool bMine =
        net != nullptr && u.lRank == lMyRank && u.strNickname && *u.strNickname == net->Nickname();
    setActive(m_GO_MyRank.Get(), bMine);
}

// ---- Tab ----------------------------------------------------------------------------------------

QJBattleUI_PointView_Invaders::~QJBattleUI_PointView_Invaders() {
    // Clears the pointer only if it still refers to this tab, so a newer tab that has already
    // taken Instance keeps it.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_PointView_Invaders::Bind(engine::Binder<QJBattleUI_PointView_Invaders>& b) {
    using C = QJBattleUI_PointView_Invaders;
    bindTab(b);
    b.Field("m_InvaderContent", &C::m_InvaderContent);
    b.Field("m_Image_MyEmblem", &C::m_Image_MyEmblem);
    b.Field("m_Text_MyRank", &C::m_Text_MyRank);
    b.Field("m_Text_MyGrade", &C::m_Text_MyGrade);
    b.Field("m_Text_MyNickname", &C::m_Text_MyNickname);
    b.Field("m_Text_MyScore", &C::m_Text_MyScore);
    b.Field("m_Text_MyScore_LastWeek", &C::m_Text_MyScore_LastWeek);
    b.Field("m_Text_MyReward", &C::m_Text_MyReward);
    b.Field("m_Text_MyReward2", &C::m_Text_MyReward2);
    b.Field("m_GO_ButtonReward", &C::m_GO_ButtonReward);
    b.Field("m_Spr_Emblems", &C::m_Spr_Emblems);
    b.Field("m_Text_LastWeek", &C::m_Text_LastWeek);
    b.Field("m_Text_Me", &C::m_Text_Me);
    b.Field("m_Text_RewardTitle", &C::m_Text_RewardTitle);
    b.Field("m_Text_LastReward", &C::m_Text_LastReward);
}

// Calling back() on an empty list is undefined, so an empty emblem list yields the shared blank
// picture instead.
const engine::PictureAsset& QJBattleUI_PointView_Invaders::LastEmblem() const {
    return m_Spr_Emblems.empty() ? noPicture() : m_Spr_Emblems.back();
}

// Accepts any grade and always returns a valid reference. Grades that went through CheckedGrade
// are already below the emblem count, so for them the fallback is reached only when the emblem
// list is empty.
const engine::PictureAsset& QJBattleUI_PointView_Invaders::EmblemOfGrade(uint64_t ulGrade,
                                                                         const char* szWhere) const {
    if (ulGrade < m_Spr_Emblems.size()) return m_Spr_Emblems[static_cast<size_t>(ulGrade)];
    R::LogErrorOnce(szWhere, "QJBattleUI_PointView_Invaders error : grade " + std::to_string(ulGrade) +
                                 " of " + szWhere + " has no emblem (" +
                                 std::to_string(m_Spr_Emblems.size()) + "); the last one is shown");
    return LastEmblem();
}

// Turns a raw grade into one that is usable as an index. With 7 emblems and 6 rewards the limit is
// 6: grade 5 passes, while 6 and -1 are logged and both become 5. With no emblems the limit is 0
// and the result is 0, which EmblemOfGrade answers with the blank picture.
uint64_t QJBattleUI_PointView_Invaders::CheckedGrade(int64_t lGrade, const char* szWhere) const {
    // The grades the reward lists and the emblems both know.
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    size_t grades = m_Spr_Emblems.size();
    // An empty reward list does not narrow the limit; otherwise every grade would be rejected
    // while no rewards are held.
    if (net != nullptr && !net->InvaderReward().empty())
        grades = std::min(grades, net->InvaderReward().size());
    // The sign is tested before the cast, so a negative grade is never converted to an unsigned
    // size.
    if (lGrade >= 0 && static_cast<size_t>(lGrade) < grades) return static_cast<uint64_t>(lGrade);
    R::LogErrorOnce(szWhere, "QJBattleUI_PointView_Invaders error : grade " + std::to_string(lGrade) +
                                 " of " + szWhere + " is past the " + std::to_string(grades) +
                                 " grades; the last grade is shown");
    return grades > 0 ? grades - 1 : 0;
}

void QJBattleUI_PointView_Invaders::InitializeUI() {
    // The panel's emblems are read from here while the tab is still hidden.
    Instance = this;
    makeRows(m_InvaderContent.Get(), m_listInvaderContents);
    initializeTab();
    for (const auto* t : {&m_Text_LastWeek, &m_Text_Me, &m_Text_RewardTitle, &m_Text_LastReward})
        QJMenuText::LocalizeLabel(t->Get());
    if (engine::Text* t = m_Text_LastReward.Get()) t->SetLineSpacing(1.0f);
}

// Fills the player's line from the values already held before startTab runs, so it has content
// without waiting for a reply.
void QJBattleUI_PointView_Invaders::StartUI() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (engine::Text* t = m_Text_MyNickname.Get()) t->SetPlainText(net ? net->Nickname() : std::string());
    setMyRankContent();
    startTab();
}

// A null pUser hides the row, which is how places without a user are emptied. The own-rank mark is
// decided here with the m_lMyRank of this moment, so a later change of rank shows only when the
// row is drawn again.
void QJBattleUI_PointView_Invaders::showRow(int i, const cUserRank* pUser) {
    if (i < 0 || i >= rowCount()) return;
    auto* row = m_listInvaderContents[static_cast<size_t>(i)].Get();
    if (row == nullptr) return;
    setActive(row->GetObject(), pUser != nullptr);
    if (pUser != nullptr) row->SetContent(*pUser, m_lMyRank);
}

void QJBattleUI_PointView_Invaders::afterContents() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    setActive(m_GO_ButtonReward.Get(), net != nullptr && net->HaveReward());
}

// The rank and grade are stored first because setMyRankContent reads both back. A reply without
// "myrank" changes neither, and its "mygrade" is then ignored too; the line is redrawn in either
// case.
void QJBattleUI_PointView_Invaders::onReplyMyRank(const R::Dict& reply) {
    if (R::Has(reply, "myrank")) {
        m_lMyRank = R::GetInt64(reply, "myrank", m_lMyRank);
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance;
            net != nullptr && R::Has(reply, "mygrade"))
            net->ChangeInvaderGradeByRank(R::GetInt64(reply, "mygrade"));
    }
    setMyRankContent();
}

// Redraws the whole own line. With an unknown rank the place is "?" and both rewards are "0", but
// the emblem, grade name and scores are still shown.
void QJBattleUI_PointView_Invaders::setMyRankContent() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const uint64_t grade = CheckedGrade(net ? static_cast<int64_t>(net->InvaderGrade()) : 0, "the player");
    if (m_lMyRank < 0) {
        setText(m_Text_MyRank, "?");
        setText(m_Text_MyReward, "0");
        setText(m_Text_MyReward2, "0");
    } else {
        setText(m_Text_MyRank, ZBStringFormat::Format(QJMenuText::Get("RANKTEXT"), m_lMyRank + 1));
        setText(m_Text_MyReward, ZBMath::ToCommaNumber(net ? net->GetInvaderReward(grade) : uint64_t(0)));
        setText(m_Text_MyReward2, ZBMath::ToCommaNumber(net ? net->GetInvaderRewardDS(grade) : uint64_t(0)));
    }
    if (engine::Image* emblem = m_Image_MyEmblem.Get()) emblem->SetSprite(EmblemOfGrade(grade, "the player"));
    setText(m_Text_MyGrade, gradeName(grade));
    OnMyInvaderLevelChanged();
}

void QJBattleUI_PointView_Invaders::OnMyInvaderLevelChanged() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    setText(m_Text_MyScore, score(net ? static_cast<int64_t>(net->InvaderLevel()) : 0));
    setText(m_Text_MyScore_LastWeek, score(net ? static_cast<int64_t>(net->InvaderLevel_LastWeek()) : 0));
}

// Only marks the held pages as stale; nothing is redrawn or requested at this point.
void QJBattleUI_PointView_Invaders::OnInvaderLevelChanged() { m_aUserRankPage.MarkAllStale(); }

// Starts the new week. The page index and the held pages are reset before the page is redrawn, so
// last week's users are not drawn again. The rank and grade are likewise cleared before
// setMyRankContent, which then shows "?" and zero rewards.
void QJBattleUI_PointView_Invaders::OnServerDateChanged_Monday() {
    m_nCurrentPage = 0;
    m_aUserRankPage.ResetWeek();
    setCurrentPageContents();
    m_lMyRank = -1;
    if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) net->ChangeInvaderGradeByRank(-1);
    setMyRankContent();
    setPageButtonStates();
    if (ZBButton* b = m_Button_Refresh.Get()) b->SetButtonEnable();
}

void QJBattleUI_PointView_Invaders::OnButtonClick(engine::Object* sender) {
    // The page buttons get the first look at a click; one they handle goes no further.
    if (sender == nullptr || onPageButton(sender)) return;
    if (sender != m_GO_ButtonReward.Get()) return;
    if (QJNetwork* client = QJNetwork::Find())
        client->AddSendPacket_getinvaderreward(
            [self = engine::Handle<QJBattleUI_PointView_Invaders>(this)](bool ok, const R::Dict* d) {
                if (auto* p = self.Get()) p->onFinishedReward(ok, d);
            });
}

// Applies a claimed reward in order: dolls into the game data, then the message, then the reward
// state and button, then the totals. A failed, malformed or refused reply returns before any of
// this, leaving the button as it was.
void QJBattleUI_PointView_Invaders::onFinishedReward(bool bSuccess, const R::Dict* pDict) {
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) return;
    const R::Dict& d = *pDict;
    // The reply's text only with debug logging on, its hidden keys masked.
    R::DebugDump(d);
    if (!R::Has(d, "result") || !R::GetBool(d, "result")) return;
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    uint64_t ulAdded = 0;
    uint32_t uiDoll = 0;
    // All three keys are needed to grant dolls. If one is missing, the doll id and the count stay
    // 0 and the rest of the reply is still handled.
    if (R::Has(d, "rewardDoll_ID") && R::Has(d, "rewardDoll") && R::Has(d, "rewardCount")) {
        uiDoll = static_cast<uint32_t>(R::GetInt64(d, "rewardDoll"));
        // A count past the inventory limit is capped there, with one logged error.
        ulAdded = QJDollActions(*net).AddRewardDolls(R::GetUInt64(d, "rewardDoll_ID"), uiDoll,
                                                     R::GetUInt64(d, "rewardCount"));
    }
    const int64_t lGem = R::Has(d, "addedGem") ? R::GetInt64(d, "addedGem") : 0;
    const int64_t lRank = R::Has(d, "rewardRank") ? R::GetInt64(d, "rewardRank") : 0;
    // Stays empty when the tables or the doll's row cannot be found; the message is still shown,
    // just without a name.
    std::string dollName;
    if (const QJDataTableManager* tables = QJDataTableManager::Instance())
        if (const auto* table = tables->DollTable())
            if (const auto* row = table->GetDollTableData(uiDoll)) dollName = row->m_TEXT_NAME;
    const std::string title = QJMenuText::Get("invaderreward_title");
    const std::string msg =
        ZBStringFormat::Format(QJMenuText::Get("invaderreward_msg"), lRank + 1, dollName, ulAdded, lGem);
    // Prefers the network message box and falls back to the common notice if that box is absent.
    // With no common UI nothing is shown, but the steps below still run.
    QJUI_MessageBox* box =
        QJCommonUI::Instance ? QJCommonUI::Instance->m_MessageBoxUI_Network.Get() : nullptr;
    if (box != nullptr)
        box->ShowMessageBox_OneButton(title, msg, QJMenuText::Get("Ok"), nullptr);
    else if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox_Notify(title, msg);
    net->OnInvaderRewardFinished();
    // Hidden directly, without waiting for the next afterContents to ask HaveReward again.
    setActive(m_GO_ButtonReward.Get(), false);
    if (R::Has(d, "totalGem")) QJMenuTotals::ApplyTotals(d);
}
