#pragma once
// Rewarded adverts. The desktop build's advert service is a stand-in: an advert is always loaded;
// playing one shows a short advert screen in the window (closed early by its button) or completes
// at once headless. A reward counts only when the service reported it before the advert closed.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "network/QJNetwork_Reply.h"

class QJAds : public engine::Component {
public:
    using AdsCompleteDelegate = std::function<void(bool bSuccess, int nAdsType)>;
    // How long the stand-in advert runs before it grants its reward.
    static constexpr float kAdvertSeconds = 5.0f;
    static constexpr const char* kAdvertTemplate = "prefab/app/AdvertScreen";

    static QJAds* Instance;
    static QJAds& GetOrCreate();
    // The window build shows the advert screen; headless runs complete adverts at once.
    static void SetShowAdvertScreen(bool bShow);

    void SetServerAdsEnabled(const std::vector<int64_t>& list);
    // Reads a server's "ads" value (a list of advert kinds); a value that is not a list is logged
    // under strFrom and read as nothing, so the switches stay as they were.
    static bool ReadAdsList(const QJNetwork_Reply::Dict& value, std::vector<int64_t>& out,
                            const char* strFrom);
    int CanPlayAds(const std::string& strPlacement);
    void PlayAdsAuto(const std::string& strPlacement, int nType, AdsCompleteDelegate done);
    // The advert service's events, matched by what they contain.
    void OnAdsEvent(const std::string& strEvent);
    void OnButtonClick(engine::Object* sender);

    bool IsShowingAdvert() const { return m_goAdvert.Alive(); }
    int LastPlayedType() const { return m_nLastPlayedType; }
    bool IsLoaded() const { return m_bAppLobinAvailable; }

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJAds>& b);

private:
    bool isPlayable(int nType) const;
    void startService();
    void requestAdvert();
    void showAdvert();
    void closeAdvertScreen();

    bool m_bAppLobinAvailable = false;
    int m_nLastPlayedType = 0;
    AdsCompleteDelegate m_delegateAdsComplete;
    bool m_bServerEnabled_0 = true;
    bool m_bServerEnabled_1 = true;
    bool m_bRewarded = false;
    float m_fAdvertLeft = 0.0f;
    engine::Handle<engine::Object> m_goAdvert;
};
