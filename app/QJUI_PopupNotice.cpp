/*
 * Queues the notices of a server reply and walks through them one at a time, pausing the game
 * while one is up. SetPopupData fills the queue and ShowPopup starts it; from there closing one
 * notice opens the next, until the queue runs out and the game resumes. A picture comes from the
 * cache folder or from a download, and both routes meet in onFinishedGet, which shows the stored
 * file or closes the notice on failure. m_www stands for the open notice, so a late reply to a
 * closed one is dropped.
 */
#include "app/QJUI_PopupNotice.h"

#include <cstdio>

#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJPictureDownload.h"
#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJTutorialManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/PictureInfo.h"
#include "engine/ui/RawImage.h"
#include "framework/QJStandaloneEventManager.h"

void QJUI_PopupNotice::Bind(engine::Binder<QJUI_PopupNotice>& b) {
    b.Field("m_RawImage", &QJUI_PopupNotice::m_RawImage);
    b.Method("OnButtonClick", &QJUI_PopupNotice::OnButtonClick);
}

namespace {
// Only s is lowered, so prefix has to be given in lower case. A string that ends before the prefix
// does is no match.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// The leading bytes decide, not the name in the address: four for PNG, three for JPEG. Anything
// shorter is no picture.
bool looksLikePicture(const std::string& bytes) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(png, png + 4, reinterpret_cast<const unsigned char*>(bytes.data())))
        return true;
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}
}  // namespace

bool QJUI_PopupNotice::IsWebAddress(const std::string& strURL) {
    return startsWithNoCase(strURL, "https://") || startsWithNoCase(strURL, "http://");
}

std::string QJUI_PopupNotice::CacheFileName(const std::string& strURL) {
    std::string path = strURL.substr(0, strURL.find_first_of("?#"));
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name becomes part of a path under the cache folder, so a single unsuitable character
    // sends the address to the hash instead. "/img/a.png?v=2" gives "a.png", while
    // "/img/my%20pic.png" or an address ending in a slash gives "url_" and 16 hex digits.
    bool safe = !name.empty() && name != "." && name != ".." && name.size() <= kMaxCacheNameLength;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) safe = false;
    }
    if (safe) return name;
    // FNV-1a over the whole address: stable across runs, so the cache still hits.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : strURL)
        h = (h ^ c) * 1099511628211ull;
    char buf[32];
    std::snprintf(buf, sizeof buf, "url_%016llx", static_cast<unsigned long long>(h));
    return buf;
}

engine::Vec2 QJUI_PopupNotice::FitToFrame(engine::Vec2 size) {
    const float fw = 612.0f, fh = 1100.0f;
    // A size that is unknown or zero fills the frame, which also keeps the divisions below away
    // from zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return {fw, fh};
    const float ratio = size.x / size.y, frame = fw / fh;
    // The aspect ratio is kept and the tighter side decides: 600 x 1200 is narrower than the frame
    // and becomes 550 x 1100, 1000 x 1000 is wider and becomes 612 x 612. Small pictures are
    // enlarged the same way.
    if (ratio < frame) return {size.x * fh / size.y, fh};
    if (ratio > frame) return {fw, size.y * fw / size.x};
    return {fw, fh};
}

void QJUI_PopupNotice::InitializeUI() { GetObject()->SetActive(false); }

void QJUI_PopupNotice::SetPopupData(const nlohmann::ordered_json* dictData) {
    m_listPopupNotice.clear();
    if (dictData && dictData->is_object() && dictData->contains("result") &&
        (*dictData)["result"].is_array()) {
        for (const auto& entry : (*dictData)["result"]) {
            // An entry without an integer id and type and a text address is skipped, not guessed.
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
                !entry.contains("type") || !entry["type"].is_number_integer() || !entry.contains("url") ||
                !entry["url"].is_string()) {
                engine::Log::Error("QJUI_PopupNotice.SetPopupData : a notice entry is malformed");
                continue;
            }
            m_listPopupNotice.push_back(
                {entry["id"].get<int64_t>(), entry["type"].get<int64_t>(), entry["url"].get<std::string>()});
        }
    }
    m_lCurrentShowID = 0;
    // Nothing to show, be it a null reply, an empty list or one whose entries were all skipped:
    // the "no more today" marks and the cached pictures go too.
    if (m_listPopupNotice.empty()) {
        if (QJGameConfig::Instance) QJGameConfig::Instance->ClearPopupnoticeNoMoreToday();
        engine::World* world = GetWorld();
        if (world && world->GetPersistentData().DirectoryExists(kCacheFolder))
            world->GetPersistentData().DeleteDirectory(kCacheFolder);
    }
}

void QJUI_PopupNotice::ShowPopup() { showNextPopup(); }

// Called with true for each notice that opens but with false only when the queue has run out, so
// three notices in a row give three pauses and one resume.
void QJUI_PopupNotice::pauseAll(bool pause) {
    QJShellBattle::Get().SetBattleMainActive(!pause);
    if (pause) {
        QJShellMenuHooks::Get().PauseParallelCommonUI();
    } else {
        QJShellMenuHooks::Get().ResumeParallelCommonUI();
    }
    if (QJGameMain* main = QJGameMain::Instance; main && main->m_StandaloneEventManager) {
        if (pause) {
            main->m_StandaloneEventManager->PauseStandaloneEvent();
        } else {
            main->m_StandaloneEventManager->ResumeStandaloneEvent();
        }
    }
    if (QJTutorialManager* t = QJTutorialManager::Instance) {
        if (pause) {
            t->PauseTutorial();
        } else {
            t->ResumeTutorial();
        }
    }
}

void QJUI_PopupNotice::showNextPopup() {
    while (!m_listPopupNotice.empty()) {
        // Taken as a copy, since pop_front destroys the element a reference would point to.
        cPopupNotice next = m_listPopupNotice.front();
        m_listPopupNotice.pop_front();
        m_lCurrentShowID = next.m_lID;
        // A notice hidden for today is dropped before anything is paused or made visible.
        if (QJGameConfig::Instance && !QJGameConfig::Instance->CanShowPopupnotice(next.m_lID)) continue;

        pauseAll(true);
        GetObject()->SetActive(true);
        if (m_RawImage) m_RawImage->GetObject()->SetActive(false);
        m_strCurrentURL = next.m_strURL;
        // The value in m_www means nothing, only its lifetime counts. Closing the notice or
        // destroying this component expires the weak pointer held by the download.
        m_www = std::make_shared<int>(0);
        std::weak_ptr<int> alive = m_www;

        engine::PersistentData& pd = GetWorld()->GetPersistentData();
        const std::string cacheName = std::string(kCacheFolder) + "/" + CacheFileName(next.m_strURL);
        if (pd.Exists(cacheName)) {
            std::string bytes;
            const bool ok = pd.Read(cacheName, bytes);
            // The cached bytes take the same path as a download. A failed read closes the notice,
            // which calls back into this method for the next one; that ends because each pass
            // removes an entry first.
            onFinishedGet(ok, bytes, ok ? std::string() : "cannot read " + cacheName, true);
            return;
        }
        if (!IsWebAddress(next.m_strURL)) {
            onFinishedGet(false, {}, "not a web address", false);
            return;
        }
        engine::Log::Info("QJUI_PopupNotice.processSendGet : " + next.m_strURL);
        QJPictureDownload::GetOrCreate().Get(
            next.m_strURL, kMaxPictureBytes,
            [this, alive](bool ok, const std::string& bytes, const std::string& error) {
                // This has to be tested before onFinishedGet: by then m_www may already belong to
                // the next notice, so the null check there would let the old picture through.
                if (alive.expired()) return;  // closed meanwhile
                onFinishedGet(ok, bytes, error, false);
            });
        return;
    }
    // Reached only when no notice is left to show, including a ShowPopup on an empty queue.
    pauseAll(false);
}

void QJUI_PopupNotice::showPicture(const std::string& file) {
    engine::RawImage* image = m_RawImage.Get();
    if (!image) return;
    engine::PictureAsset asset;
    asset.path = "popup";
    asset.file = file;
    image->SetTexture(asset);
    engine::Vec2 size;
    engine::PictureInfo::Size(file, &size);
    image->GetObject()->Rect().sizeDelta = FitToFrame(size);
    image->GetObject()->SetActive(true);
}

void QJUI_PopupNotice::onFinishedGet(bool bSuccess, const std::string& bytes, const std::string& error,
                                     bool fromCache) {
    if (!m_www) return;
    // The size is tested here as well because bytes read from the cache did not pass through the
    // download's limit.
    if (!bSuccess || bytes.size() > kMaxPictureBytes) {
        engine::Log::Warning("web.error=" + (bSuccess ? std::string("picture too large") : error));
        closePopup();
        return;
    }
    // A reply that is no picture leaves the window up with its buttons; nothing is stored.
    if (!looksLikePicture(bytes)) return;
    engine::PersistentData& pd = GetWorld()->GetPersistentData();
    const std::string cacheName = std::string(kCacheFolder) + "/" + CacheFileName(m_strCurrentURL);
    engine::Log::Info(m_strCurrentURL);
    if (!fromCache) {
        // The folder may be absent, as SetPopupData deletes it whenever there are no notices.
        if (!pd.DirectoryExists(kCacheFolder)) pd.CreateDirectory(kCacheFolder);
        if (pd.WriteAtomic(cacheName, bytes))
            engine::Log::Info("save popupimage file : " + pd.FullPath(cacheName));
    }
    // The picture is shown from the file, not from the bytes in memory, so storing has to come
    // first.
    showPicture(pd.FullPath(cacheName));
}

bool QJUI_PopupNotice::IsPictureShown() const { return m_RawImage && m_RawImage->GetObject()->ActiveSelf(); }

void QJUI_PopupNotice::closePopup() {
    if (engine::RawImage* image = m_RawImage.Get()) {
        image->SetTexture(engine::PictureAsset{});
        image->GetObject()->SetActive(false);
    }
    GetObject()->SetActive(false);
    // The token must go before showNextPopup, which makes a new one for the next notice; resetting
    // it afterwards would cut off that notice's download.
    m_www.reset();
    showNextPopup();
}

void QJUI_PopupNotice::OnButtonClick(engine::Object* sender) {
    if (!sender) return;
    if (sender->Name() == "Button_Close") {
        closePopup();
    } else if (sender->Name() == "Button_NoMore") {
        // Recorded before closing, because closePopup moves m_lCurrentShowID on to the next
        // notice.
        if (QJGameConfig::Instance) QJGameConfig::Instance->AddPopupnoticeNoMoreToday(m_lCurrentShowID);
        closePopup();
    }
}
