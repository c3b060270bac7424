/*
 * Opening the window goes through StartUI, which either draws at once from QJNetwork_GameData or
 * first sends the check-in and draws when the reply arrives. The reply is written into
 * QJNetwork_GameData before startUI_show reads the attendance count from it, so that order
 * matters. startUI_show fills the day boxes and subscribes to the server clock, whose ticks run
 * the countdown until EndUI drops the subscription. The subscription number doubles as the sign
 * that the window is showing.
 */
#include "ui/windows/QJBattleUI_AttendanceCheck.h"

#include <cmath>
#include <numbers>

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_AttendanceCheck_Box);
ENGINE_REGISTER_COMPONENT(QJBattleUI_AttendanceCheck);

namespace {
using R = QJNetwork_Reply;
}  // namespace

// ---- Day box ------------------------------------------------------------------------------------

void QJBattleUI_AttendanceCheck_Box::Bind(engine::Binder<QJBattleUI_AttendanceCheck_Box>& b) {
    using C = QJBattleUI_AttendanceCheck_Box;
    b.Field("m_Image_RewardType", &C::m_Image_RewardType);
    b.Field("m_Text_GemNum", &C::m_Text_GemNum);
    b.Field("m_Text_Day", &C::m_Text_Day);
    b.Field("m_Image_Checked", &C::m_Image_Checked);
}

// Fully resets a box each time, because the same box objects are filled again on every opening of
// the window.
void QJBattleUI_AttendanceCheck_Box::Initialize(const std::vector<engine::PictureAsset>& sprites,
                                                uint32_t uiID, bool bChecked, bool bCheckNow) {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Attendance* table = tables ? tables->AttendanceTable() : nullptr;
    const auto* row = table ? table->GetAttendanceTableData(uiID) : nullptr;
    // A day the table lacks shows its number only; an unknown reward type keeps the drawn icon.
    if (row == nullptr)
        engine::Log::Error("QJBattleUI_AttendanceCheck_Box : no attendance row for day " +
                           std::to_string(uiID));
    // A missing row yields sprites.size(), one past the last valid index, so the range test below
    // fails and no picture is picked.
    const auto type = row ? static_cast<size_t>(row->m_REWARD_TYPE) : sprites.size();
    if (engine::Image* icon = m_Image_RewardType.Get()) {
        icon->GetObject()->SetActive(row != nullptr);
        if (type < sprites.size()) {
            icon->SetSprite(sprites[type]);
            icon->SetNativeSize();
        } else if (row != nullptr) {
            engine::Log::Error("QJBattleUI_AttendanceCheck_Box : no reward picture for type " +
                               std::to_string(type));
        }
    }
    if (engine::Text* t = m_Text_GemNum.Get())
        t->SetText(row ? ZBStringFormat::Format("x{0}", row->m_VALUE) : "");
    if (engine::Text* t = m_Text_Day.Get()) t->SetText(ZBStringFormat::Format("Day {0}", uiID));
    if (engine::Image* stamp = m_Image_Checked.Get()) {
        // The stamp is hidden by zero alpha while its object stays as it is, so Update can go on
        // scaling it in either state.
        stamp->SetColor(engine::Color{1.0f, 1.0f, 1.0f, bChecked ? 1.0f : 0.0f});
        // Undoes the scale a pulse from an earlier opening may have left, since Update stops
        // touching the stamp once m_bCheckNow is false.
        stamp->GetObject()->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    }
    m_bCheckNow = bCheckNow;
    m_fCheckNowTime = 0.0f;
}

void QJBattleUI_AttendanceCheck_Box::Update(float dt) {
    if (!m_bCheckNow) return;
    // The phase stays in [0, 1) seconds: 0.95 plus a step of 0.1 wraps to 0.05.
    m_fCheckNowTime = std::fmod(m_fCheckNowTime + dt, 1.0f);
    if (engine::Image* stamp = m_Image_Checked.Get()) {
        // Half a sine wave per second: scale 1 at phase 0, 2 at 0.5, and back to 1 near phase 1.
        // Both ends meet at 1, so the wrap shows no jump.
        const float s = 1.0f + std::sin(m_fCheckNowTime * std::numbers::pi_v<float>);
        stamp->GetObject()->GetTransform().localScale = {s, s, s};
    }
}

// ---- Window -------------------------------------------------------------------------------------

QJBattleUI_AttendanceCheck* QJBattleUI_AttendanceCheck::Instance = nullptr;

// Covers a window destroyed while still showing, where EndUI has not yet given the subscription
// back.
QJBattleUI_AttendanceCheck::~QJBattleUI_AttendanceCheck() {
    if (m_nTimeSubscription != 0)
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
            net->RemoveDeleagetServerTimeChanged(m_nTimeSubscription);
    // Cleared only when it still points here, so that destroying an older window does not unset a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_AttendanceCheck::Bind(engine::Binder<QJBattleUI_AttendanceCheck>& b) {
    using C = QJBattleUI_AttendanceCheck;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_ArrayRewardSprite", &C::m_ArrayRewardSprite);
    b.Field("m_ArrayAttendanceBox", &C::m_ArrayAttendanceBox);
    b.Field("m_TextTomorrow", &C::m_TextTomorrow);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_AttendanceCheck::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Title.Get());
}

// Decides between showing and checking in. With no check-in open, or no client to send it, the
// window opens straight away without a pulse; otherwise it stays as it was until the reply comes.
void QJBattleUI_AttendanceCheck::StartUI() {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    QJNetwork* client = QJNetwork::Find();
    if (net == nullptr || !net->canAttendance() || client == nullptr) return startUI_show(false);
    // One check-in at a time: a second tap while it is on its way waits for the same reply. One
    // dropped by a restart never answers, so the next tap asks again.
    if (m_bWaiting && client->IsCommandQueued("attendance")) return;
    m_bWaiting = true;
    // The reply may arrive after the window is gone, so the callback holds a handle and looks the
    // window up again instead of keeping a raw pointer.
    const engine::Handle<QJBattleUI_AttendanceCheck> self(this);
    client->AddSendPacket_attendance([self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
        if (QJBattleUI_AttendanceCheck* p = self.Get()) p->onCompleteSendPacket(bSuccess, pDict);
    });
}

void QJBattleUI_AttendanceCheck::EndUI() {
    // The close button is taken off the back-button list only if the window was active, so this
    // test has to run before SetActive(false).
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
    if (m_nTimeSubscription != 0) {
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
            net->RemoveDeleagetServerTimeChanged(m_nTimeSubscription);
        // Zero makes IsShowing false and lets the next startUI_show subscribe again.
        m_nTimeSubscription = 0;
    }
}

void QJBattleUI_AttendanceCheck::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Close") return;
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) settings->CheckNewAttendance();
    EndUI();
}

// Stores the reply in the mirror first, then opens the window, then shows and books the reward.
// The waiting flag falls before any early return, so a failed request does not block the next tap.
void QJBattleUI_AttendanceCheck::onCompleteSendPacket(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    m_bWaiting = false;
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // A reply without its three keys counts as a failed request: the window opens from the mirror.
    const bool complete = bSuccess && pDict != nullptr && pDict->is_object() && net != nullptr &&
                          R::Has(*pDict, "attendanceCount") && R::Has(*pDict, "now") &&
                          R::Has(*pDict, "success");
    if (bSuccess && !complete)
        engine::Log::Error(
            "QJBattleUI_AttendanceCheck : the check-in reply lacks attendanceCount, now or success");
    if (!complete) return startUI_show(false);
    const QJNetwork_Reply::Dict& d = *pDict;
    // Must precede both startUI_show calls below, as they decide from this count which boxes are
    // stamped and which one pulses.
    net->Set_attendanceCount(d["attendanceCount"]);
    // Any completed reply closes today's check-in, whatever "success" says: the server refuses
    // only a day already attended.
    net->Set_attendanceDateTime(false);
    if (d["now"].is_string())
        net->Set_ServerNow(d["now"].get<std::string>());
    else
        engine::Log::Error("QJBattleUI_AttendanceCheck : \"now\" is not a text");
    // A refusal still opens the window with the updated count, but with no pulsing box, reward
    // message or totals.
    if (!R::GetBool(d, "success")) return startUI_show(false);
    startUI_show(true);
    int64_t n = 0;
    if (QJCommonUI* common = QJCommonUI::Instance) {
        // The pig nose amount is looked at only when no gem amount could be read, so one reward
        // message at most appears.
        if (QJMenuTotals::DictInt(d, "addedGem", n)) {
            common->ShowMessageBox_Notify(QJMenuText::Get("GETGEM_TITLE"),
                                          ZBStringFormat::Format(QJMenuText::Get("GETGEM_MSG"), n));
        } else if (QJMenuTotals::DictInt(d, "addedPignose", n)) {
            common->ShowMessageBox_Notify(QJMenuText::Get("GETPIGNOSE_TITLE"),
                                          ZBStringFormat::Format(QJMenuText::Get("GETPIGNOSE_MSG"), n));
        }
    }
    QJMenuTotals::ApplyTotals(d);
    if (const QJNetwork_Reply::Dict* points = R::FindDict(d, "earnPointData")) net->EarnPoint(points);
}

// Box i stands for day i + 1. With a count of 3, days 1 to 3 are stamped, and after a fresh
// check-in only day 3 pulses.
void QJBattleUI_AttendanceCheck::startUI_show(bool bCheckNow) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const uint32_t count = net ? net->attendanceCount() : 0;
    GetObject()->SetActive(true);
    for (size_t i = 0; i < m_ArrayAttendanceBox.size(); ++i)
        if (QJBattleUI_AttendanceCheck_Box* box = m_ArrayAttendanceBox[i].Get())
            box->Initialize(m_ArrayRewardSprite, static_cast<uint32_t>(i + 1), i < count,
                            bCheckNow && count == i + 1);
    // A second call while the window is open keeps the existing subscription, so one tick never
    // reaches the window twice.
    if (net != nullptr && m_nTimeSubscription == 0) {
        const engine::Handle<QJBattleUI_AttendanceCheck> self(this);
        m_nTimeSubscription = net->AddDeleagetServerTimeChanged([self] {
            if (QJBattleUI_AttendanceCheck* p = self.Get()) p->onServerTimeChanged();
        });
    }
    // Forces the call below to write the label at once instead of waiting for the minute to
    // change.
    m_nShownMinutes = -1;
    onServerTimeChanged();
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

// Called on server clock ticks and once from startUI_show. The label is empty while a check-in is
// still open and otherwise shows the time left.
void QJBattleUI_AttendanceCheck::onServerTimeChanged() {
    engine::Text* t = m_TextTomorrow.Get();
    if (t == nullptr) return;
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr || net->canAttendance()) {
        // Resetting the shown minute makes the countdown write itself again as soon as today's
        // check-in is used.
        m_nShownMinutes = -1;
        if (!t->GetText().empty()) t->SetText("");
        return;
    }
    // The text changes once a minute; the other ticks leave it (and allocate nothing).
    const ZBTimeSpan left = net->GetTimeSpanUntilTomorrow();
    // Hours and minutes fold into one number for the comparison: 5 hours 7 minutes gives 307.
    const int minutes = left.Hours() * 60 + left.Minutes();
    if (minutes == m_nShownMinutes) return;
    m_nShownMinutes = minutes;
    t->SetText(ZBStringFormat::Format(QJMenuText::Get("NEXT_ATTENDANCE"), left.Hours(), left.Minutes()));
}
