/*
 * Shows toasts by moving box objects between an idle pool and a visible stack. ShowNotify takes
 * the front idle box, puts it on top of the stack and starts it, or queues the request when no box
 * is idle. Update then drives the stack from the bottom up, gives finished boxes to
 * OnFinishedNotify, which refills the pool, and starts at most one queued request per frame.
 * InitializeUI comes first: it hides the pool's boxes and sets Instance.
 */
#include "ui/menu/QJBattleNotifyUI.h"

#include "app/QJSoundManager.h"

#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

ENGINE_REGISTER_COMPONENT(QJBattleNotifyUI);

QJBattleNotifyUI* QJBattleNotifyUI::Instance = nullptr;

void QJBattleNotifyUI::Bind(engine::Binder<QJBattleNotifyUI>& b) {
    using C = QJBattleNotifyUI;
    b.Field("m_RT_Root", &C::m_RT_Root);
    b.Field("m_RT_Root_Ready", &C::m_RT_Root_Ready);
    b.Field("m_ListNotifyReady", &C::m_ListNotifyReady);
    b.Field("m_Color_None", &C::m_Color_None);
    b.Field("m_Color_Achievement", &C::m_Color_Achievement);
    b.Field("m_Color_AchievementDaily", &C::m_Color_AchievementDaily);
    b.Field("m_Color_SealBook", &C::m_Color_SealBook);
    b.Field("m_Color_StoryBook", &C::m_Color_StoryBook);
    b.Field("m_Color_NewNickname", &C::m_Color_NewNickname);
    b.Field("m_AudioClip_NotifyUI", &C::m_AudioClip_NotifyUI);
    b.Field("m_fBarHeight", &C::m_fBarHeight);
    b.Field("m_fScreenHeight", &C::m_fScreenHeight);
}

QJBattleNotifyUI::~QJBattleNotifyUI() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleNotifyUI::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_listNotify.reserve(m_ListNotifyReady.size());
    for (auto& h : m_ListNotifyReady)
        if (QJBattleNotifyUI_Content* c = h.Get()) c->GetObject()->SetActive(false);
}

void QJBattleNotifyUI::StartUI() { GetObject()->SetActive(true); }
void QJBattleNotifyUI::EndUI() { GetObject()->SetActive(false); }

// Returns a pointer so that a value outside the enum can yield null, which StartNotify takes as
// "leave the box's colour alone".
const engine::Color* QJBattleNotifyUI::kindColor(QJBattleNotifyUI_Content::eNotifyType kind) const {
    using K = QJBattleNotifyUI_Content::eNotifyType;
    switch (kind) {
        case K::None:
            return &m_Color_None;
        case K::Achievement:
            return &m_Color_Achievement;
        case K::AchievementDaily:
            return &m_Color_AchievementDaily;
        case K::SealBook:
            return &m_Color_SealBook;
        case K::StoryBook:
            return &m_Color_StoryBook;
        case K::NewNickname:
            return &m_Color_NewNickname;
    }
    return nullptr;
}

void QJBattleNotifyUI::ShowNotify(const std::string& strTitle, const std::string& strMsg,
                                  QJBattleNotifyUI_Content::eNotifyType notifyType, float fTime) {
    // Handles whose box no longer exists are dropped until a live one stands in front, so the
    // Get() below yields a box.
    while (!m_ListNotifyReady.empty() && !m_ListNotifyReady.front().Alive())
        m_ListNotifyReady.erase(m_ListNotifyReady.begin());
    if (m_ListNotifyReady.empty()) {
        m_queueReservedNotify.push_back({strTitle, strMsg, notifyType, fTime});
        return;
    }
    QJBattleNotifyUI_Content* box = m_ListNotifyReady.front().Get();
    m_ListNotifyReady.erase(m_ListNotifyReady.begin());
    m_listNotify.push_back(box);
    box->GetObject()->SetParent(m_RT_Root.Get());
    box->GetObject()->SetActive(true);
    // One place below the ground position: a box rests 60 above the one beneath it, so the bottom
    // box rests at y 0.
    engine::Vec3 prev{0, -60, 0};
    if (m_listNotify.size() == 1) {
        box->GetObject()->GetTransform().localPosition = {0, 0, 0};
    } else {
        // The new box is already the last entry, so size - 2 is the one beneath it. With that one
        // at y 60 the new box starts at 120.
        prev = m_listNotify[m_listNotify.size() - 2]->GetObject()->GetTransform().localPosition;
        box->GetObject()->GetTransform().localPosition = {prev.x, prev.y + 60.0f, prev.z};
    }
    box->StartNotify(strTitle, strMsg, prev, notifyType, fTime, kindColor(notifyType));
    // Reserved, not played: toasts starting in one frame chime once.
    if (QJSoundManager* sound = QJSoundManager::Existing();
        sound != nullptr && !m_AudioClip_NotifyUI.path.empty())
        sound->ReservePlayFX(m_AudioClip_NotifyUI);
}

void QJBattleNotifyUI::Update(float dt) {
    engine::Vec3 p{0, -60, 0};
    // There is no ++i after a finished box, because OnFinishedNotify erases it and the next box
    // moves into index i. p is not advanced either, so that next box settles into the place that
    // was freed.
    for (size_t i = 0; i < m_listNotify.size();) {
        QJBattleNotifyUI_Content* box = m_listNotify[i];
        box->ProcessUpdate(dt, p);
        if (box->IsFinished()) {
            OnFinishedNotify(box);
            continue;
        }
        p = box->GetObject()->GetTransform().localPosition;
        ++i;
    }
    // Runs after the loop, so a box that finished in this very frame can already serve the oldest
    // waiting request.
    if (!m_queueReservedNotify.empty() && !m_ListNotifyReady.empty()) {
        cReserveData r = std::move(m_queueReservedNotify.front());
        m_queueReservedNotify.pop_front();
        ShowNotify(r.m_strTitle, r.m_strMsg, r.m_NotifyType, r.m_fTime);
    }
}

void QJBattleNotifyUI::OnFinishedNotify(QJBattleNotifyUI_Content* finished) {
    std::erase(m_listNotify, finished);
    // Returned at the back while ShowNotify takes from the front, so the boxes are used in turn.
    m_ListNotifyReady.emplace_back(finished);
    finished->GetObject()->SetParent(m_RT_Root_Ready.Get());
    finished->GetObject()->SetActive(false);
}

void QJBattleNotifyUI::ChangeNotifyPosition(bool bUp) {
    engine::Object* root = m_RT_Root.Get();
    if (root == nullptr) return;
    // The battle screen knows its height and bars, in its own units, in which its height fills the
    // window; without it the scene's values stand in. The toasts' canvas may count the same height
    // in fewer units (at 3:4 it is 1108 high where the battle counts 1280), so the move is scaled
    // into them: else the toasts would rise past the enlarged strip's middle.
    float fHeight = m_fScreenHeight, fBars = m_fBarHeight;
    if (const QJBattleMain* main = QJBattleMain::Instance) {
        fHeight = main->ScreenHeight();
        fBars = main->TopBottomSize();
    }
    float fUnits = 1.0f;
    if (const engine::Canvas* canvas = engine::UiSystem::CanvasOf(root);
        canvas != nullptr && fHeight > 0.0f && canvas->CanvasRect().h > 0.0f)
        fUnits = canvas->CanvasRect().h / fHeight;
    // With a height of 1280, bars of 120 and a canvas 1108 high, fUnits is about 0.866 and the
    // toasts rise (640 - 120) * 0.866, about 450 units. Without a canvas the factor stays 1 and
    // the rise is 520.
    root->Rect().anchoredPosition = {0, bUp ? (fHeight * 0.5f - fBars) * fUnits : 0.0f, 0};
}
