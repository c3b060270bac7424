#include "network/QJNetwork_GameData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

QJNetwork_GameData* QJNetwork_GameData::Instance = nullptr;

namespace {

QJNetwork_GameData::cPlayerStateLink g_playerState;

// Seconds as an unsigned whole number, halves to even; a span that rounds below zero fails.
bool toWholeSeconds(ZBTimeSpan ts, uint64_t& ulOut) {
    const double d = static_cast<double>(ts.Ticks()) / static_cast<double>(ZBTimeSpan::TicksPerSecond);
    ulOut = 0;
    if (d < -0.5) return false;
    const double r = std::nearbyint(d);
    ulOut = r > 0.0 ? static_cast<uint64_t>(r) : 0;
    return true;
}

const char* const kOverflowText = "Value was either too large or too small for a UInt64.";

}  // namespace

void QJNetwork_GameData::SetPlayerStateLink(const cPlayerStateLink& link) { g_playerState = link; }

QJNetwork_GameData::~QJNetwork_GameData() {
    if (Instance == this) OnDestroy();
}

void QJNetwork_GameData::Awake() {
    Instance = this;
    m_dtSaveCount = ZBDateTime::Now();
    m_EquipData = std::make_unique<QJNetwork_GameDataEquip>();
}

void QJNetwork_GameData::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    QJNetwork_GameDataEquip::ClearInstance();
    m_EquipData.reset();
}

uint64_t QJNetwork_GameData::GetPetLevel(uint32_t uiPetID) const {
    for (const auto& [id, pet] : m_dictPetData) {
        if (id == uiPetID) return pet.level;
    }
    return 0;
}

uint64_t QJNetwork_GameData::GetPetPiece(uint32_t uiPetID) const {
    for (const auto& [id, pet] : m_dictPetData) {
        if (id == uiPetID) return pet.piece;
    }
    return 0;
}

bool QJNetwork_GameData::Set_ServerNow(const std::string& strNow) {
    engine::Log::Info("Set_ServerNow : " + strNow);
    std::string strText;
    for (char c : strNow) {
        if (c != 'Z') strText.push_back(c);
    }
    ZBDateTime dtNow;
    if (!ZBDateTime::TryParse(strText, dtNow)) {
        // A clock based on an unreadable time would stamp every day wrongly; keep the old one.
        engine::Log::Error("Set_ServerNow error : could not parse [" + strNow + "]");
        return false;
    }
    m_bHaveServerNow = true;
    m_dtServerNow = dtNow;
    const ZBDateTime dtLocal = ZBDateTime::Now();
    engine::Log::Info(m_dtServerNow.ToString() + "  " + dtLocal.ToString());
    m_tsServerClientTimeSpan = m_dtServerNow - dtLocal;
    engine::Log::Info(m_tsServerClientTimeSpan.ToString());
    m_dtServerTomorrow = m_dtServerNow.Date().AddDays(1);
    return true;
}

std::string QJNetwork_GameData::GetToday() const { return m_dtServerNow.ToString("yyyy/MM/dd"); }

uint64_t QJNetwork_GameData::GetInvaderLevelForPiratesBOP() const {
    const bool bLastWeek = g_playerState.HaveBlessOfPigItem_lastweek_InvaderLevel != nullptr &&
                           g_playerState.HaveBlessOfPigItem_lastweek_InvaderLevel();
    return bLastWeek ? std::max(m_ulInvaderLevel, m_ulInvaderLevel_LastWeek) : m_ulInvaderLevel;
}

void QJNetwork_GameData::SetPrevPlayTime() {
    ZBTimeSpan ts;
    if (g_playerState.TotalPlaytime != nullptr && g_playerState.TotalPlaytime(ts)) m_tsPrevPlayTime = ts;
}

void QJNetwork_GameData::stampSaveCount() {
    m_dtSaveCount = ZBDateTime::Now();
    SetPrevPlayTime();
}

void QJNetwork_GameData::SetServerSaveCount(uint64_t ulCount) {
    m_ulServerSaveCount = ulCount;
    stampSaveCount();
}

void QJNetwork_GameData::IncServerSaveCount() {
    ++m_ulServerSaveCount;
    stampSaveCount();
    if (g_playerState.ResetSaveGameFlags != nullptr) g_playerState.ResetSaveGameFlags(true);
}

void QJNetwork_GameData::IncServerSaveCount_timeslip() {
    ++m_ulServerSaveCount;
    stampSaveCount();
    if (g_playerState.ResetSaveGameFlags != nullptr) g_playerState.ResetSaveGameFlags(false);
}

uint64_t QJNetwork_GameData::GetPastSecondsFromLastSave() const {
    uint64_t ul = 0;
    if (!toWholeSeconds(ZBDateTime::Now() - m_dtSaveCount, ul))
        engine::Log::Error(std::string("GetPastSecondsFromLastSave error : ") + kOverflowText);
    return ul;
}

uint64_t QJNetwork_GameData::GetPastPlaySecondsFromLastSave() const {
    ZBTimeSpan tsTotal;
    // Without a player state there is no play time to count.
    if (g_playerState.TotalPlaytime == nullptr || !g_playerState.TotalPlaytime(tsTotal)) return 0;
    uint64_t ul = 0;
    if (!toWholeSeconds(tsTotal - m_tsPrevPlayTime, ul))
        engine::Log::Error(std::string("GetPastPlaySecondsFromLastSave error : ") + kOverflowText);
    return ul;
}
