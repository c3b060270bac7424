/*
 * Carries a rewarded advert from choice to callback: CanPlayAds picks a kind, PlayAdsAuto stores
 * the caller's callback, and showAdvert either opens a screen or finishes at once. Both ways
 * report through OnAdsEvent, which keeps the loaded and rewarded flags and calls the callback on
 * the hidden event. That event also requests the next advert.
 */
#include "app/QJAds.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTableManager.h"

QJAds* QJAds::Instance = nullptr;

namespace {
// False until SetShowAdvertScreen changes it, so adverts complete at once by default.
bool g_showScreen = false;
}

void QJAds::SetShowAdvertScreen(bool bShow) { g_showScreen = bShow; }

void QJAds::Bind(engine::Binder<QJAds>& b) { b.Method("OnButtonClick", &QJAds::OnButtonClick); }

// Needs a current world when no instance exists yet.
QJAds& QJAds::GetOrCreate() {
    if (Instance) return *Instance;
    return *engine::World::Current()->GetOrCreatePersistent<QJAds>("QJNetwork");
}

void QJAds::Awake() {
    Instance = this;
    engine::Log::Info("QJAds created");
    startService();
    m_nLastPlayedType = GetWorld()->GetRandom().Range(0, 2);
    m_bServerEnabled_0 = true;
    m_bServerEnabled_1 = true;
}

void QJAds::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJAds::startService() {
    // Cleared first, because requestAdvert reports a loaded advert before it returns.
    m_bAppLobinAvailable = false;
    requestAdvert();
}

void QJAds::requestAdvert() {
    // The stand-in always has an advert to give.
    OnAdsEvent("LOADEDREWARDED");
}

void QJAds::OnAdsEvent(const std::string& strEvent) {
    engine::Log::Info("QJAds event : " + strEvent);
    if (strEvent.find("REWARDAPPROVEDINFO") != std::string::npos) {
        m_bRewarded = true;
    } else if (strEvent.find("LOADEDREWARDED") != std::string::npos) {
        m_bAppLobinAvailable = true;
    } else if (strEvent.find("LOADREWARDEDFAILED") != std::string::npos) {
        m_bAppLobinAvailable = false;
    } else if (strEvent.find("HIDDENREWARDED") != std::string::npos) {
        m_bAppLobinAvailable = false;
        requestAdvert();
        // Closed before the reward event: the player gets nothing.
        const bool rewarded = m_bRewarded;
        m_bRewarded = false;
        // Moved out and cleared before the call, so a callback that plays another advert can store
        // its own.
        AdsCompleteDelegate cb = std::move(m_delegateAdsComplete);
        m_delegateAdsComplete = nullptr;
        if (cb) cb(rewarded, m_nLastPlayedType);
    }
}

void QJAds::SetServerAdsEnabled(const std::vector<int64_t>& list) {
    m_bServerEnabled_0 = false;
    m_bServerEnabled_1 = false;
    // Without a 0 in the list isPlayable refuses every kind.
    for (int64_t v : list) {
        if (v == 0) m_bServerEnabled_0 = true;
    }
}

bool QJAds::ReadAdsList(const QJNetwork_Reply::Dict& value, std::vector<int64_t>& out, const char* strFrom) {
    // Emptied even on failure, so callers must test the result: false means keep the switches,
    // while true with an empty list turns them off.
    out.clear();
    if (!value.is_array()) {
        QJNetwork_Reply::LogErrorOnce("ads", std::string(strFrom) + " : \"ads\" is not a list");
        return false;
    }
    for (const auto& v : value) {
        int64_t l = 0;
        if (QJNetwork_Reply::AsInt64(v, l))
            out.push_back(l);
        else
            QJNetwork_Reply::LogErrorOnce("ads",
                                          std::string(strFrom) + " : an \"ads\" entry is not an integer");
    }
    return true;
}

bool QJAds::isPlayable(int nType) const { return nType == 0 && m_bServerEnabled_0 && m_bAppLobinAvailable; }

int QJAds::CanPlayAds(const std::string&) {
    // Steps to the other kind, then back if that one cannot play: after 0 it tries 1, which
    // isPlayable refuses, then returns 0 if that is enabled and loaded, else -1.
    m_nLastPlayedType = (m_nLastPlayedType + 1) % 2;
    if (isPlayable(m_nLastPlayedType)) return m_nLastPlayedType;
    m_nLastPlayedType = (m_nLastPlayedType + 1) % 2;
    return isPlayable(m_nLastPlayedType) ? m_nLastPlayedType : -1;
}

void QJAds::PlayAdsAuto(const std::string&, int nType, AdsCompleteDelegate done) {
    m_nLastPlayedType = nType;
    if (!isPlayable(nType)) {
        if (done) done(false, nType);
        return;
    }
    // Stored before showAdvert, since without a screen the callback runs inside this call.
    m_delegateAdsComplete = std::move(done);
    m_bRewarded = false;
    showAdvert();
}

void QJAds::showAdvert() {
    if (!g_showScreen) {
        OnAdsEvent("REWARDAPPROVEDINFO");
        OnAdsEvent("HIDDENREWARDED");
        return;
    }
    engine::Object* screen = GetWorld()->Instantiate(kAdvertTemplate, nullptr);
    if (!screen) {
        engine::Log::Error("QJAds : the advert screen is missing");
        // Ends the advert unrewarded, so the callback still hears false.
        OnAdsEvent("HIDDENREWARDED");
        return;
    }
    m_goAdvert = engine::Handle<engine::Object>(screen);
    for (ZBButton* button : screen->GetComponentsInChildren<ZBButton>(true))
        button->m_GO_ClickEvent = engine::Handle<engine::Object>(GetObject());
    m_fAdvertLeft = kAdvertSeconds;
}

void QJAds::closeAdvertScreen() {
    if (engine::Object* screen = m_goAdvert.Get()) GetWorld()->Destroy(screen);
    m_goAdvert.Reset();
}

void QJAds::OnButtonClick(engine::Object* sender) {
    if (!sender || sender->Name() != "Button_Close" || !m_goAdvert.Alive()) return;
    // Closing comes before the event, or a new advert's screen opened by the callback would be
    // destroyed.
    closeAdvertScreen();
    OnAdsEvent("HIDDENREWARDED");
}

void QJAds::Update(float dt) {
    engine::Object* screen = m_goAdvert.Get();
    if (!screen || m_fAdvertLeft <= 0.0f) return;
    m_fAdvertLeft -= dt;
    // Rounds the seconds left up: 4.2 shows 5 and 0.3 shows 1.
    if (engine::Object* label = screen->Find("Text_Count")) {
        if (engine::Text* t = label->GetComponent<engine::Text>())
            t->SetText(m_fAdvertLeft > 0.0f ? std::to_string(static_cast<int>(m_fAdvertLeft) + 1)
                                            : std::string());
    }
    // Sent once, as later frames stop at the check above; the callback waits until the player
    // closes the screen.
    if (m_fAdvertLeft <= 0.0f) OnAdsEvent("REWARDAPPROVEDINFO");
}
