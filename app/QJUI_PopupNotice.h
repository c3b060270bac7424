#pragma once
// The server's pop-up notices (announcement pictures) shown one after another over the battle
// screen at the end of start-up: each picture is fetched (or read from the "popup" cache folder),
// fitted into a 612 x 1100 frame, and closed or hidden for the rest of the day. While one is up,
// the battle screen, the side-mode panels, a cutscene and the tutorial are paused.

#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {
class RawImage;
}

class QJUI_PopupNotice : public engine::Component {
public:
    struct cPopupNotice {
        int64_t m_lID = 0;
        int64_t m_lType = 0;
        std::string m_strURL;
    };

    static constexpr const char* kCacheFolder = "popup";
    // Announcement pictures are small; anything larger is refused rather than stored.
    static constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxCacheNameLength = 80;

    engine::Handle<engine::RawImage> m_RawImage;

    void InitializeUI();
    void SetPopupData(const nlohmann::ordered_json* dictData);
    void ShowPopup();
    void OnButtonClick(engine::Object* sender);

    // The cache file name of a picture address: its last path element without query or fragment,
    // of [A-Za-z0-9._-] only, never empty, "." or ".." and at most kMaxCacheNameLength long;
    // otherwise a hash of the whole address.
    static std::string CacheFileName(const std::string& strURL);
    static bool IsWebAddress(const std::string& strURL);
    // The size a picture is shown at inside the 612 x 1100 frame.
    static engine::Vec2 FitToFrame(engine::Vec2 size);

    int64_t CurrentShowID() const { return m_lCurrentShowID; }
    size_t Remaining() const { return m_listPopupNotice.size(); }
    bool IsPictureShown() const;

    static void Bind(engine::Binder<QJUI_PopupNotice>& b);

private:
    void showNextPopup();
    void closePopup();
    void pauseAll(bool pause);
    void onFinishedGet(bool bSuccess, const std::string& bytes, const std::string& error, bool fromCache);
    void showPicture(const std::string& file);

    std::deque<cPopupNotice> m_listPopupNotice;
    int64_t m_lCurrentShowID = 0;
    std::string m_strCurrentURL;
    // Ends a download whose notice was closed meanwhile.
    std::shared_ptr<int> m_www;
};
