/*
 * Reads the settings when the singleton is initialised, keeps them in memory and writes them back
 * as XML, enciphered behind an eight-byte header. Start-up takes the table default for ShowLines,
 * lays the file's values over it, rewrites the file if loading marked a change, then pushes the
 * result to the sound manager and the screen. Setters change a field and raise m_bChanged;
 * SaveConfig does nothing without that mark and lowers it after a good write. The toggles stop at
 * the mark, so their values reach the disk with the next SaveConfig, while login type, intro and
 * notice changes save at once.
 */
#include "app/QJGameConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJSoundManager.h"
#include "battle/QJBattleCommonUI.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "network/QJNetwork_Crypto.h"
#include "tables/QJGameOnOff.h"

QJGameConfig* QJGameConfig::Instance = nullptr;

namespace {
// The object GetOrCreate made itself, held apart from Instance so that DestroyInstance deletes
// only what was allocated here.
QJGameConfig* g_owned = nullptr;

// Null while no world is current; loading and saving then quietly do nothing and the settings live
// in memory only.
engine::PersistentData* persistent() {
    engine::World* world = engine::World::Current();
    return world ? &world->GetPersistentData() : nullptr;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// "True" / "False" in any case; anything else leaves the value alone.
bool parseBool(std::string_view text, bool& out) {
    // The comma expression assigns out first and then returns true, so the result tells whether
    // the text was understood, not which value it held.
    if (equalsNoCase(text, "true")) return out = true, true;
    if (equalsNoCase(text, "false")) return out = false, true;
    return false;
}

// Accepts a number only if it fills the whole text: "12" passes, while "12a", " 12" and an empty
// text fail. A minus sign is allowed, a plus sign is not.
bool parseInt64(std::string_view text, int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

// Keeps empty parts: "7_12" gives "7" and "12", "7_" gives "7" and an empty part, and an empty
// text gives one empty part. The parts are views into the text, so they must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

const char* boolText(bool b) { return b ? "True" : "False"; }
}  // namespace

QJGameConfig& QJGameConfig::GetOrCreate() {
    // InitializeGameConfig sets Instance as its first act, which is what makes the dereference
    // below valid after a fresh creation.
    if (!Instance) {
        g_owned = new QJGameConfig();
        g_owned->InitializeGameConfig();
    }
    return *Instance;
}

void QJGameConfig::DestroyInstance() {
    // An Instance that was not created by GetOrCreate is left in place.
    if (Instance == g_owned) Instance = nullptr;
    delete g_owned;
    g_owned = nullptr;
}

// These names are both written to the file and matched on loading, so changing one makes existing
// files fail to match and fall back to None.
const char* QJGameConfig::LoginTypeName(eLoginType type) {
    switch (type) {
        case eLoginType::GooglePlayGame:
            return "GooglePlayGame";
        case eLoginType::AppleGameCenter:
            return "AppleGameCenter";
        case eLoginType::FaceBook:
            return "FaceBook";
        case eLoginType::Guest:
            return "Guest";
        default:
            return "None";
    }
}

void QJGameConfig::InitializeGameConfig() {
    Instance = this;
    // Must come before loadConfig: a file without a readable ShowLines attribute leaves this
    // default standing.
    m_bShowLines = QJGameOnOff::Instance().DefaultShowLines();
    QJNetwork_Crypto::GetOrCreate();
    loadConfig();
    // Loading raises the mark when there was no usable file or the login type had to be filled in,
    // so the file is brought up to date straight away.
    if (m_bChanged) SaveConfig();
    m_bChanged = false;
    QJSoundManager::Instance().ChangeBgmConfig();
    SetTargetFrameRate();
}

void QJGameConfig::loadConfig() {
    engine::PersistentData* pd = persistent();
    // Without storage the defaults stay and no change is marked.
    if (!pd) return;
    if (!pd->Exists(kFileName)) {
        loadConfig_old();
        return;
    }
    std::string bytes;
    // Eight bytes of header and at least eight of body are required. A shorter or unreadable file
    // counts as absent: the defaults stay and are marked to be written over it.
    if (!pd->Read(kFileName, bytes) || bytes.size() < 16) {
        m_bChanged = true;
        return;
    }
    // A foreign header, like a failed deciphering below, keeps the defaults without raising the
    // mark, so start-up itself does not overwrite the file; the next saved change does.
    if (bytes.compare(0, 8, std::string_view(kHeader, 8)) != 0) {
        engine::Log::Error("loadConfig Error : Header check error");
        return;
    }
    QJNetwork_Crypto::Bytes body(bytes.begin() + 8, bytes.end());
    auto plain = QJNetwork_Crypto::GetOrCreate().DecodeCfgString(body);
    engine::Log::Info("Load config data : " + pd->FullPath(kFileName));
    if (!plain) {
        engine::Log::Error("loadConfigData Exception Error : the settings could not be deciphered");
        return;
    }
    loadConfigData(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

void QJGameConfig::loadConfig_old() {
    engine::PersistentData* pd = persistent();
    std::string bytes;
    if (pd && pd->Exists(kOldFileName) && pd->Read(kOldFileName, bytes) && !bytes.empty()) {
        engine::Log::Info("Load config data : " + pd->FullPath(kOldFileName));
        loadConfigData(bytes);
        // SaveConfig returns early without the mark, so it has to be raised before the takeover
        // can be written.
        m_bChanged = true;
        SaveConfig();
        // The old file goes only once its replacement is on disk.
        if (pd->Exists(kFileName)) pd->Delete(kOldFileName);
        return;
    }
    // With no old file either, this is a first run: the caller sees the mark and writes a file of
    // defaults.
    m_bChanged = true;
}

// Applies the values in order: login type, flags, then notices. An early return in the notice part
// therefore keeps the login type and flags already read.
void QJGameConfig::loadConfigData(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        engine::Log::Error(std::string("loadConfigData Exception Error : ") + result.description());
        return;
    }
    pugi::xml_node config = doc.child("QiljaxConfigFile").child("Config");
    if (!config) return;

    pugi::xml_attribute login = config.attribute("LoginType");
    if (login) {
        const std::string_view name = login.value();
        eLoginType type = eLoginType::None;
        bool known = false;
        // Tries each type value through LoginTypeName, so a stored "None" counts as known. A name
        // that matches nothing becomes None and is marked, so the next save replaces it.
        for (int i = 0; i <= 4; ++i) {
            if (equalsNoCase(name, LoginTypeName(static_cast<eLoginType>(i)))) {
                type = static_cast<eLoginType>(i);
                known = true;
            }
        }
        m_LoginType = type;
        if (!known) m_bChanged = true;
    } else {
        // Files from before the account choice existed signed in with the game service.
        m_LoginType = eLoginType::GooglePlayGame;
        m_bChanged = true;
    }

    const std::pair<const char*, bool*> flags[] = {
        {"SoundBGM", &m_bSoundBGM},           {"SoundFX", &m_bSoundFX},
        {"SoundBattleFX", &m_bSoundBattleFX}, {"EffectHigh", &m_bEffectHigh},
        {"EnergySave", &m_bEnergySave},       {"ScreenSaveMode", &m_bScreenSave},
        {"ShowLines", &m_bShowLines},         {"ShowParallelPartyUI", &m_bShowParallelPartyUI},
        {"IntroPlayed", &m_bIntroPlayed}};
    for (const auto& [name, field] : flags) {
        pugi::xml_attribute a = config.attribute(name);
        // A missing attribute or a text other than true or false leaves the field at its default,
        // so older files load without special handling.
        if (a) parseBool(a.value(), *field);
    }

    pugi::xml_attribute date = config.attribute("PopupnoticeTodayDate");
    pugi::xml_attribute ids = config.attribute("PopupnoticeTodayIDs");
    // The date and the ids only make sense together; if either is missing, both are ignored.
    if (date && ids) {
        auto parts = split(date.value(), '-');
        int64_t y = 0, m = 0, d = 0;
        ZBDateTime stored;
        if (parts.size() != 3 || !parseInt64(parts[0], y) || !parseInt64(parts[1], m) ||
            !parseInt64(parts[2], d) ||
            !ZBDateTime::TryCreate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), 0, 0, 0,
                                   ZBDateTime::eKind::Local, stored)) {
            engine::Log::Error(std::string("loadConfigData Exception Error : bad date ") + date.value());
            return;
        }
        // The date is set before the ids are parsed, so with "7_x_12" the list keeps 7 and loading
        // stops at "x".
        m_dtPopupnoticeNoMoreToday = stored;
        m_listPopupnoticeNoMoreToday.clear();
        for (std::string_view part : split(ids.value(), '_')) {
            int64_t id = 0;
            if (!parseInt64(part, id)) {
                engine::Log::Error("loadConfigData Exception Error : bad notice id " + std::string(part));
                return;
            }
            m_listPopupnoticeNoMoreToday.push_back(id);
        }
    }
    engine::Log::Info("Load config data completed");
}

std::string QJGameConfig::BuildXml() const {
    pugi::xml_document doc;
    pugi::xml_node config = doc.append_child("QiljaxConfigFile").append_child("Config");
    config.append_attribute("LoginType") = LoginTypeName(m_LoginType);
    config.append_attribute("SoundBGM") = boolText(m_bSoundBGM);
    config.append_attribute("SoundFX") = boolText(m_bSoundFX);
    config.append_attribute("SoundBattleFX") = boolText(m_bSoundBattleFX);
    config.append_attribute("EffectHigh") = boolText(m_bEffectHigh);
    config.append_attribute("EnergySave") = boolText(m_bEnergySave);
    config.append_attribute("ScreenSaveMode") = boolText(m_bScreenSave);
    config.append_attribute("ShowLines") = boolText(m_bShowLines);
    config.append_attribute("ShowParallelPartyUI") = boolText(m_bShowParallelPartyUI);
    config.append_attribute("IntroPlayed") = boolText(m_bIntroPlayed);
    // Notices of an earlier day are left out, so they drop from the file with the next save even
    // if nobody asked about a notice since.
    if (isToday(m_dtPopupnoticeNoMoreToday) && !m_listPopupnoticeNoMoreToday.empty()) {
        config.append_attribute("PopupnoticeTodayDate") =
            m_dtPopupnoticeNoMoreToday.ToString("yyyy-MM-dd").c_str();
        // The ids are joined with the separator loadConfigData splits on: 7 and 12 become "7_12".
        std::string ids;
        for (int64_t id : m_listPopupnoticeNoMoreToday) {
            if (!ids.empty()) ids += '_';
            ids += std::to_string(id);
        }
        config.append_attribute("PopupnoticeTodayIDs") = ids.c_str();
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

void QJGameConfig::SaveConfig() {
    if (!m_bChanged) return;
    engine::PersistentData* pd = persistent();
    if (!pd) return;
    auto body = QJNetwork_Crypto::GetOrCreate().EncodeCfgString(BuildXml());
    if (!body) return;  // the cipher logged it; the mark stays so a later save tries again
    // The length is given because the header ends in a zero byte, which a plain C string copy
    // would drop, and loadConfig compares all eight bytes.
    std::string bytes(kHeader, 8);
    bytes.append(reinterpret_cast<const char*>(body->data()), body->size());
    if (!pd->WriteAtomic(kFileName, bytes)) {
        engine::Log::Error("save config data failed : " + pd->FullPath(kFileName));
        return;
    }
    engine::Log::Info("save config data : " + pd->FullPath(kFileName));
    // Reached only after a successful write; a failed one keeps the mark, so the next SaveConfig
    // call tries again.
    m_bChanged = false;
}

// The test for QJGameMain binds before the choice: 30 needs both a running game main and energy
// saving, otherwise the answer is 60.
int QJGameConfig::TargetFrameRate() const { return QJGameMain::Instance && m_bEnergySave ? 30 : 60; }

void QJGameConfig::SetTargetFrameRate() { engine::Screen::SetTargetFrameRate(TargetFrameRate()); }

void QJGameConfig::ChangeLoginType(eLoginType type) {
    m_LoginType = type;
    m_bChanged = true;
    SaveConfig();
}

bool QJGameConfig::IsLoginTypeGameCenter() const {
    return m_LoginType == eLoginType::GooglePlayGame || m_LoginType == eLoginType::AppleGameCenter;
}

void QJGameConfig::ToggleSoundBGM() {
    m_bSoundBGM = !m_bSoundBGM;
    m_bChanged = true;
    // Background music may be playing already, so the sound manager is told at once; the effect
    // toggles below only change their flag.
    QJSoundManager::Instance().ChangeBgmConfig();
}
void QJGameConfig::ToggleSoundFX() { m_bSoundFX = !m_bSoundFX, m_bChanged = true; }
void QJGameConfig::ToggleSoundBattleFX() { m_bSoundBattleFX = !m_bSoundBattleFX, m_bChanged = true; }
void QJGameConfig::ToggleEffectHigh() { m_bEffectHigh = !m_bEffectHigh, m_bChanged = true; }
void QJGameConfig::ToggleShowLines() { m_bShowLines = !m_bShowLines, m_bChanged = true; }
void QJGameConfig::ToggleShowParallelPartyUI() {
    m_bShowParallelPartyUI = !m_bShowParallelPartyUI, m_bChanged = true;
}

void QJGameConfig::ToggleEnergySave() {
    m_bEnergySave = !m_bEnergySave;
    m_bChanged = true;
    // Applied immediately, going from 60 to 30 or back, and the battle display is told if there is
    // one.
    SetTargetFrameRate();
    if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance) hud->SetEnergySaveModeShow();
}

void QJGameConfig::ToggleScreenSave() {
    m_bScreenSave = !m_bScreenSave;
    m_bChanged = true;
    if (QJCommonUI* ui = QJCommonUI::Instance) ui->ResetScreenSaveTime();
}

void QJGameConfig::SetIntroPlayed() {
    m_bIntroPlayed = true;
    m_bChanged = true;
    SaveConfig();
}

bool QJGameConfig::isToday(const ZBDateTime& date) const {
    // Compares calendar days, not a span of 24 hours: a notice hidden shortly before midnight may
    // show again shortly after it. An unset date is never today.
    return !date.IsMinValue() && date.Date() == ZBDateTime::Now().Date();
}

// Not a pure query: the first call on a later day forgets the stale list and saves, so that day's
// notices all start visible again.
bool QJGameConfig::CanShowPopupnotice(int64_t lID) {
    if (m_listPopupnoticeNoMoreToday.empty()) return true;
    if (isToday(m_dtPopupnoticeNoMoreToday)) {
        return std::find(m_listPopupnoticeNoMoreToday.begin(), m_listPopupnoticeNoMoreToday.end(), lID) ==
               m_listPopupnoticeNoMoreToday.end();
    }
    m_listPopupnoticeNoMoreToday.clear();
    m_dtPopupnoticeNoMoreToday = ZBDateTime();
    m_bChanged = true;
    SaveConfig();
    return true;
}

void QJGameConfig::AddPopupnoticeNoMoreToday(int64_t lID) {
    // Must run before the date is renewed below, or ids hidden on an earlier day would count as
    // hidden today.
    if (!isToday(m_dtPopupnoticeNoMoreToday)) m_listPopupnoticeNoMoreToday.clear();
    m_listPopupnoticeNoMoreToday.push_back(lID);
    m_dtPopupnoticeNoMoreToday = ZBDateTime::Now();
    m_bChanged = true;
    SaveConfig();
}

void QJGameConfig::ClearPopupnoticeNoMoreToday() {
    // Nothing is hidden, so the write to disk is spared.
    if (m_listPopupnoticeNoMoreToday.empty()) return;
    m_dtPopupnoticeNoMoreToday = ZBDateTime();
    m_listPopupnoticeNoMoreToday.clear();
    m_bChanged = true;
    SaveConfig();
}
