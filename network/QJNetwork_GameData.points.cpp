// Travel points (the server's counts, the pig-click rule, the day roll-over's resets) and the
// server events with their dated windows.
#include <charconv>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "framework/ZBString.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"

namespace {

using R = QJNetwork_Reply;

// A function-local static is built on first use, so the sender can be set at any point of
// start-up. It is shared by all instances and stays empty until SetEarnPointSender is called.
QJNetwork_GameData::EarnPointSender& earnPointSender() {
    static QJNetwork_GameData::EarnPointSender fn;
    return fn;
}

bool parseInt(std::string_view text, int& nOut) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), nOut);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "y-m-d" at 00:00.
bool parseDate(std::string_view text, ZBDateTime& dtOut) {
    // Leading zeros are accepted, so "2024-03-05" and "2024-3-5" name the same day. The number of
    // parts is tested first because the indexing after it relies on it.
    const std::vector<std::string_view> parts = ZBString::SplitView(text, '-');
    int y = 0, m = 0, d = 0;
    if (parts.size() != 3 || !parseInt(parts[0], y) || !parseInt(parts[1], m) || !parseInt(parts[2], d))
        return false;
    return ZBDateTime::TryCreate(y, m, d, 0, 0, 0, ZBDateTime::eKind::Unspecified, dtOut);
}

// std::from_chars ignores the locale, so the decimal separator is a point on every device.
bool parseFloat(std::string_view text, float& fOut) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), fOut);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// m_ulPointToday_max is left alone on purpose of its role as a fallback: a later reply without
// "pointmax" keeps the last known maximum.
void QJNetwork_GameData::ClearPointData() {
    m_bHaveNickname = false;
    m_strNickname.clear();
    m_ulPoint = 0;
    m_ulPointToday = 0;
    for (uint64_t& ul : m_aPointToday_n)
        ul = 0;
    m_ulPointWeekly = 0;
    m_ulPointMonthly = 0;
}

// A missing key keeps the member's current value. After ClearPointData that is 0, while in
// EarnPoint it is the count from before the reply.
void QJNetwork_GameData::applyPointCounts(const Dict& dict) {
    m_ulPoint = R::GetUInt64(dict, "point", m_ulPoint);
    m_ulPointToday = R::GetUInt64(dict, "pointtoday", m_ulPointToday);
    m_aPointToday_n[0] = R::GetUInt64(dict, "pointtoday_1", m_aPointToday_n[0]);
    m_aPointToday_n[1] = R::GetUInt64(dict, "pointtoday_2", m_aPointToday_n[1]);
    m_aPointToday_n[2] = R::GetUInt64(dict, "pointtoday_3", m_aPointToday_n[2]);
    m_aPointToday_n[3] = R::GetUInt64(dict, "pointtoday_4", m_aPointToday_n[3]);
    m_ulPointWeekly = R::GetUInt64(dict, "pointweekly", m_ulPointWeekly);
    m_ulPointMonthly = R::GetUInt64(dict, "pointmonthly", m_ulPointMonthly);
    m_ulPointToday_max = R::GetUInt64(dict, "pointmax", m_ulPointToday_max);
}

void QJNetwork_GameData::SetPointData(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    R::DebugDump(dict);
    // Cleared here, once the reply was read as successful: a failed request keeps the counts.
    ClearPointData();
    // The presence of the object sets this flag, not the nickname's text.
    m_bHaveNickname = true;
    m_strNickname = R::GetString(dict, "nickname");
    applyPointCounts(dict);
}

// Unlike SetPointData, this takes only the nickname and the daily maximum from the reply. The
// counts stay at the 0 that ClearPointData gave them.
void QJNetwork_GameData::SetNewPointData(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    R::DebugDump(dict);
    ClearPointData();
    m_bHaveNickname = true;
    m_strNickname = R::GetString(dict, "nickname");
    m_ulPointToday_max = R::GetUInt64(dict, "pointmax", m_ulPointToday_max);
    QJNetworkHooks::Get().TravelPoint_SetRireruravTravelPoint();
}

void QJNetwork_GameData::EarnPoint(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    R::DebugDump(dict);
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    // The nickname is optional in this reply. Without it the stored one stays and its hook is not
    // called.
    if (R::Has(dict, "nickname")) {
        m_strNickname = R::GetString(dict, "nickname", m_strNickname);
        hooks.TravelPoint_SetNinkname();
    }
    // The counts must be updated before the hooks below run, so that anything they read back is
    // already the new state.
    applyPointCounts(dict);
    const uint64_t ulAdded = R::Has(dict, "pointtoday_added") ? R::GetUInt64(dict, "pointtoday_added") : 0;
    // With the battle UI present, a gain is passed on as an amount and a gain of 0 only refreshes
    // the total. Without it, the amount is handed to BattleMain_KeepStartNotifyAddPoint instead.
    if (hooks.HaveBattleCommonUI()) {
        if (ulAdded != 0)
            hooks.TravelPoint_AddRireruravTravelPoint(ulAdded);
        else
            hooks.TravelPoint_SetRireruravTravelPoint();
    } else {
        hooks.BattleMain_KeepStartNotifyAddPoint(ulAdded);
    }
    hooks.PointView_OnPointChanged();
    ClearEventData();
}

// The index is 1-based like the reply keys "pointtoday_1" to "pointtoday_4": i = 1 reads element
// 0. Anything outside 1 to 4 gives 0.
uint64_t QJNetwork_GameData::rireruravTravelPointToday_n(int i) const {
    return i >= 1 && i <= 4 ? m_aPointToday_n[i - 1] : 0;
}

// The return value says whether a request went out, while done reports the outcome. When there is
// nothing to send, because the type is another one or today's count has reached the maximum, done
// gets true and the method still returns false.
bool QJNetwork_GameData::AddSendPacket_earnpoint(const CompleteDelegate& done,
                                                 const std::string& strPointType) {
    if (strPointType == "pigclick" && m_ulPointToday < GetRireruravTravelPointToday_max()) {
        // A sender that returns true takes over calling done. One that returns false must not have
        // called it, since done(false) follows here.
        if (earnPointSender() && earnPointSender()(done, strPointType)) return true;
        // No client to send it: the caller still hears back once.
        if (done) done(false);
        return false;
    }
    if (done) done(true);
    return false;
}

void QJNetwork_GameData::SetEarnPointSender(EarnPointSender fn) { earnPointSender() = std::move(fn); }

// An event replaces the daily maximum only while its window is open and its entry held a readable
// "pt" value. With a normal maximum of 2000 and "pt:3000", the limit is 3000 until the event ends.
uint64_t QJNetwork_GameData::GetRireruravTravelPointToday_max() const {
    return m_bIsInEventNow && m_bEventHave_pt ? m_ulEvent_pt : m_ulPointToday_max;
}

void QJNetwork_GameData::onServerDateChanged_point() {
    m_ulPointToday = 0;
    for (uint64_t& ul : m_aPointToday_n)
        ul = 0;
    // Both tests read the server clock, so m_dtServerNow must already hold the new date when this
    // method is called.
    if (m_dtServerNow.DayOfWeek() == 1) m_ulPointWeekly = 0;
    if (m_dtServerNow.Day() == 1) m_ulPointMonthly = 0;
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    hooks.TravelPoint_SetRireruravTravelPoint();
    hooks.PointView_OnPointChanged();
}

// ---- Events --------------------------------------------------------------------------------------

void QJNetwork_GameData::ClearEventData() {
    m_listEventData.clear();
    m_bIsInEventNow = false;
    m_ulEvent_pt = 2000;
    m_fEvent_il = m_fEvent_pn = m_fEvent_dp = 1.0f;
    m_bEventHave_pt = m_bEventHave_il = m_bEventHave_pn = m_bEventHave_dp = false;
    // The list is empty now, so this finds no event. Its effect is to call the event hook, which
    // tells listeners that the state was reset.
    checkCurrentIsInEvent();
}

void QJNetwork_GameData::SetEventList(const Dict* value) {
    (void)value;
    ClearEventData();
}

// Replaces the whole list and evaluates it against the server time at once, so the event state
// never lags behind the entries.
void QJNetwork_GameData::SetEventEntries(std::vector<std::string> list) {
    m_listEventData = std::move(list);
    checkCurrentIsInEvent();
}

void QJNetwork_GameData::checkCurrentIsInEvent() {
    // Only this flag is dropped when no window matches. The m_bEventHave_ flags may still describe
    // an earlier event, so readers must test m_bIsInEventNow as well.
    m_bIsInEventNow = false;
    for (const std::string& strEntry : m_listEventData) {
        // An entry looks like "2024-3-1~2024-3-7_pt:3000_il:1.5": the dates first, then key:value
        // fields. The pieces are views into strEntry, so the list must not change while they are
        // in use.
        const std::vector<std::string_view> fields = ZBString::SplitView(strEntry, '_');
        if (fields.empty()) continue;
        const std::vector<std::string_view> dates = ZBString::SplitView(fields[0], '~');
        ZBDateTime dtStart, dtLast;
        // A single date stands for a one-day event, as it is used for both start and end. A
        // malformed entry is logged and skipped, and the later ones are still tried.
        if (dates.empty() || dates.size() > 2 || !parseDate(dates[0], dtStart) ||
            !parseDate(dates.size() == 2 ? dates[1] : dates[0], dtLast)) {
            R::LogErrorOnce(strEntry, "checkCurrentIsInEvent error : bad event entry - " + strEntry);
            continue;
        }
        // The last day counts in full: "~2024-3-7" runs until just before 2024-3-8 00:00, hence
        // the strict comparison with dtEnd.
        const ZBDateTime dtEnd = dtLast.AddDays(1);
        if (!(dtStart <= m_dtServerNow && m_dtServerNow < dtEnd)) continue;
        m_bIsInEventNow = true;
        // Values are set back before the fields are read, so nothing from a previous event
        // survives when this entry leaves a key out.
        m_ulEvent_pt = m_ulPointToday_max;
        m_fEvent_il = m_fEvent_pn = m_fEvent_dp = 1.0f;
        m_bEventHave_pt = m_bEventHave_il = m_bEventHave_pn = m_bEventHave_dp = false;
        for (size_t i = 1; i < fields.size(); ++i) {
            const size_t colon = fields[i].find(':');
            if (colon == std::string_view::npos) continue;
            const std::string_view key = fields[i].substr(0, colon);
            const std::string_view value = fields[i].substr(colon + 1);
            if (key == "pt") {
                uint64_t ul = 0;
                auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), ul);
                // Trailing characters reject the number: "pt:3000x" leaves the flag false and the
                // normal maximum in force.
                if (ec == std::errc() && ptr == value.data() + value.size()) {
                    m_bEventHave_pt = true;
                    m_ulEvent_pt = ul;
                }
            } else if (key == "il" || key == "pn" || key == "dp") {
                float f = 1.0f;
                if (!parseFloat(value, f)) continue;
                if (key == "il") {
                    m_bEventHave_il = true;
                    m_fEvent_il = f;
                } else if (key == "pn") {
                    m_bEventHave_pn = true;
                    m_fEvent_pn = f;
                } else {
                    m_bEventHave_dp = true;
                    m_fEvent_dp = f;
                }
            }
        }
        // The first entry whose window contains the current time wins. Overlapping events are not
        // combined, so the order of the list matters.
        break;
    }
    // Called on every evaluation, whether or not the state changed.
    QJNetworkHooks::Get().Event_CheckCurrentIsInEvent();
}

void QJNetwork_GameData::ApplyPointDataReply(bool bSuccess, const Dict* reply) {
    // A reply that was not read says nothing about the player: clearing now would make a failed
    // request look like a player without a nickname.
    if (!bSuccess || reply == nullptr || !reply->is_object()) return;
    // A reply that was read but has a false or absent "result" leaves the player without nickname
    // and counts. This clear covers that case, since SetPointData is then not reached.
    ClearPointData();
    if (R::Has(*reply, "result") && R::GetBool(*reply, "result"))
        SetPointData(R::FindDict(*reply, "pointData"));
}

void QJNetwork_GameData::ApplyNewPointDataReply(bool bSuccess, const Dict* reply) {
    if (!bSuccess || reply == nullptr || !reply->is_object()) return;
    ClearPointData();
    // The fallback -1 keeps an "errno" that cannot be read as a number from passing as the success
    // value 0.
    if (R::Has(*reply, "errno") && R::GetInt64(*reply, "errno", -1) == 0)
        SetNewPointData(R::FindDict(*reply, "pointData"));
}
