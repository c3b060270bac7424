/*
 * Runs a window with two tabs, daily missions and achievements, whose rows show progress and claim
 * gem rewards. The window clones rows from a template and binds them to the player's records; a
 * row reads its record again whenever SetContent runs. A claim is sent by the row itself, and an
 * accepted reply updates the record, redraws the row and lets the window recompute its new marks.
 * Rows reach the window through the static Instance, for pictures and for those marks, and skip
 * these steps while it is null.
 */
#include "ui/windows/QJBattleUI_Trophy.h"

#include <algorithm>
#include <string>

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Achievement.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "gamedata/QJMissionClaim.h"
#include "network/QJNetwork.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJWindowsClaim.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Achievement_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_DailyMission_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_Trophy);

namespace {
using R = QJNetwork_Reply;
using AchState = QJGameData_Achievement::eAchievementState;
using DailyState = QJGameData_Achievement_daily::eAchievementDailyState;

// Switches the object only when its state differs, so repeated refreshes make no redundant
// SetActive calls. A null object is ignored.
void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}

// The picture named like the last part of its path, or null.
const engine::PictureAsset* findByName(const std::vector<engine::PictureAsset>& sprites,
                                       std::string_view name) {
    // The last part must match as a whole. In "a/b/icon" the last slash is at 3, so the text from
    // 4 on, "icon", is compared; a path without a slash is compared from 0. The result points into
    // the caller's array and is valid only while that array is unchanged.
    for (const engine::PictureAsset& p : sprites) {
        const size_t slash = p.path.rfind('/');
        if (std::string_view(p.path).substr(slash == std::string::npos ? 0 : slash + 1) == name) return &p;
    }
    return nullptr;
}

const engine::PictureAsset& fallback(const std::vector<engine::PictureAsset>& sprites,
                                     const std::string& what) {
    // The result is returned by reference, so the empty picture has to outlive the call. It is
    // used only when the array has no entries.
    static const engine::PictureAsset none;
    engine::Log::Error("QJBattleUI_Trophy : no picture " + what + ", the first one is shown");
    return sprites.empty() ? none : sprites.front();
}
}  // namespace

// ---- Rows ---------------------------------------------------------------------------------------

template <class C>
void QJBattleUI_TrophyRowBase::bindRow(engine::Binder<C>& b) {
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc", &C::m_Text_Desc);
    b.Field("m_Text_Progress", &C::m_Text_Progress);
    b.Field("m_GO_Progress", &C::m_GO_Progress);
    b.Field("m_Image_Gauge", &C::m_Image_Gauge);
    b.Field("m_Text_Get_Gem", &C::m_Text_Get_Gem);
    b.Field("m_Button_GetGem", &C::m_Button_GetGem);
    b.Field("m_Image_Complete", &C::m_Image_Complete);
    // C is the concrete row type, so this binds that row's own click handler, while the widgets
    // above are shared by both kinds of row.
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_TrophyRowBase::showIcon(const engine::PictureAsset& sprite) {
    if (engine::Image* icon = m_Image_Icon.Get()) {
        icon->SetSprite(sprite);
        // The native size is that of the current sprite, so this has to follow SetSprite.
        icon->SetNativeSize();
    }
}

// Text, gauge and name position change together: the name sits at y 18 with the progress shown and
// at 13 without it. Hidden progress keeps its last text and fill, which are set again when it is
// next shown.
void QJBattleUI_TrophyRowBase::showProgress(bool bShow, const std::string& strText, float fFill) {
    if (engine::Text* t = m_Text_Progress.Get()) {
        setActive(t->GetObject(), bShow);
        if (bShow) t->SetText(strText);
    }
    setActive(m_GO_Progress.Get(), bShow);
    if (bShow)
        if (engine::Image* gauge = m_Image_Gauge.Get()) gauge->SetFillAmount(fFill);
    if (engine::Text* name = m_Text_Name.Get())
        name->GetObject()->Rect().anchoredPosition.y = bShow ? 18.0f : 13.0f;
}

// Callers cast their own state enums to nState, so the numbers of both enums have to stay in step
// with the tests below.
void QJBattleUI_TrophyRowBase::showState(int32_t nState, uint32_t uiGem) {
    if (engine::Text* t = m_Text_Get_Gem.Get()) t->SetText(std::to_string(uiGem));
    // States: 0 not completed, 1 completed (claimable), 2 rewarded; the same for both records.
    if (ZBButton* b = m_Button_GetGem.Get()) b->SetButtonEnableDisable(nState == 1);
    if (engine::Image* stamp = m_Image_Complete.Get()) setActive(stamp->GetObject(), nState == 2);
}

bool QJBattleUI_TrophyRowBase::readClaimReply(const QJNetwork_Reply::Dict* pDict, int64_t nPaidCode,
                                              const char* szLog) {
    return QJWindowsClaim::ReadReply(pDict, nPaidCode, szLog);
}

void QJBattleUI_Achievement_Content::Bind(engine::Binder<QJBattleUI_Achievement_Content>& b) { bindRow(b); }

// Asks the record and not the row's widgets, so sorting does not depend on whether the row has
// been redrawn.
bool QJBattleUI_Achievement_Content::isCompleted() const {
    return m_gameData != nullptr && QJMissionClaim::CanClaim(*m_gameData);
}

void QJBattleUI_Achievement_Content::SetContent() {
    const QJGameData_Achievement* gd = m_gameData;
    if (gd == nullptr) return;
    if (const QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance)
        showIcon(w->FindTrophySprite(gd->GetMainID()));
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(gd->GetAchievementName());
    if (engine::Text* t = m_Text_Desc.Get()) t->SetText(gd->GetAchievementDesc());
    const AchState state = gd->GetAchievementState();
    // Only progress-type achievements show progress, and no longer once they are rewarded. The
    // rate is capped for the gauge, so 1.4 fills it as 1.0.
    const bool bProgress = gd->IsProgressType() && state != AchState::Rewarded;
    showProgress(bProgress, bProgress ? gd->GetProgressText() : std::string(),
                 std::min(gd->GetProgressRate(), 1.0f));
    showState(static_cast<int32_t>(state), gd->GetRewardGemAmount());
}

void QJBattleUI_Achievement_Content::OnButtonClick(engine::Object* sender) {
    const ZBButton* claim = m_Button_GetGem.Get();
    if (sender == nullptr || claim == nullptr || sender != claim->GetObject()) return;
    // The record is checked again at the click, because the button shows only what was true at the
    // last SetContent.
    if (m_gameData != nullptr && QJMissionClaim::CanClaim(*m_gameData)) sendAchievementPacket();
}

void QJBattleUI_Achievement_Content::sendAchievementPacket() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || m_gameData == nullptr) return;
    // The reply comes later, so the callback holds a handle instead of a plain pointer and does
    // nothing if the row can no longer be resolved.
    const engine::Handle<QJBattleUI_Achievement_Content> self(this);
    client->AddSendPacket_achievement(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_Achievement_Content* p = self.Get()) p->onSendAchievementComplete(bSuccess, pDict);
        },
        m_gameData->GetCurrentID());
}

void QJBattleUI_Achievement_Content::onSendAchievementComplete(bool bSuccess,
                                                               const QJNetwork_Reply::Dict* pDict) {
    if (!bSuccess) return;
    if (!readClaimReply(pDict, 1602, "onSendAchievementComplete")) return;
    // The record is updated first because SetContent and CheckNew read the player's data. In the
    // other order the row and the new mark would show the state from before the claim.
    if (m_gameData != nullptr) QJMissionClaim::Execute(*m_gameData);
    SetContent();
    if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->CheckNew();
}

void QJBattleUI_DailyMission_Content::Bind(engine::Binder<QJBattleUI_DailyMission_Content>& b) { bindRow(b); }

void QJBattleUI_DailyMission_Content::SetContent() {
    const QJGameData_Achievement_daily* gd = m_gameData;
    const auto* row = gd ? gd->GetCurrentTableData() : nullptr;
    if (row == nullptr) return;
    // The picture is chosen by the ID of the current mission, whereas achievements choose it by
    // the main ID of their chain.
    if (const QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) showIcon(w->FindDailySprite(row->m_ID));
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(row->m_TEXT_NAME);
    if (engine::Text* t = m_Text_Desc.Get()) t->SetText(row->m_TEXT_DESC);
    const DailyState state = gd->GetAchievementState();
    // A daily mission shows its progress whatever its type, until it is rewarded.
    const bool bProgress = state != DailyState::Rewarded;
    showProgress(bProgress, bProgress ? gd->GetProgressText() : std::string(), gd->GetProgressRate());
    showState(static_cast<int32_t>(state), gd->GetRewardGemAmount());
}

void QJBattleUI_DailyMission_Content::OnButtonClick(engine::Object* sender) {
    const ZBButton* claim = m_Button_GetGem.Get();
    if (sender == nullptr || claim == nullptr || sender != claim->GetObject()) return;
    if (m_gameData != nullptr && QJMissionClaim::CanClaim(*m_gameData)) sendAchievementPacket();
}

void QJBattleUI_DailyMission_Content::sendAchievementPacket() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || m_gameData == nullptr) return;
    const engine::Handle<QJBattleUI_DailyMission_Content> self(this);
    client->AddSendPacket_achievement_daily(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_DailyMission_Content* p = self.Get())
                p->onSendAchievementDailyComplete(bSuccess, pDict);
        },
        m_gameData->GetCurrentID());
}

void QJBattleUI_DailyMission_Content::onSendAchievementDailyComplete(bool bSuccess,
                                                                     const QJNetwork_Reply::Dict* pDict) {
    if (!bSuccess || m_gameData == nullptr) return;
    // The already-paid code recounts the finish-daily mission whatever this mission's type.
    bool bPaidBefore = false;
    // readClaimReply answers only yes or no, so the already-paid case is read separately here. The
    // flag needs both fields to be readable, with success false and errcode 1652. A reply with
    // success true leaves it false whatever errcode holds, and ok starts as true so that only a
    // value actually read as false counts.
    if (pDict != nullptr && pDict->is_object()) {
        int64_t code = 0;
        bool ok = true;
        bPaidBefore = QJMenuTotals::DictBool(*pDict, "success", ok) && !ok &&
                      QJMenuTotals::DictInt(*pDict, "errcode", code) && code == 1652;
    }
    if (!readClaimReply(pDict, 1652, "onSendAchievementDailyComplete")) return;
    // Execute needs the player state as well as the mission. Without it only this mission's own
    // record is marked as rewarded.
    if (QJGameData* gd = QJGameData::Instance)
        QJMissionClaim::Execute(*gd, *m_gameData, bPaidBefore);
    else
        m_gameData->SetAchievementState_Rewarded();
    SetContent();
    if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->CheckNew();
}

// ---- Window -------------------------------------------------------------------------------------

QJBattleUI_Trophy* QJBattleUI_Trophy::Instance = nullptr;

// Rows test Instance before using it, so clearing it keeps a late claim reply from reaching a
// destroyed window. The comparison leaves a newer window's pointer in place.
QJBattleUI_Trophy::~QJBattleUI_Trophy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Trophy::Bind(engine::Binder<QJBattleUI_Trophy>& b) {
    using C = QJBattleUI_Trophy;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Button_DailyMission", &C::m_Button_DailyMission);
    b.Field("m_Button_Achievement", &C::m_Button_Achievement);
    b.Field("m_GO_MenuBar_DailyMission", &C::m_GO_MenuBar_DailyMission);
    b.Field("m_GO_MenuBar_Achievement", &C::m_GO_MenuBar_Achievement);
    b.Field("m_GO_DailyMission", &C::m_GO_DailyMission);
    b.Field("m_GO_Achievement", &C::m_GO_Achievement);
    b.Field("m_GO_New_DailyMission", &C::m_GO_New_DailyMission);
    b.Field("m_GO_New_Achievement", &C::m_GO_New_Achievement);
    b.Field("m_Text_DailyQuest", &C::m_Text_DailyQuest);
    b.Field("m_Text_Desc_DailyQuest", &C::m_Text_Desc_DailyQuest);
    b.Field("m_Text_Trophy", &C::m_Text_Trophy);
    b.Field("m_Text_Desc_Trophy", &C::m_Text_Desc_Trophy);
    b.Field("m_DailyMissionContent", &C::m_DailyMissionContent);
    b.Field("m_AchievementContent", &C::m_AchievementContent);
    b.Field("m_ArrayTrophySprite", &C::m_ArrayTrophySprite);
    b.Field("m_ArrayDailySprite", &C::m_ArrayDailySprite);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_Trophy::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_bShow = false;
    // Apart from this reset only the tab buttons change the stored tab, so reopening the window
    // returns to the tab last used.
    m_TrophyTab = eTrophyTab::Tab_DailyMission;
    QJMenuText::LocalizeLabel(m_Text_DailyQuest.Get());
    QJMenuText::LocalizeLabel(m_Text_Desc_DailyQuest.Get());
    QJMenuText::LocalizeLabel(m_Text_Trophy.Get());
    QJMenuText::LocalizeLabel(m_Text_Desc_Trophy.Get());
    initDailyQuest();
    initAchievement();
}

// Rows are made once: the template is row 0, copies 02.. follow it, row k bound to record k.
template <class Row, class Record>
static void buildRows(Row* row0, const QJGameData::List<Record>& records,
                      std::vector<engine::Handle<Row>>& rows) {
    // Once there are rows, further calls do nothing, which lets both InitializeUI and StartUI ask
    // for them. The number of rows is therefore fixed by the records present at the first
    // successful build.
    if (!rows.empty() || row0 == nullptr || records.empty()) return;
    row0->InitContent(records[0].get());
    rows.emplace_back(row0);
    // Copy numbers start at 2 because the template counts as the first row: three records give
    // copies 2 and 3, bound to records[1] and records[2].
    for (size_t i = 2; i <= records.size(); ++i) {
        engine::Object* copy = QJMenuClone::CloneRow(row0->GetObject(), static_cast<uint32_t>(i));
        Row* row = copy ? copy->GetComponent<Row>() : nullptr;
        if (row == nullptr) continue;
        // The record index is the number of rows made so far, not i - 1. If copy 2 could not be
        // made, copy 3 takes records[1], so row k still matches record k.
        row->InitContent(records[rows.size()].get());
        rows.emplace_back(row);
    }
}

void QJBattleUI_Trophy::initDailyQuest() {
    if (QJGameData* gd = QJGameData::Instance)
        buildRows(m_DailyMissionContent.Get(), gd->ListAchievementDaily(), m_listDailyMissionContent);
}

void QJBattleUI_Trophy::initAchievement() {
    if (QJGameData* gd = QJGameData::Instance)
        buildRows(m_AchievementContent.Get(), gd->ListAchievement(), m_listAchievementContent);
}

void QJBattleUI_Trophy::StartUI() {
    // Rows wait for the player state when the window was set up before it was loaded.
    initDailyQuest();
    initAchievement();
    RefreshContents();
    GetObject()->SetActive(true);
    // Applying the stored tab again also sorts the achievements if that tab is the open one, which
    // puts states changed while the window was closed in order.
    changeTrophyTab(m_TrophyTab);
    // This has to come before CheckNew, which returns at once while the flag is false.
    m_bShow = true;
    CheckNew();
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_Trophy::EndUI() {
    // Tested before the window is hidden, so that a call on an already hidden window skips the
    // removal.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
    m_bShow = false;
}

// The rows of the hidden tab are filled too, since changing tabs only toggles objects and does not
// refresh any row.
void QJBattleUI_Trophy::RefreshContents() {
    for (auto& h : m_listDailyMissionContent)
        if (QJBattleUI_DailyMission_Content* row = h.Get()) row->SetContent();
    for (auto& h : m_listAchievementContent)
        if (QJBattleUI_Achievement_Content* row = h.Get()) row->SetContent();
}

// A claim reply may come after the window was closed; the marks are then left alone and StartUI
// works them out again. While the window is shown, a missing player state switches both marks off.
void QJBattleUI_Trophy::CheckNew() {
    if (!m_bShow) return;
    const QJGameData* gd = QJGameData::Instance;
    setActive(m_GO_New_Achievement.Get(), gd != nullptr && gd->ExistAchievementComplete());
    setActive(m_GO_New_DailyMission.Get(), gd != nullptr && gd->ExistAchievementDailyComplete());
}

// Buttons are matched by object name, so these strings must agree with the names in the scene. The
// daily tab answers to "Button_DailyQuest", which differs from its field name, and an unknown name
// does nothing.
void QJBattleUI_Trophy::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        EndUI();
    } else if (name == "Button_DailyQuest") {
        m_TrophyTab = eTrophyTab::Tab_DailyMission;
        changeTrophyTab(m_TrophyTab);
    } else if (name == "Button_Achievement") {
        m_TrophyTab = eTrophyTab::Tab_Achievement;
        changeTrophyTab(m_TrophyTab);
    }
}

// One flag drives each pair of objects, so the two tabs cannot both be on. A value other than
// Tab_Achievement counts as the daily tab.
void QJBattleUI_Trophy::changeTrophyTab(eTrophyTab tab) {
    const bool bAch = tab == eTrophyTab::Tab_Achievement;
    if (ZBButton* b = m_Button_DailyMission.Get()) b->SetButtonNormalOn(!bAch);
    if (ZBButton* b = m_Button_Achievement.Get()) b->SetButtonNormalOn(bAch);
    setActive(m_GO_MenuBar_DailyMission.Get(), !bAch);
    setActive(m_GO_MenuBar_Achievement.Get(), bAch);
    setActive(m_GO_DailyMission.Get(), !bAch);
    setActive(m_GO_Achievement.Get(), bAch);
    // Sorting happens only when this tab is applied, so a row keeps its place after a claim until
    // the tab is chosen again or the window is reopened on it.
    if (bAch) sortAchievement();
}

void QJBattleUI_Trophy::sortAchievement() {
    // Claimable chains first, each group in list order; the rows' display order is their order
    // under the list's parent.
    int index = 0;
    // With rows A, B, C and D, of which B and D are claimable, the first pass gives B index 0 and
    // D index 1, and the second gives A 2 and C 3. Both passes walk the row list, which sorting
    // does not reorder, so an earlier sort has no influence on the result.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& h : m_listAchievementContent)
            if (QJBattleUI_Achievement_Content* row = h.Get())
                if (row->isCompleted() == (pass == 0)) row->GetObject()->SetSiblingIndex(index++);
}

const engine::PictureAsset& QJBattleUI_Trophy::FindTrophySprite(uint32_t uiMainID) const {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Achievement* table = tables ? tables->AchievementTable() : nullptr;
    if (table != nullptr) {
        const auto steps = table->GetAchievementTableDataList_ByMainID(uiMainID);
        // The icon comes from the first step of the chain, so it stays the same while the player
        // moves through later steps. A missing table, an empty chain or an unmatched icon name
        // ends in the fallback below.
        if (!steps.empty() && steps.front() != nullptr)
            if (const engine::PictureAsset* p = findByName(m_ArrayTrophySprite, steps.front()->m_ICON))
                return *p;
    }
    return fallback(m_ArrayTrophySprite, "for achievement " + std::to_string(uiMainID));
}

const engine::PictureAsset& QJBattleUI_Trophy::FindDailySprite(uint32_t uiMissionID) const {
    // No table is asked here: mission 7 looks for a picture whose last path part is exactly
    // "icons_daily_7", without leading zeros, so picture names have to follow this pattern.
    const std::string name = "icons_daily_" + std::to_string(uiMissionID);
    if (const engine::PictureAsset* p = findByName(m_ArrayDailySprite, name)) return *p;
    return fallback(m_ArrayDailySprite, name);
}
