/*
 * Keeps the player's server-side state in memory: login details, currencies, attendance, advert
 * timers, equipment and save counters. Replies arrive as parsed JSON, are read through the checked
 * QJNetwork_Reply getters into member fields, and the matching hook is then called so the
 * interface can refresh. Awake must run first, as it publishes Instance and creates the equipment
 * data that SetEquipData fills; OnDestroy undoes both. The clock and crystal methods called from
 * SetGameData belong to the same class and work on the same fields.
 */
#include "network/QJNetwork_GameData.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

// Set by Awake and cleared by OnDestroy, so it is null outside that span.
QJNetwork_GameData* QJNetwork_GameData::Instance = nullptr;

namespace {

using R = QJNetwork_Reply;

// Seconds as an unsigned whole number, halves to even; a span that rounds below zero fails.
bool toWholeSeconds(ZBTimeSpan ts, uint64_t& ulOut) {
    const double d = static_cast<double>(ts.Ticks()) / static_cast<double>(ZBTimeSpan::TicksPerSecond);
    // Zeroed before the range check, so a caller that only logs the failure still returns 0.
    ulOut = 0;
    if (d < -0.5) return false;
    // With the default rounding mode, 2.5 s gives 2 and 3.5 s gives 4. A span of -0.4 s gives 0,
    // while -0.6 s has already failed above.
    const double r = std::nearbyint(d);
    ulOut = r > 0.0 ? static_cast<uint64_t>(r) : 0;
    return true;
}

// Logged by both elapsed-time getters when toWholeSeconds refuses a negative span.
const char* const kOverflowText = "Value was either too large or too small for a UInt64.";

void debugLog(const std::string& str) {
    if (R::DebugLogging()) engine::Log::Info(str);
}

// A new list of the low 32 bits of every integer of the reply's list.
std::vector<uint32_t> idList(const R::Dict& list, const char* szKey) {
    std::vector<uint32_t> out;
    out.reserve(list.size());
    // Entries that are not integers are logged and left out, so the result can be shorter than the
    // reply's list; order and duplicates are kept.
    for (const R::Dict& v : list) {
        uint32_t ui = 0;
        if (R::AsUInt32(v, ui))
            out.push_back(ui);
        else
            R::LogErrorOnce(
                szKey, std::string("QJNetwork_GameData error : [") + szKey + "] holds a " + v.type_name());
    }
    return out;
}

}  // namespace

QJNetwork_GameData::QJNetwork_GameData() = default;

// An object that is no longer the Instance must not run OnDestroy, because that also clears the
// equipment data's shared instance, which a newer object may be using.
QJNetwork_GameData::~QJNetwork_GameData() {
    if (Instance == this) OnDestroy();
}

void QJNetwork_GameData::Awake() {
    Instance = this;
    // One reading serves all three stamps. Until the first save is recorded, the seconds since the
    // last save therefore count from here.
    const ZBDateTime dtNow = ZBDateTime::Now();
    m_dtAds1 = dtNow;
    m_dtAds2 = dtNow;
    m_dtSaveCount = dtNow;
    // The table's text is the starting value; a login reply with a "help" field can replace it.
    if (const QJDataTableManager* tables = QJDataTableManager::Instance())
        m_strHelpAddress = tables->GetText("HELP_ADDRESS");
    m_EquipData = std::make_unique<QJNetwork_GameDataEquip>();
}

void QJNetwork_GameData::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    QJNetwork_GameDataEquip::ClearInstance();
    m_EquipData.reset();
}

// ---- Login ---------------------------------------------------------------------------------------

void QJNetwork_GameData::SetLoginData(const Dict& reply) {
    if (!reply.is_object()) return;
    // The dump masks the session and the key.
    R::DebugDump(reply);
    m_strSession = R::GetString(reply, "session");
    if (R::Has(reply, "secretKey")) {
        const std::string strKey = R::GetString(reply, "secretKey");
        // An empty key is not passed on, so the save-file key already set stays in force.
        if (!strKey.empty()) QJNetwork_Crypto::GetOrCreate().SetSecretKey(strKey);
    }
    // A reply without "ua_id" resets the id to 0, and the three flags below likewise fall to
    // false, so nothing carries over from an earlier login. The help address is different: it
    // stays when its field is absent.
    m_ulUaid = R::Has(reply, "ua_id") ? R::GetUInt64(reply, "ua_id") : 0;
    if (R::Has(reply, "ads")) QJNetworkHooks::Get().Ads_SetServerAdsEnabled(reply["ads"]);
    m_bConnected_GameCenter = R::Has(reply, "androidID") && R::GetBool(reply, "androidID");
    m_bConnected_FaceBook = R::Has(reply, "facebookID") && R::GetBool(reply, "facebookID");
    m_bCanShowCoupon = R::Has(reply, "showcoupon") && R::GetBool(reply, "showcoupon");
    if (R::Has(reply, "help")) m_strHelpAddress = R::GetString(reply, "help", m_strHelpAddress);
    if (R::Has(reply, "guestID")) {
        const std::string strGuest = R::GetString(reply, "guestID");
        engine::World* world = engine::World::Current();
        // An empty guest id is refused, so it cannot overwrite the one already in the preferences.
        if (world == nullptr || strGuest.empty()) {
            engine::Log::Error("SetLoginData error : the guest id could not be stored");
        } else {
            world->GetPreferences().SetString("guestID", strGuest);
            if (!world->GetPreferences().Save())
                engine::Log::Error("SetLoginData error : the preferences were not saved");
        }
    }
}

// Adopts the first identifier it is given and reports whether a later one differs. On a difference
// the old one is kept: after "A", a call with "B" returns true each time, and "A" still returns
// false.
bool QJNetwork_GameData::CheckGameServiceIdentifierChanged(const std::string& strID) {
    if (m_strGameServiceIdentifier.empty() || m_strGameServiceIdentifier == strID) {
        m_strGameServiceIdentifier = strID;
        return false;
    }
    engine::Log::Error("CheckGameServiceIdentifierChanged : \nOld = " + m_strGameServiceIdentifier +
                       "\nNew = " + strID);
    return true;
}

// ---- Game data -----------------------------------------------------------------------------------

void QJNetwork_GameData::SetGameData(const Dict* pReply) {
    if (pReply == nullptr) return;
    const Dict& reply = *pReply;
    if (!reply.is_object()) return;
    R::DebugDump(reply);
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    if (const Dict* gd = R::FindDict(reply, "gamedata")) {
        // The reads in this block pass the field's current value as the default, and each hook
        // comes after its field is stored, so that a counter reading it back finds the new amount.
        m_ulGem = R::GetUInt64(*gd, "gem", m_ulGem);
        hooks.Counter_OnGemChanged();
        m_ulPignose = R::GetUInt64(*gd, "pignose", m_ulPignose);
        hooks.Counter_OnPignoseChanged();
        m_ulPiglandcount = R::GetUInt64(*gd, "piglandcount", m_ulPiglandcount);
        debugLog("piglandcount = " + std::to_string(m_ulPiglandcount));
        m_uiGop_10101 = R::GetUInt32(*gd, "gop_10101", m_uiGop_10101);
        m_uiGop_10102 = R::GetUInt32(*gd, "gop_10102", m_uiGop_10102);
        m_uiGop_10103 = R::GetUInt32(*gd, "gop_10103", m_uiGop_10103);
        m_uiGop_10104 = R::GetUInt32(*gd, "gop_10104", m_uiGop_10104);
        m_uiAttendanceCount = R::GetUInt32(*gd, "attendanceCount", m_uiAttendanceCount);
        debugLog("attendanceCount = " + std::to_string(m_uiAttendanceCount));
        // Comes before the clock update, which can run the day roll-over; that sets attendance to
        // true again if it is false here.
        setAttendance(R::GetBool(*gd, "canAttendance", m_bCanAttendance));
        // The clock first: the advert timers and the crystals both count from it.
        const std::string strNow = R::GetString(*gd, "now");
        if (!strNow.empty()) Set_ServerNow(strNow);
        setAdsSeconds(R::GetInt64(*gd, "ads1_remainseconds", m_lAds1_remainseconds), m_lAds1_remainseconds,
                      m_dtAds1, "ads1_remainseconds");
        setAdsSeconds(R::GetInt64(*gd, "ads2_remainseconds", m_lAds2_remainseconds), m_lAds2_remainseconds,
                      m_dtAds2, "ads2_remainseconds");
        // If the full time cannot be parsed, setCrystalValues logs it and leaves the maximum and
        // the step unchanged too.
        setCrystalValues(R::GetString(*gd, "crystalfullDateTime"),
                         R::GetUInt32Saturated(*gd, "crystalmax", m_uiCrystalMax),
                         R::GetInt64(*gd, "crystalstepseconds", m_uiCrystalStepSeconds));
    } else {
        engine::Log::Error("SetGameData Error : could not found [gamedata]");
    }
    // Both lists are handled even when "gamedata" is missing. A list absent from the reply leaves
    // the old one alone, while an empty one clears it.
    if (const Dict* list = R::FindList(reply, "costumes")) m_listCostumes = idList(*list, "costumes");
    if (const Dict* list = R::FindList(reply, "blessofpigitems")) {
        // With the feature switched off, a list that was sent still replaces the old one, but with
        // nothing in it.
        m_listBlessOfPigItems =
            QJGameOnOff::Instance().BlessOfPig() ? idList(*list, "blessofpigitems") : std::vector<uint32_t>();
    }
}

void QJNetwork_GameData::SetTotalGem(const Dict& value) {
    // The value goes straight into the field; anything but an integer is logged once and the gem
    // counter is not told to refresh.
    if (!R::AsUInt64(value, m_ulGem)) {
        R::LogErrorOnce("totalGem", "SetTotalGem error : the value is not an integer");
        return;
    }
    QJNetworkHooks::Get().Counter_OnGemChanged();
}

void QJNetwork_GameData::SetTotalPignose(const Dict& value) {
    if (!R::AsUInt64(value, m_ulPignose)) {
        R::LogErrorOnce("totalPignose", "SetTotalPignose error : the value is not an integer");
        return;
    }
    QJNetworkHooks::Get().Counter_OnPignoseChanged();
}

void QJNetwork_GameData::SetZezorovCount(const Dict& value) {
    // Writes the same field as "piglandcount" in SetGameData, but no hook follows.
    if (!R::AsUInt64(value, m_ulPiglandcount)) {
        R::LogErrorOnce("piglandcount", "SetZezorovCount error : the value is not an integer");
        return;
    }
    debugLog("piglandcount = " + std::to_string(m_ulPiglandcount));
}

void QJNetwork_GameData::SetPigCoin(uint64_t ul) {
    m_ulPigcoin = ul;
    QJNetworkHooks::Get().Counter_SetTextPigcoin();
}

void QJNetwork_GameData::SetRaidToken(int64_t l) {
    m_ulRaidtoken = static_cast<uint64_t>(l);
    QJNetworkHooks::Get().Counter_SetTextRaidtoken();
}

void QJNetwork_GameData::Set_attendanceCount(const Dict& value) {
    if (!R::AsUInt32(value, m_uiAttendanceCount)) {
        R::LogErrorOnce("attendanceCount", "Set_attendanceCount error : the value is not an integer");
        return;
    }
    debugLog("attendanceCount = " + std::to_string(m_uiAttendanceCount));
}

void QJNetwork_GameData::Set_attendanceDateTime(const Dict& value) {
    // Only a JSON true or false is accepted; a 0 or 1 is logged and ignored.
    if (!value.is_boolean()) {
        R::LogErrorOnce("canAttendance", "Set_attendanceDateTime error : the value is not a boolean");
        return;
    }
    setAttendance(value.get<bool>());
}

// Takes a plain flag for callers without a reply, such as the day roll-over, which passes true.
void QJNetwork_GameData::Set_attendanceDateTime(bool b) { setAttendance(b); }

// SetGameData and both public setters end here, so a change of the flag through them also rechecks
// the menu's marker.
void QJNetwork_GameData::setAttendance(bool b) {
    m_bCanAttendance = b;
    debugLog(std::string("canAttendance = ") + (b ? "True" : "False"));
    QJNetworkHooks::Get().Menu_CheckChallgengeMenuNew();
}

void QJNetwork_GameData::SetHaveMails(bool b) {
    m_bHaveMails = b;
    QJNetworkHooks::Get().Menu_CheckChallgengeMenuNew();
}

// True only while no mail is known of and the mailbox is not on screen.
bool QJNetwork_GameData::NeedCheckMails() const {
    return !m_bHaveMails && !QJNetworkHooks::Get().MailBox_IsShowing();
}

void QJNetwork_GameData::Set_ads1_remainseconds(const Dict& value) {
    int64_t l = 0;
    if (!R::AsInt64(value, l)) {
        R::LogErrorOnce("ads1_remainseconds", "Set_ads1_remainseconds error : the value is not an integer");
        return;
    }
    setAdsSeconds(l, m_lAds1_remainseconds, m_dtAds1, "ads1_remainseconds");
}

void QJNetwork_GameData::Set_ads2_remainseconds(const Dict& value) {
    int64_t l = 0;
    if (!R::AsInt64(value, l)) {
        R::LogErrorOnce("ads2_remainseconds", "Set_ads2_remainseconds error : the value is not an integer");
        return;
    }
    setAdsSeconds(l, m_lAds2_remainseconds, m_dtAds2, "ads2_remainseconds");
}

void QJNetwork_GameData::setAdsSeconds(int64_t lSeconds, int64_t& lField, ZBDateTime& dtField,
                                       const char* szName) {
    lField = lSeconds;
    // The end time is on the device's clock, not the server's, so it has to be compared with
    // ZBDateTime::Now(). A value of 90 received at 12:00:00 gives 12:01:30; 0 gives the present
    // moment.
    dtField = ZBDateTime::Now().AddSeconds(static_cast<double>(lSeconds));
    debugLog(std::string(szName) + " = " + std::to_string(lSeconds));
}

// ---- Equipment -----------------------------------------------------------------------------------

void QJNetwork_GameData::SetEquipData(const Dict* pReply) {
    if (pReply == nullptr) return;
    const Dict& reply = *pReply;
    // m_EquipData exists only between Awake and OnDestroy; a reply outside that span is dropped.
    if (!reply.is_object() || !m_EquipData) return;
    R::DebugDump(reply);
    m_EquipData->InitializeEquip(reply);
}

// ---- Save counters -------------------------------------------------------------------------------

void QJNetwork_GameData::stampSaveCount(ZBTimeSpan tsTotalPlaytime) {
    // Both baselines move together, so the two elapsed-time getters measure from the same save:
    // one in clock time, the other in play time.
    m_dtSaveCount = ZBDateTime::Now();
    m_tsPrevPlayTime = tsTotalPlaytime;
}

void QJNetwork_GameData::SetServerSaveCount(uint64_t ulCount, ZBTimeSpan tsTotalPlaytime) {
    m_ulServerSaveCount = ulCount;
    stampSaveCount(tsTotalPlaytime);
}

// Counts one more save on top of the known number, where SetServerSaveCount replaces that number;
// both restart the elapsed times.
void QJNetwork_GameData::IncServerSaveCount(ZBTimeSpan tsTotalPlaytime) {
    ++m_ulServerSaveCount;
    stampSaveCount(tsTotalPlaytime);
}

uint64_t QJNetwork_GameData::GetPastSecondsFromLastSave() const {
    uint64_t ul = 0;
    // Setting the device's clock back can make this span negative; that is logged and 0 is
    // returned.
    if (!toWholeSeconds(ZBDateTime::Now() - m_dtSaveCount, ul))
        engine::Log::Error(std::string("GetPastSecondsFromLastSave error : ") + kOverflowText);
    return ul;
}

uint64_t QJNetwork_GameData::GetPastPlaySecondsFromLastSave(ZBTimeSpan tsTotalPlaytime) const {
    uint64_t ul = 0;
    // The span is negative when the total passed in is below the one stamped at the last save: 100
    // s against a stamped 160 s logs the error and returns 0, while 220 s returns 60.
    if (!toWholeSeconds(tsTotalPlaytime - m_tsPrevPlayTime, ul))
        engine::Log::Error(std::string("GetPastPlaySecondsFromLastSave error : ") + kOverflowText);
    return ul;
}
