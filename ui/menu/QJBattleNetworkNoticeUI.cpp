/*
 * Polls the server for a notice and scrolls it across the screen, driven by two timers in Update.
 * m_fCheckTime counts down to the next poll: above 0 it runs, exactly 0 means due, and -1 means
 * that none is scheduled, as while a reply is awaited. m_fNextShowDealy is the pause between two
 * passes. StartNotice makes the first request and reports back once; later ones come from
 * requestNetworkNotice. Replies of both go through onReceiveNotice, which applies the server state
 * and ends in showNotice.
 */
#include "ui/menu/QJBattleNetworkNoticeUI.h"

#include <algorithm>

#include "app/QJAds.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"

ENGINE_REGISTER_COMPONENT(QJBattleNetworkNoticeUI);

QJBattleNetworkNoticeUI* QJBattleNetworkNoticeUI::Instance = nullptr;

QJBattleNetworkNoticeUI::~QJBattleNetworkNoticeUI() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleNetworkNoticeUI::Bind(engine::Binder<QJBattleNetworkNoticeUI>& b) {
    b.Field("m_RT_Notice", &QJBattleNetworkNoticeUI::m_RT_Notice);
    b.Field("m_Text_Notice", &QJBattleNetworkNoticeUI::m_Text_Notice);
    b.Method("OnButtonClick", &QJBattleNetworkNoticeUI::OnButtonClick);
}

// Outside these two modes Update returns at once, so the scrolling and both timers stand still and
// resume where they stopped.
bool QJBattleNetworkNoticeUI::modeRuns() {
    using M = eGameMode;
    const M mode = QJGameDataHooks::Get().GameMode();
    return mode == M::Battle || mode == M::ParallelVuzezuzo;
}

float QJBattleNetworkNoticeUI::lineX() const {
    const engine::Object* line = m_RT_Notice.Get();
    return line ? line->Rect().anchoredPosition.x : 0.0f;
}

void QJBattleNetworkNoticeUI::setLineX(float x) {
    if (engine::Object* line = m_RT_Notice.Get()) line->Rect().anchoredPosition.x = x;
}

// Also forgets the text and type, so the same notice in a later reply counts as new and starts
// again from the right edge.
void QJBattleNetworkNoticeUI::hideLine() {
    if (engine::Object* line = m_RT_Notice.Get()) line->SetActive(false);
    m_bShowNotice = false;
    m_fNextShowDealy = 0;
    m_strTextNotice.clear();
    m_strNoticeType.assign(1, '0');  // not = "0": GCC 12 warns falsely of an overlapping copy there
}

void QJBattleNetworkNoticeUI::ResetNotice() {
    hideLine();
    m_fCheckTime = -1;
}

// Runs the delegate once, after the reply has been applied or after a failure, so a caller waiting
// to go on is not held up by a failed request.
void QJBattleNetworkNoticeUI::StartNotice(BasicDelegate delegate_FinishedStartNotice) {
    m_delegate_FinishedStartNotice = std::move(delegate_FinishedStartNotice);
    ResetNotice();
    // The reply may come after this object is gone; the handle then gives null and the reply is
    // dropped, delegate included.
    const engine::Handle<QJBattleNetworkNoticeUI> self(this);
    auto received = [self](bool ok, const QJNetwork_Reply::Dict* d) {
        QJBattleNetworkNoticeUI* me = self.Get();
        if (me == nullptr) return;
        me->onReceiveNotice(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
        // Replaces the 300 that onReceiveNotice has just set, so the first poll after the start
        // comes 310 seconds later.
        me->m_fCheckTime = CHECKTIME_MAXINTERVAL;
        // Moved out and cleared before the call, so the delegate may itself call StartNotice
        // without its new delegate being wiped afterwards.
        BasicDelegate done = std::move(me->m_delegate_FinishedStartNotice);
        me->m_delegate_FinishedStartNotice = {};
        if (done) done();
    };
    // Without the connection the notice fails at once, and the start goes on.
    if (QJNetwork* net = QJNetwork::Find()) return net->AddSendPacket_req_notice(std::move(received));
    received(false, nullptr);
}

void QJBattleNetworkNoticeUI::requestNetworkNotice() {
    if (!modeRuns()) return;
    // Set before sending: left at 0, the timer would make Update send another request on every
    // frame until the reply came.
    m_fCheckTime = -1;
    const engine::Handle<QJBattleNetworkNoticeUI> self(this);
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) return onReceiveNotice(false, QJMenuTotals::ReplyOf(nullptr));
    net->AddSendPacket_req_notice([self](bool ok, const QJNetwork_Reply::Dict* d) {
        if (QJBattleNetworkNoticeUI* me = self.Get())
            me->onReceiveNotice(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
    });
}

void QJBattleNetworkNoticeUI::onReceiveNotice(bool bSuccess, const QJMenuTotals::Dict& d) {
    // Set ahead of every exit, so a failed reply also schedules the next poll.
    m_fCheckTime = CHECKTIME_INTERVAL;
    if (!bSuccess) return showNotice(nullptr, nullptr);
    if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
        int64_t grade = 0;
        if (QJMenuTotals::DictInt(d, "mygrade", grade)) net->ChangeInvaderGradeByRank(grade);
        // The list is replaced as a whole: a successful reply without one clears the events,
        // whereas a missing grade, advert list or mail flag leaves the old state.
        if (const QJNetwork_Reply::Dict* events = QJNetwork_Reply::FindList(d, "eventlist"))
            net->SetEventList(events);
        else
            net->ClearEventData();
    }
    if (const auto ads = d.find("ads"); ads != d.end()) {
        std::vector<int64_t> list;
        // The advert service lives on the kept network object, which needs a running world.
        if (ReadAdsList(*ads, list) && (QJAds::Instance != nullptr || engine::World::Current() != nullptr))
            QJAds::GetOrCreate().SetServerAdsEnabled(list);
    }
    if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
        bool mail = false;
        if (QJMenuTotals::DictBool(d, "newMail", mail)) net->SetHaveMails(mail);
    }
    bool exists = false;
    const auto text = d.find("text");
    const auto type = d.find("type");
    if (QJMenuTotals::DictBool(d, "exists", exists) && exists && text != d.end() && text->is_string() &&
        type != d.end() && type->is_string()) {
        const std::string strText = text->get<std::string>(), strType = type->get<std::string>();
        return showNotice(&strText, &strType);
    }
    showNotice(nullptr, nullptr);
}

bool QJBattleNetworkNoticeUI::ReadAdsList(const QJMenuTotals::Dict& value, std::vector<int64_t>& out) {
    // A broken value keeps the advert switches as they were.
    return QJAds::ReadAdsList(value, out, "onReceiveNotice");
}

void QJBattleNetworkNoticeUI::showNotice(const std::string* text, const std::string* type) {
    if (text == nullptr || type == nullptr) return hideLine();
    engine::Object* line = m_RT_Notice.Get();
    if (line) line->SetActive(true);
    m_bShowNotice = true;
    // An unchanged notice keeps its place, so a poll does not make the line jump. The width is
    // measured after the new text is set: a preferred width of 400 gives 420, and a pass from 960
    // to below -420 takes about 13.8 seconds at 100 units a second.
    if (*text != m_strTextNotice || *type != m_strNoticeType) {
        m_strTextNotice = *text;
        m_strNoticeType = *type;
        if (engine::Text* t = m_Text_Notice.Get()) {
            t->SetPlainText(m_strTextNotice);
            // The line is as wide as its text, so a pass ends when the text has left the screen.
            if (line) line->Rect().sizeDelta.x = t->PreferredWidth() + 20.0f;
        }
        setLineX(960.0f);
        m_fNextShowDealy = 0;
    }
    if (engine::Text* t = m_Text_Notice.Get()) {
        if (m_strNoticeType == "1")
            t->SetColor(engine::Color::FromBytes(160, 160, 128, 255));
        else if (m_strNoticeType == "999")
            t->SetColor(engine::Color::FromBytes(255, 0, 0, 255));
        else
            t->SetColor(engine::Color::FromBytes(223, 217, 144, 255));
    }
}

void QJBattleNetworkNoticeUI::OnButtonClick(engine::Object*) {
    if (!m_bShowNotice) return;
    hideLine();
    m_fCheckTime = CHECKTIME_INTERVAL;
}

void QJBattleNetworkNoticeUI::Update(float dt) {
    if (!modeRuns()) return;
    // The clamp stops at exactly 0, which makes the comparisons with 0 below reliable; -1 is not
    // above 0 and stays untouched.
    if (m_fCheckTime > 0) m_fCheckTime = std::clamp(m_fCheckTime - dt, 0.0f, CHECKTIME_MAXINTERVAL);
    if (m_bShowNotice) {
        if (m_fNextShowDealy > 0) {
            // With a notice showing, a due poll waits for the pause, so a pass is not cut short by
            // a new text.
            if (m_fCheckTime == 0) requestNetworkNotice();
            m_fNextShowDealy -= dt;
            if (m_fNextShowDealy <= 0) {
                m_fNextShowDealy = 0;
                // While the reply is still awaited the timer is -1 and the line stays off screen;
                // the next frame finds it past the edge and starts another pause.
                if (m_fCheckTime > 0) setLineX(960.0f);
            }
        } else {
            setLineX(lineX() - 100.0f * dt);
            const engine::Object* line = m_RT_Notice.Get();
            const float width = line ? line->Rect().sizeDelta.x : 0.0f;
            // Type "999" gets a tiny pause instead of 0, because only the pause branch sends polls
            // and puts the line back at 960.
            if (lineX() < -width)
                m_fNextShowDealy = m_strNoticeType == "1" ? 5.0f : m_strNoticeType == "999" ? 0.0001f : 10.0f;
        }
    } else if (m_fCheckTime == 0) {
        requestNetworkNotice();
    }
}
