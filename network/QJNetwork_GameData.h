#pragma once
// The client's copy of what the game server owns: the session and account flags, hard currencies,
// attendance and mail flags, advert timers, the server clock with its day roll-over and the crystal
// stamina, travel points and events, side-mode, invader and doll price data, raid data with the
// anti-macro limits, pets, the save counters and the equipment mirror.
//
// The server is the authority: the mirror takes values from replies (the fillers and setters) and
// changes only its clock-driven values by itself. Every filler reads its reply through
// QJNetwork_Reply, so a missing key or a wrong type keeps the old value and is logged once.
// It never calls the player state: refreshes and the day roll-over's resets above the network
// library go through QJNetworkHooks, and the request completions make the player-state
// calls that follow a filler.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBTimeSpan.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"

class QJDataTable_Pet;

// A component of the persistent network object.
class QJNetwork_GameData : public engine::Component {
public:
    using Dict = QJNetwork_Reply::Dict;
    using BasicDelegate = std::function<void()>;
    using CompleteDelegate = std::function<void(bool)>;

    struct cSpecialTime {
        int64_t m_lHour = 0;
        int64_t m_lDuration = 0;
    };
    struct cRaidReward {
        int64_t rankTo = 0;
        int64_t pignose = 0;
        int64_t pigcoin = 0;
        int64_t doll_id = 0;
        int64_t doll_amount = 0;
    };
    struct cPetData {
        cPetData() = default;
        cPetData(uint64_t ulLevel, uint64_t ulPiece) : level(ulLevel), piece(ulPiece) {}
        uint64_t level = 0;
        uint64_t piece = 0;
    };
    struct cCheckMacroTimeConfig {
        cCheckMacroTimeConfig() = default;
        cCheckMacroTimeConfig(uint32_t checkTime, uint32_t checkMinute)
            : CheckTime(checkTime), CheckMinute(checkMinute) {}
        uint32_t CheckTime = 0;
        uint32_t CheckMinute = 0;
    };

    // The woken instance, or null.
    static QJNetwork_GameData* Instance;

    QJNetwork_GameData();
    ~QJNetwork_GameData() override;
    QJNetwork_GameData(const QJNetwork_GameData&) = delete;
    QJNetwork_GameData& operator=(const QJNetwork_GameData&) = delete;

    // Publishes the instance and sets the values it holds at wake; OnDestroy clears them.
    void Awake() override;
    void OnDestroy() override;
    // The one-second server clock tick.
    void Update(float fDeltaTime) override;

    // The fillers take the part of a reply they apply; null (an absent key) changes nothing.

    // ---- Account and login ----------------------------------------------------------------
    // The login reply: session, cipher key (handed on, never stored or logged), account flags.
    void SetLoginData(const Dict& reply);
    const std::string& session() const { return m_strSession; }
    void Set_session(std::string str) { m_strSession = std::move(str); }
    uint64_t uaid() const { return m_ulUaid; }
    bool Connected_GameCenter() const { return m_bConnected_GameCenter; }
    bool Connected_FaceBook() const { return m_bConnected_FaceBook; }
    void Set_Connected_GameCenter(bool b) { m_bConnected_GameCenter = b; }
    void Set_Connected_FaceBook(bool b) { m_bConnected_FaceBook = b; }
    bool CanShowCoupon() const { return m_bCanShowCoupon; }
    const std::string& HelpAddress() const { return m_strHelpAddress; }
    void SetHelpAddress(std::string str) { m_strHelpAddress = std::move(str); }
    const std::string& GameServiceIdentifier() const { return m_strGameServiceIdentifier; }
    // False when the identifier is the first or the same; true (logged, old one kept) when it differs.
    bool CheckGameServiceIdentifierChanged(const std::string& strID);

    // ---- Game data and currencies ---------------------------------------------------------
    // The "getgamedata" reply: currencies, attendance, clock, advert timers, crystals, owned lists.
    void SetGameData(const Dict* reply);
    uint64_t gem() const { return m_ulGem; }
    uint64_t pignose() const { return m_ulPignose; }
    uint64_t piglandcount() const { return m_ulPiglandcount; }
    // Reply values ("totalGem", "totalPignose", "piglandcount"); the counters refresh.
    void SetTotalGem(const Dict& value);
    void SetTotalPignose(const Dict& value);
    void SetZezorovCount(const Dict& value);
    // Plain setters: store only.
    void Set_gem(uint64_t ul) { m_ulGem = ul; }
    void Set_pignose(uint64_t ul) { m_ulPignose = ul; }
    void Set_piglandcount(uint64_t ul) { m_ulPiglandcount = ul; }

    // Owned costume and bless-of-pig item ids, and the levels of the gem-bought grace nodes.
    const std::vector<uint32_t>& costumes() const { return m_listCostumes; }
    void Set_costumes(std::vector<uint32_t> list) { m_listCostumes = std::move(list); }
    const std::vector<uint32_t>& blessofpigitems() const { return m_listBlessOfPigItems; }
    void Set_blessofpigitems(std::vector<uint32_t> list) { m_listBlessOfPigItems = std::move(list); }
    uint32_t gop_10101() const { return m_uiGop_10101; }
    uint32_t gop_10102() const { return m_uiGop_10102; }
    uint32_t gop_10103() const { return m_uiGop_10103; }
    uint32_t gop_10104() const { return m_uiGop_10104; }
    void Set_gop_10101(uint32_t ui) { m_uiGop_10101 = ui; }
    void Set_gop_10102(uint32_t ui) { m_uiGop_10102 = ui; }
    void Set_gop_10103(uint32_t ui) { m_uiGop_10103 = ui; }
    void Set_gop_10104(uint32_t ui) { m_uiGop_10104 = ui; }

    uint64_t pigcoin() const { return m_ulPigcoin; }
    uint64_t raidtoken() const { return m_ulRaidtoken; }
    uint64_t stticket() const { return m_ulStticket; }
    uint64_t utticket() const { return m_ulUtticket; }
    void SetPigCoin(uint64_t ul);
    // A negative count is kept as its 64 bits, as the field is unsigned.
    void SetRaidToken(int64_t l);
    void SetSTTicket(uint64_t ul) { m_ulStticket = ul; }
    void SetUTTicket(uint64_t ul) { m_ulUtticket = ul; }

    // Attendance and mail.
    uint32_t attendanceCount() const { return m_uiAttendanceCount; }
    bool canAttendance() const { return m_bCanAttendance; }
    void Set_attendanceCount(const Dict& value);
    void Set_attendanceDateTime(const Dict& value);
    void Set_attendanceDateTime(bool b);
    bool HaveMails() const { return m_bHaveMails; }
    void SetHaveMails(bool b);
    // The "checkMailBox" flag of "req_notice": no mail known to wait and the mailbox not open.
    bool NeedCheckMails() const;

    // Advert timers: seconds from the reply, and the local time they end.
    int64_t ads1_remainseconds() const { return m_lAds1_remainseconds; }
    int64_t ads2_remainseconds() const { return m_lAds2_remainseconds; }
    const ZBDateTime& DateTime_ads1() const { return m_dtAds1; }
    const ZBDateTime& DateTime_ads2() const { return m_dtAds2; }
    void Set_ads1_remainseconds(const Dict& value);
    void Set_ads2_remainseconds(const Dict& value);

    // ---- Server clock and crystals --------------------------------------------------------
    // Takes the reply's "now"; every "Z" is removed and the rest read as a zone-less wall-clock
    // date-time. A time past the pending midnight runs that day's roll-over first, so the daily
    // reset is never skipped. A text that does not parse is logged and changes nothing.
    bool Set_ServerNow(const std::string& strNow);
    bool HaveServerNow() const { return m_bHaveServerNow; }
    const ZBDateTime& ServerNow() const { return m_dtServerNow; }
    const ZBDateTime& ServerTomorrow() const { return m_dtServerTomorrow; }
    ZBTimeSpan ServerClientTimeSpan() const { return m_tsServerClientTimeSpan; }
    ZBTimeSpan GetTimeSpanUntilTomorrow() const { return m_dtServerTomorrow - m_dtServerNow; }
    // The server date as "yyyy/MM/dd", the same form on every device and in every culture.
    std::string GetToday() const;
    // Subscribers of the one-second tick, called in the order of subscription. Add returns the
    // id that Remove takes; removing an unknown id changes nothing.
    int AddDeleagetServerTimeChanged(BasicDelegate fn);
    void RemoveDeleagetServerTimeChanged(int nID);
    float UpdateTime() const { return m_fUpdateTime; }

    // A crystal object ("now", "crystalfullDateTime", "crystalmax", "crystalstepseconds").
    void SetCrystal(const Dict* dict);
    // The crystal data of a reply: full time (text), maximum and step seconds (integers). The
    // maximum saturates instead of wrapping; a step of 0 or less counts no crystals and is logged once.
    void Set_crystal(const Dict& fullTime, const Dict& max, const Dict& stepSeconds);
    uint32_t crystal() const { return m_uiCrystal; }
    uint32_t crystalRemainSeconds() const { return m_uiCrystalRemainSeconds; }
    uint32_t crystalMax() const { return m_uiCrystalMax; }
    uint32_t CrystalStepSeconds() const { return m_uiCrystalStepSeconds; }
    const ZBDateTime& crystalFullTime() const { return m_dtCrystalFull; }
    bool HaveCrystal() const { return m_bHaveCrystal; }
    bool IsMaxCrystal() const { return m_uiCrystal >= m_uiCrystalMax; }
    // 0 while the step is unknown or 0.
    float GetCrystalRemainRatio() const;

    // ---- Travel points and events ---------------------------------------------------------
    // Point data ("getpointdata") and new point data ("makenewpointdata"): each clears the counts
    // first (the daily cap stays), so call them only with a reply that was read as successful.
    void SetPointData(const Dict* dict);
    void SetNewPointData(const Dict* dict);
    void EarnPoint(const Dict* dict);
    void ClearPointData();
    // The whole completion of "getpointdata" / "makenewpointdata": a reply that was not read
    // (bSuccess false) changes nothing; a read one clears the counts, then applies "pointData"
    // when "result" is true ("errno" 0 for a new nickname).
    void ApplyPointDataReply(bool bSuccess, const Dict* reply);
    void ApplyNewPointDataReply(bool bSuccess, const Dict* reply);
    // The pig click: queues "earnpoint" while today's count is below the cap (true); otherwise
    // calls done(true) at once and returns false. Without a sender done(false) is called.
    bool AddSendPacket_earnpoint(const CompleteDelegate& done, const std::string& strPointType);
    // Queues the "earnpoint" request (whose completion calls done); false when nothing was queued.
    // The request library, which sits above the player state, registers it.
    using EarnPointSender =
        std::function<bool(const CompleteDelegate& done, const std::string& strPointType)>;
    static void SetEarnPointSender(EarnPointSender fn);
    uint64_t GetRireruravTravelPointToday_max() const;
    bool HaveNickname() const { return m_bHaveNickname; }
    const std::string& Nickname() const { return m_strNickname; }
    uint64_t rireruravTravelPoint() const { return m_ulPoint; }
    uint64_t rireruravTravelPointToday() const { return m_ulPointToday; }
    // i from 1 to 4.
    uint64_t rireruravTravelPointToday_n(int i) const;
    uint64_t rireruravTravelPointToday_max() const { return m_ulPointToday_max; }
    uint64_t rireruravTravelPointWeekly() const { return m_ulPointWeekly; }
    uint64_t rireruravTravelPointMonthly() const { return m_ulPointMonthly; }
    void Set_rireruravTravelPointToday(uint64_t ul) { m_ulPointToday = ul; }

    void ClearEventData();
    // The reply's event list is not kept (no entries are made from it): this clears the state.
    void SetEventList(const Dict* value);
    // Event entries ("y-m-d[~y-m-d]_key:value_..."); nothing in the replies fills them yet.
    void SetEventEntries(std::vector<std::string> list);
    bool IsInEventNow() const { return m_bIsInEventNow; }
    bool IsInEventNow_PointMAX() const { return m_bIsInEventNow && m_bEventHave_pt; }
    bool IsInEventNow_Parallel() const {
        return m_bIsInEventNow && (m_bEventHave_il || m_bEventHave_pn || m_bEventHave_dp);
    }
    uint64_t Event_pt() const { return m_ulEvent_pt; }
    float GetEvent_il() const { return m_bIsInEventNow && m_bEventHave_il ? m_fEvent_il : 1.0f; }
    float GetEvent_pn() const { return m_bIsInEventNow && m_bEventHave_pn ? m_fEvent_pn : 1.0f; }
    float GetEvent_dp() const { return m_bIsInEventNow && m_bEventHave_dp ? m_fEvent_dp : 1.0f; }
    bool EventHave_il() const { return m_bEventHave_il; }
    bool EventHave_pn() const { return m_bEventHave_pn; }
    bool EventHave_dp() const { return m_bEventHave_dp; }
    float Event_il() const { return m_fEvent_il; }
    float Event_pn() const { return m_fEvent_pn; }
    float Event_dp() const { return m_fEvent_dp; }

    // ---- Side mode, invaders and doll prices ----------------------------------------------
    void SetStartDS(uint64_t ul) { m_ulStartDS = ul; }
    void SetSweepStageBefore(uint64_t ul) { m_ulSweepStageBefore = ul; }
    void SetMondatStageClearMinus(uint64_t ul) { m_ulMondatClearStageMinus = ul; }
    // A list of {"hour", "duration"}.
    void SetSpecialTime(const Dict* list);
    void SetInvaderReward(const Dict* list);
    // Null: zeros as many as the invader rewards.
    void SetInvaderRewardDS(const Dict* list);
    void SetDollEvolutionPrice(const Dict* dict);
    void SetParallelData(const Dict* dict);
    // The whole completion of "getparalleldata": on "result" true with "parallelData", every filler
    // above in the reply's fixed order, then the event list (cleared when absent).
    void ApplyParallelDataReply(const Dict* reply);
    bool CanSweepStage(uint32_t uiStageID) const;
    void OnInvaderRewardFinished();
    // A negative grade means the last grade of the invader rewards.
    void ChangeInvaderGradeByRank(int64_t lGrade);
    // The larger of this and last week's invader level when the player owns a bless item of type
    // lastweek_InvaderLevel (the player state says so), else this week's.
    uint64_t GetInvaderLevelForPiratesBOP(bool bHaveLastWeekItem) const;

    uint64_t StartDS() const { return m_ulStartDS; }
    uint64_t SweepStageBefore() const { return m_ulSweepStageBefore; }
    uint64_t MondatClearStageMinus() const { return m_ulMondatClearStageMinus; }
    uint64_t InvaderLevel() const { return m_ulInvaderLevel; }
    void SetInvaderLevel(uint64_t ul) { m_ulInvaderLevel = ul; }
    uint64_t InvaderLevel_LastWeek() const { return m_ulInvaderLevel_LastWeek; }
    void SetInvaderLevel_LastWeek(uint64_t ul) { m_ulInvaderLevel_LastWeek = ul; }
    uint64_t InvaderGrade() const { return m_ulInvaderGrade; }
    uint64_t Parallel_NeedDS4Play() const { return m_ulParallel_NeedDS4Play; }
    void SetParallel_NeedDS4Play(uint64_t ul) { m_ulParallel_NeedDS4Play = ul; }
    uint64_t ParallelDD_LastClearStageID() const { return m_ulParallelDD_LastClearStageID; }
    void SetParallelDD_LastClearStageID(uint64_t ul) { m_ulParallelDD_LastClearStageID = ul; }
    uint64_t ParallelDD_HighStage() const { return m_ulParallelDD_HighStage; }
    void SetParallelDD_HighStage(uint64_t ul) { m_ulParallelDD_HighStage = ul; }
    uint64_t ParallelDD_DollMileage() const { return m_ulParallelDD_DollMileage; }
    bool HaveReward() const { return m_bHaveReward; }
    uint64_t RewardRank() const { return m_ulRewardRank; }
    uint64_t RewardGrade() const { return m_ulRewardGrade; }
    // Empty until their reply arrived.
    const std::vector<uint64_t>& InvaderReward() const { return m_aInvaderReward; }
    const std::vector<uint64_t>& InvaderRewardDS() const { return m_aInvaderRewardDS; }
    const std::vector<uint64_t>& DollEvolutionPrice_normal() const { return m_aDollEvolutionPrice_normal; }
    const std::vector<uint64_t>& DollEvolutionPrice_forced() const { return m_aDollEvolutionPrice_forced; }
    const std::vector<uint64_t>& DollEvolutionPrice_bypig() const { return m_aDollEvolutionPrice_bypig; }
    const std::vector<uint64_t>& DollPowerUp_pig() const { return m_aDollPowerUp_pig; }
    const std::vector<uint64_t>& DollPowerUp_ds() const { return m_aDollPowerUp_ds; }
    const std::vector<uint32_t>& DollPowerUp_sell_ds() const { return m_aDollPowerUp_sell_ds; }
    const std::vector<uint64_t>& DollChange_ds() const { return m_aDollChange_ds; }
    int32_t MaxDollCount() const { return m_nMaxDollCount; }
    // Checked reads of the server's lists at an index a screen computes from a doll, a grade or a
    // power: past a list's end one logged error and 0 (for a price: not for sale).
    // A pinky doll X or a kkuri doll X: its change into the other family.
    uint64_t GetDollChangePrice(uint32_t uiDollID) const;
    // nKind 0 normal, 1 forced, 2 by kkuri doll; the price for a host of that grade.
    uint64_t GetDollEvolutionPrice(int nKind, uint32_t uiGrade) const;
    // The gems and the pig dolls of the power-up step from uiPower.
    uint64_t GetDollPowerUpPrice(uint32_t uiPower) const;
    uint64_t GetDollPowerUpPigCount(uint32_t uiPower) const;
    // The weekly reward of an invader grade: dolls and gems.
    uint64_t GetInvaderReward(uint64_t ulGrade) const;
    uint64_t GetInvaderRewardDS(uint64_t ulGrade) const;
    // A server count that drives a loop of new dolls, capped at the inventory limit.
    uint64_t CapDollCount(uint64_t ulCount, const char* szWhere) const;
    const std::vector<cSpecialTime>& ArraySpecialTime() const { return m_aSpecialTime; }

    // ---- Raids and the anti-macro limits --------------------------------------------------
    void SetRaidData(const Dict* dict);
    void SetRaidRewardData(const Dict* list);
    void SetRaidDollDamageData(const Dict* list);
    void SetCrackPiece_lv(uint64_t ul) { m_ulCrackpiece_lv = ul; }
    void SetCrackPiece_today(uint64_t ul) { m_ulCrackpiece_today = ul; }
    void SetCrackPiece_Max_PerDay(uint64_t ul) { m_ulCrackpiece_max_perday = ul; }
    uint64_t crackpiece_lv() const { return m_ulCrackpiece_lv; }
    uint64_t crackpiece_today() const { return m_ulCrackpiece_today; }
    uint64_t crackpiece_max_perday() const { return m_ulCrackpiece_max_perday; }
    // Raid id to its reward rows, in the reply's order.
    const std::vector<std::pair<int64_t, std::vector<cRaidReward>>>& DictRaidRewards() const {
        return m_dictRaidRewards;
    }
    const std::vector<cRaidReward>* FindRaidRewards(int64_t lRaidID) const;
    const std::vector<int64_t>& RaidDollDamages() const { return m_listRaidDollDamages; }
    // Checked: one logged error and 0 past the list's end.
    int64_t GetRaidDollDamage(uint64_t ulIndex) const;
    const std::vector<cCheckMacroTimeConfig>& ListCheckMacroTimeConfig() const {
        return m_listCheckMacroTimeConfig;
    }
    uint32_t CheckMacroPos_Count() const { return m_uiCheckMacroPos_Count; }
    uint32_t CheckMacroPos_HistoryCount() const { return m_uiCheckMacroPos_HistoryCount; }

    // ---- Pets -----------------------------------------------------------------------------
    // Replaces the owned pets from a reply and recomputes the bonuses.
    void SetPetData(const Dict* reply);
    // The pet table the bonuses read (the table holder's unless set; tests set theirs).
    void SetPetTable(const QJDataTable_Pet* table) { m_pPetTable = table; }
    uint64_t GetPetLevel(uint32_t uiPetID) const;
    uint64_t GetPetPiece(uint32_t uiPetID) const;
    const std::vector<std::pair<uint32_t, cPetData>>& DictPetData() const { return m_dictPetData; }
    double PetATK() const { return m_dPetATK; }
    double PetOrb() const { return m_dPetOrb; }
    double PetGold() const { return m_dPetGold; }
    double PetPigTail() const { return m_dPetPigTail; }
    float PetOnePunchSpeed() const { return m_fPetOnePunchSpeed; }
    uint64_t PetRaidAttackAdd() const { return m_ulPetRaidAttackAdd; }
    uint64_t PetMyRaidAttackAdd() const { return m_ulPetMyRaidAttackAdd; }
    void SetPetATK(double d) { m_dPetATK = d; }
    void SetPetOrb(double d) { m_dPetOrb = d; }
    void SetPetGold(double d) { m_dPetGold = d; }
    void SetPetPigTail(double d) { m_dPetPigTail = d; }
    void SetPetOnePunchSpeed(float f) { m_fPetOnePunchSpeed = f; }
    uint64_t PetLevelup_piece() const { return m_ulPetLevelup_piece; }
    uint64_t PetLevelup_ds() const { return m_ulPetLevelup_ds; }

    // ---- Equipment --------------------------------------------------------------------------
    // The equipment reply ("getequipdata2"), handed to the equipment mirror.
    void SetEquipData(const Dict* reply);
    QJNetwork_GameDataEquip* EquipData() const { return m_EquipData.get(); }

    // ---- Save counters ----------------------------------------------------------------------
    // The "sc" of the last save the server acknowledged, stamped with the device time and the total
    // play time of that moment. The completions that acknowledge a save reset the player state's
    // change marks themselves.
    uint64_t GetServerSaveCount() const { return m_ulServerSaveCount; }
    // The server's saved game (with its "sc") became the state.
    void SetServerSaveCount(uint64_t ulCount, ZBTimeSpan tsTotalPlaytime);
    // The server acknowledged a "savegame" upload, or a time slip's save: count + 1.
    void IncServerSaveCount(ZBTimeSpan tsTotalPlaytime);
    // The statistics loader restored the total play time.
    void SetPrevPlayTime(ZBTimeSpan tsTotalPlaytime) { m_tsPrevPlayTime = tsTotalPlaytime; }
    ZBTimeSpan PrevPlayTime() const { return m_tsPrevPlayTime; }
    // Whole seconds (halves to even) of device time, or of play time, since the last count change;
    // 0, with an error logged, when the span is negative.
    uint64_t GetPastSecondsFromLastSave() const;
    uint64_t GetPastPlaySecondsFromLastSave(ZBTimeSpan tsTotalPlaytime) const;

    // ---- Debug text of replies ------------------------------------------------------------
    static std::string Tostring_Json(const std::string& strIndent, const Dict& dict) {
        return QJNetwork_Reply::ToDebugText(strIndent, dict);
    }

private:
    void stampSaveCount(ZBTimeSpan tsTotalPlaytime);
    void setAttendance(bool b);
    void setAdsSeconds(int64_t lSeconds, int64_t& lField, ZBDateTime& dtField, const char* szName);
    // The maximum saturates at the 32-bit range; a step of 0 or less is kept as 0.
    void setCrystalValues(const std::string& strFullTime, uint32_t uiMax, int64_t lStep);
    void calcCrystal();
    void runDayRollOver();
    void onServerDateChanged_point();
    void onServerDateChanged_paralleldevildom();
    void checkCurrentIsInEvent();
    void applyPointCounts(const Dict& dict);
    void setLastInvaderGrade(const char* szWhere);
    void setPetStats();
    const QJDataTable_Pet* petTable() const;

    // Account.
    std::string m_strGameServiceIdentifier;
    std::string m_strSession = "none";
    uint64_t m_ulUaid = 0;
    bool m_bConnected_GameCenter = false;
    bool m_bConnected_FaceBook = false;
    bool m_bCanShowCoupon = false;
    std::string m_strHelpAddress;

    // Currencies, owned lists, attendance, mail, adverts.
    uint64_t m_ulGem = 0;
    uint64_t m_ulPignose = 0;
    uint64_t m_ulPiglandcount = 0;
    uint32_t m_uiGop_10101 = 0;
    uint32_t m_uiGop_10102 = 0;
    uint32_t m_uiGop_10103 = 0;
    uint32_t m_uiGop_10104 = 0;
    uint32_t m_uiAttendanceCount = 0;
    bool m_bCanAttendance = false;
    bool m_bHaveMails = false;
    int64_t m_lAds1_remainseconds = 0;
    int64_t m_lAds2_remainseconds = 0;
    ZBDateTime m_dtAds1;
    ZBDateTime m_dtAds2;
    std::vector<uint32_t> m_listCostumes;
    std::vector<uint32_t> m_listBlessOfPigItems;
    uint64_t m_ulRaidtoken = 0;
    uint64_t m_ulPigcoin = 0;
    uint64_t m_ulStticket = 0;
    uint64_t m_ulUtticket = 0;

    // Crystals.
    uint32_t m_uiCrystal = 0;
    uint32_t m_uiCrystalRemainSeconds = 0;
    bool m_bHaveCrystal = false;
    ZBDateTime m_dtCrystalFull;
    uint32_t m_uiCrystalMax = 0;
    uint32_t m_uiCrystalStepSeconds = 0;

    // Save counters.
    uint64_t m_ulServerSaveCount = 0;
    ZBDateTime m_dtSaveCount;
    ZBTimeSpan m_tsPrevPlayTime;

    // Clock.
    bool m_bHaveServerNow = false;
    ZBDateTime m_dtServerNow;
    ZBDateTime m_dtServerTomorrow;
    ZBTimeSpan m_tsServerClientTimeSpan;
    float m_fUpdateTime = 1.0f;
    // Held by pointer, so each tick's snapshot (kept in a reused list) copies no callback.
    std::vector<std::pair<int, std::shared_ptr<BasicDelegate>>> m_delegateServerTimeChanged;
    std::vector<std::shared_ptr<BasicDelegate>> m_delegateServerTimeChanged_tick;
    int m_nNextDelegateID = 1;

    // Travel points and events.
    bool m_bHaveNickname = false;
    std::string m_strNickname;
    uint64_t m_ulPoint = 0;
    uint64_t m_ulPointToday = 0;
    uint64_t m_aPointToday_n[4] = {0, 0, 0, 0};
    uint64_t m_ulPointToday_max = 0;
    uint64_t m_ulPointWeekly = 0;
    uint64_t m_ulPointMonthly = 0;
    std::vector<std::string> m_listEventData;
    uint64_t m_ulEvent_pt = 2000;
    float m_fEvent_il = 1.0f;
    float m_fEvent_pn = 1.0f;
    float m_fEvent_dp = 1.0f;
    bool m_bIsInEventNow = false;
    bool m_bEventHave_pt = false;
    bool m_bEventHave_il = false;
    bool m_bEventHave_pn = false;
    bool m_bEventHave_dp = false;

    // Side mode, invaders, doll prices.
    uint64_t m_ulStartDS = 0;
    uint64_t m_ulSweepStageBefore = 0;
    uint64_t m_ulMondatClearStageMinus = 0;
    uint64_t m_ulInvaderLevel = 0;
    uint64_t m_ulInvaderLevel_LastWeek = 0;
    uint64_t m_ulInvaderGrade = 0;
    uint64_t m_ulParallel_NeedDS4Play = 0;
    uint64_t m_ulParallelDD_LastClearStageID = 0;
    uint64_t m_ulParallelDD_HighStage = 0;
    uint64_t m_ulParallelDD_DollMileage = 0;
    bool m_bHaveReward = false;
    uint64_t m_ulRewardRank = 0;
    uint64_t m_ulRewardGrade = 0;
    std::vector<uint64_t> m_aInvaderReward;
    std::vector<uint64_t> m_aInvaderRewardDS;
    std::vector<uint64_t> m_aDollEvolutionPrice_normal;
    std::vector<uint64_t> m_aDollEvolutionPrice_forced;
    std::vector<uint64_t> m_aDollEvolutionPrice_bypig;
    std::vector<uint64_t> m_aDollPowerUp_pig;
    std::vector<uint64_t> m_aDollPowerUp_ds;
    std::vector<uint32_t> m_aDollPowerUp_sell_ds;
    std::vector<uint64_t> m_aDollChange_ds;
    int32_t m_nMaxDollCount = 0;
    std::vector<cSpecialTime> m_aSpecialTime;

    // Raids.
    uint64_t m_ulCrackpiece_lv = 0;
    uint64_t m_ulCrackpiece_today = 0;
    uint64_t m_ulCrackpiece_max_perday = 0;
    std::vector<std::pair<int64_t, std::vector<cRaidReward>>> m_dictRaidRewards;
    std::vector<int64_t> m_listRaidDollDamages;
    std::vector<cCheckMacroTimeConfig> m_listCheckMacroTimeConfig;
    uint32_t m_uiCheckMacroPos_Count = 0;
    uint32_t m_uiCheckMacroPos_HistoryCount = 0;

    // Equipment.
    std::unique_ptr<QJNetwork_GameDataEquip> m_EquipData;

    // Pets, in the order the reply listed them (the bonus products follow that order).
    const QJDataTable_Pet* m_pPetTable = nullptr;
    std::vector<std::pair<uint32_t, cPetData>> m_dictPetData;
    uint64_t m_ulPetLevelup_piece = 10;
    uint64_t m_ulPetLevelup_ds = 100;
    double m_dPetATK = 1.0;
    double m_dPetOrb = 1.0;
    double m_dPetGold = 1.0;
    float m_fPetOnePunchSpeed = 1.0f;
    double m_dPetPigTail = 1.0;
    uint64_t m_ulPetRaidAttackAdd = 0;
    uint64_t m_ulPetMyRaidAttackAdd = 0;
};
