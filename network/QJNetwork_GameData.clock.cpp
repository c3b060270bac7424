// The server clock, the day roll-over and the crystal stamina derived from the full time.
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"

namespace {

using R = QJNetwork_Reply;

bool parseServerTime(const std::string& strText, ZBDateTime& dtOut) {
    std::string str;
    str.reserve(strText.size());
    for (char c : strText) {
        if (c != 'Z') str.push_back(c);
    }
    return ZBDateTime::TryParse(str, dtOut);
}

uint32_t saturatedUInt32(double d) {
    if (!(d > 0.0)) return 0;  // also NaN
    if (d >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(d);
}

}  // namespace

bool QJNetwork_GameData::Set_ServerNow(const std::string& strNow) {
    if (R::DebugLogging()) engine::Log::Info("Set_ServerNow : " + strNow);
    ZBDateTime dtNow;
    if (!parseServerTime(strNow, dtNow)) {
        // A clock based on an unreadable time would stamp every day wrongly; keep the old one.
        engine::Log::Error("Set_ServerNow error : could not parse [" + strNow + "]");
        return false;
    }
    // A time past the midnight the clock still waits for means that day's roll-over is due: run it
    // before the next midnight moves on, or the daily resets of that day would be skipped.
    const bool bRollOverDue = m_bHaveServerNow && dtNow >= m_dtServerTomorrow;
    m_bHaveServerNow = true;
    m_dtServerNow = dtNow;
    const ZBDateTime dtLocal = ZBDateTime::Now();
    m_tsServerClientTimeSpan = m_dtServerNow - dtLocal;
    if (R::DebugLogging()) {
        engine::Log::Info(m_dtServerNow.ToString() + "  " + dtLocal.ToString());
        engine::Log::Info(m_tsServerClientTimeSpan.ToString());
    }
    if (bRollOverDue) runDayRollOver();
    m_dtServerTomorrow = m_dtServerNow.Date().AddDays(1);
    return true;
}

std::string QJNetwork_GameData::GetToday() const { return m_dtServerNow.ToString("yyyy/MM/dd"); }

int QJNetwork_GameData::AddDeleagetServerTimeChanged(BasicDelegate fn) {
    const int nID = m_nNextDelegateID++;
    m_delegateServerTimeChanged.emplace_back(nID, std::make_shared<BasicDelegate>(std::move(fn)));
    return nID;
}

void QJNetwork_GameData::RemoveDeleagetServerTimeChanged(int nID) {
    std::erase_if(m_delegateServerTimeChanged, [nID](const auto& entry) { return entry.first == nID; });
}

void QJNetwork_GameData::Update(float fDeltaTime) {
    if (!m_bHaveServerNow || !QJNetworkHooks::Get().HaveGameMain()) return;
    if (m_fUpdateTime > 0.0f) {
        m_fUpdateTime -= fDeltaTime;
        return;
    }
    // The overshoot of one frame carries into the next second; a long frame gives one tick, not a burst.
    m_fUpdateTime = m_fUpdateTime + 1.0f > 0.0f ? m_fUpdateTime + 1.0f : 1.0f;
    m_dtServerNow = ZBDateTime::Now() + m_tsServerClientTimeSpan;
    if (m_dtServerNow >= m_dtServerTomorrow) {
        // One day per tick: a clock several days behind catches up one second at a time.
        m_dtServerTomorrow = m_dtServerTomorrow.AddDays(1);
        runDayRollOver();
    }
    if (!m_delegateServerTimeChanged.empty()) {
        // A subscriber that unsubscribes meanwhile takes effect from the next tick.
        auto& subscribers = m_delegateServerTimeChanged_tick;
        subscribers.clear();
        for (const auto& entry : m_delegateServerTimeChanged)
            subscribers.push_back(entry.second);
        for (const auto& fn : subscribers)
            if (fn && *fn) (*fn)();
        subscribers.clear();
    }
    calcCrystal();
}

void QJNetwork_GameData::runDayRollOver() {
    if (!m_bCanAttendance) Set_attendanceDateTime(true);
    QJNetworkHooks::Get().PlayerState_OnServerDateChanged();
    onServerDateChanged_point();
    onServerDateChanged_paralleldevildom();
    checkCurrentIsInEvent();
}

// ---- Crystals ------------------------------------------------------------------------------------

void QJNetwork_GameData::SetCrystal(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    R::DebugDump(dict);
    const std::string strNow = R::GetString(dict, "now");
    if (!strNow.empty()) Set_ServerNow(strNow);
    setCrystalValues(R::GetString(dict, "crystalfullDateTime"),
                     R::GetUInt32Saturated(dict, "crystalmax", m_uiCrystalMax),
                     R::GetInt64(dict, "crystalstepseconds", m_uiCrystalStepSeconds));
}

void QJNetwork_GameData::Set_crystal(const Dict& fullTime, const Dict& max, const Dict& stepSeconds) {
    int64_t lMax = 0;
    int64_t lStep = 0;
    if (!fullTime.is_string() || !R::AsInt64(max, lMax) || !R::AsInt64(stepSeconds, lStep)) {
        R::LogErrorOnce("crystal", "Set_crystal error : the crystal data is not a text and two integers");
        return;
    }
    const uint32_t uiMax =
        lMax < 0 ? 0 : (lMax > int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(lMax));
    setCrystalValues(fullTime.get<std::string>(), uiMax, lStep);
}

void QJNetwork_GameData::setCrystalValues(const std::string& strFullTime, uint32_t uiMax, int64_t lStep) {
    ZBDateTime dtFull;
    if (!parseServerTime(strFullTime, dtFull)) {
        R::LogErrorOnce("crystalfullDateTime", "Set_crystal error : could not parse [" + strFullTime + "]");
        return;
    }
    m_dtCrystalFull = dtFull;
    m_uiCrystalMax = uiMax;
    // A step of 0 or less counts nothing (calcCrystal says so once).
    m_uiCrystalStepSeconds = lStep <= 0 ? 0 : static_cast<uint32_t>(lStep);
    m_bHaveCrystal = true;
    calcCrystal();
}

float QJNetwork_GameData::GetCrystalRemainRatio() const {
    if (m_uiCrystalStepSeconds == 0) return 0.0f;
    return static_cast<float>(m_uiCrystalRemainSeconds) / static_cast<float>(m_uiCrystalStepSeconds);
}

void QJNetwork_GameData::calcCrystal() {
    if (!m_bHaveCrystal) return;
    if (m_dtCrystalFull <= m_dtServerNow) {
        m_uiCrystal = m_uiCrystalMax;
        m_uiCrystalRemainSeconds = 0;
    } else if (m_uiCrystalStepSeconds == 0) {
        // No step to count by: nothing is counted rather than a division by zero.
        R::LogErrorOnce("crystalstepseconds", "calcCrystal error : the crystal step is 0");
        m_uiCrystal = 0;
        m_uiCrystalRemainSeconds = 0;
    } else {
        const double dStep = static_cast<double>(m_uiCrystalStepSeconds);
        const double dRemaining = (m_dtCrystalFull - m_dtServerNow).TotalSeconds();
        // The product in 64 bits: a large step times a large maximum does not wrap.
        const double dTotal =
            static_cast<double>(static_cast<uint64_t>(m_uiCrystalStepSeconds) * m_uiCrystalMax);
        double dElapsed = dTotal - dRemaining;
        if (dElapsed < 0.0) dElapsed = 0.0;
        m_uiCrystal = saturatedUInt32(std::floor(dElapsed / dStep));
        m_uiCrystalRemainSeconds = m_uiCrystalStepSeconds - saturatedUInt32(std::fmod(dElapsed, dStep));
    }
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    switch (hooks.GameMode()) {
        case eGameMode::Battle:
            hooks.Castle_Crystal_SetValues();
            break;
        case eGameMode::ParallelVuzezuzo:
            hooks.Parallel_SetCrystalValues();
            break;
        default:
            break;
    }
}
