// The entry points of QJNetwork: each makes its command's request, stores the callback and the
// arguments, and queues it. They live in the request library because the requests read and write
// the player state, which sits above the queue.
#include <memory>
#include <utility>

#include "network/QJNetwork.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "packets/QJNetwork_PacketCommand.h"
#include "packets/QJNetwork_Packet_001_login.h"
#include "packets/QJNetwork_Packet_100_savegame.h"
#include "packets/QJNetwork_Packet_999_clientlog.h"

namespace {

using P = QJNetwork_PacketCommand;

// Wraps a plain success callback in the holder a request carries.
// QJNetwork_PacketCommand::onFinished picks the holder's member by the callback kind of the
// command row, so the wrapper used for a number has to match that row. With a mismatch the chosen
// member is empty and the caller hears nothing.
P::cCallback C(QJNetwork::CompleteDelegate d) {
    P::cCallback cb;
    cb.complete = std::move(d);
    return cb;
}
// For callers that read the reply themselves. The dictionary pointer is null on failure, and for
// number 59 it can point to a local of OnCompletWWW, so a receiver copies what it wants to keep
// after the call.
P::cCallback D(QJNetwork::CompleteDelegate_dict d) {
    P::cCallback cb;
    cb.dict = std::move(d);
    return cb;
}
// The callback has no result argument: it runs in the same way after success and after failure.
P::cCallback B(QJNetwork::BasicDelegate d) {
    P::cCallback cb;
    cb.basic = std::move(d);
    return cb;
}

// The arguments are positional. The command row refers to them by index, so their order in each
// call below is a contract with the table. An index past the end raises no error: a key that names
// index 2 on a request with two arguments is sent as null, or as the text "null" when the row's
// map is text to text.
std::unique_ptr<QJNetwork_Packet> make(int nNumber, P::cCallback cb, P::Args args = {}) {
    auto p = std::make_unique<P>(nNumber);
    p->InitializeData(std::move(cb), std::move(args));
    return p;
}

}  // namespace

// Defined here, with the entry points: it also gives the mirror (below this library) the way to
// queue the pig click's "earnpoint".
void QJNetwork::InitializeNetwork() {
    // This and the sender registration stand before the initialized check, so they are repeated on
    // every call.
    QJNetwork_Crypto::GetOrCreate();
    // The sender looks the queue up when it runs and captures nothing, so it holds no pointer that
    // could outlive the queue. The false return tells the mirror that nothing was queued.
    QJNetwork_GameData::SetEarnPointSender([](const CompleteDelegate& done, const std::string& strPointType) {
        if (QJNetwork* n = QJNetwork::Find()) {
            n->AddSendPacket_earnpoint(done, strPointType);
            return true;
        }
        return false;
    });
    // A repeated call stops here, so it cannot reset a login status reached since the first one.
    if (m_bInitialized) return;
    // The queues start empty with the object; a request queued before this call is kept.
    m_bInitialized = true;
    m_loginStatus = eLoginStatus::none;
}

// Login has its own request class and a callback that carries an error, so it does not go through
// make and the wrappers above.
void QJNetwork::AddSendPacket_login(CompleteDelegate_error done) {
    auto p = std::make_unique<QJNetwork_Packet_001_login>();
    p->InitializeData(std::move(done));
    EnqueuePacket(std::move(p));
}

// Uses the same request class as the login; only the initializer makes it an account creation with
// a nickname.
void QJNetwork::AddSendPacket_flogin(CompleteDelegate_error done, const std::string& strNickName) {
    auto p = std::make_unique<QJNetwork_Packet_001_login>();
    p->InitializeData_CreateAccount(std::move(done), strNickName);
    EnqueuePacket(std::move(p));
}

// The enum is stored as int32_t because ProcessPacket and hookValue read argument 0 back with that
// type and cast it to eLoginType. If the chosen platform account is not signed in when the request
// starts, done gets false and nothing is posted.
void QJNetwork::AddSendPacket_connectaccount(CompleteDelegate_dict done, eLoginType loginType) {
    EnqueuePacket(make(43, D(std::move(done)), {static_cast<int32_t>(loginType)}));
}
void QJNetwork::AddSendPacket_checksession(CompleteDelegate done) {
    EnqueuePacket(make(2, C(std::move(done))));
}
// The reply is not handed to the caller. Number 3 has its game data written to the mirror before
// done runs, so that is where the caller finds it.
void QJNetwork::AddSendPacket_getgamedata(CompleteDelegate done) {
    EnqueuePacket(make(3, C(std::move(done))));
}
void QJNetwork::AddSendPacket_buy_costume(CompleteDelegate_dict done, uint32_t uiCostumeId) {
    EnqueuePacket(make(5, D(std::move(done)), {uiCostumeId}));
}
void QJNetwork::AddSendPacket_buy_goplvup(CompleteDelegate_dict done, uint32_t uiGopId) {
    EnqueuePacket(make(6, D(std::move(done)), {uiGopId}));
}
void QJNetwork::AddSendPacket_buy_exchangegemto(CompleteDelegate_dict done, uint32_t uiStoreId) {
    EnqueuePacket(make(7, D(std::move(done)), {uiStoreId}));
}
void QJNetwork::AddSendPacket_view_ads(CompleteDelegate_dict done, uint32_t uiStoreId, bool bSuccess,
                                       int32_t nAdsType) {
    // Both ad requests are queued through EnqueuePacket_checkRestart, unlike their neighbours. The
    // flag stays a JSON boolean among the arguments and becomes "True" or "False" only if the
    // row's map is text to text.
    EnqueuePacket_checkRestart(make(8, D(std::move(done)), {uiStoreId, bSuccess, nAdsType}));
}
void QJNetwork::AddSendPacket_view_ads3(CompleteDelegate_dict done, bool bSuccess, int32_t nAdsType) {
    // Without a store id the success flag sits at index 0 here, while in number 8 it is at index
    // 1. The two rows therefore cannot share key indexes.
    EnqueuePacket_checkRestart(make(19, D(std::move(done)), {bSuccess, nAdsType}));
}
void QJNetwork::AddSendPacket_attendance(CompleteDelegate_dict done) {
    EnqueuePacket(make(9, D(std::move(done))));
}
void QJNetwork::AddSendPacket_achievement(CompleteDelegate_dict done, uint32_t uiAchievementId) {
    EnqueuePacket(make(10, D(std::move(done)), {uiAchievementId}));
}
void QJNetwork::AddSendPacket_storybook(CompleteDelegate_dict done, uint32_t uiStoryBookId,
                                        uint32_t uiShare) {
    EnqueuePacket(make(11, D(std::move(done)), {uiStoryBookId, uiShare}));
}
void QJNetwork::AddSendPacket_sealbook(CompleteDelegate_dict done, uint32_t uiSealBookId, uint32_t uiShare) {
    EnqueuePacket(make(12, D(std::move(done)), {uiSealBookId, uiShare}));
}
void QJNetwork::AddSendPacket_req_notice(CompleteDelegate_dict done) {
    EnqueuePacket(make(13, D(std::move(done))));
}
void QJNetwork::AddSendPacket_req_popupnotice(CompleteDelegate_dict done) {
    EnqueuePacket(make(59, D(std::move(done))));
}
void QJNetwork::AddSendPacket_req_mailbox(CompleteDelegate_dict done) {
    EnqueuePacket(make(14, D(std::move(done))));
}
void QJNetwork::AddSendPacket_read_mailbox(CompleteDelegate_dict done, uint32_t uiMailId) {
    // The empty target fills index 1, and chooseForm takes it as the sign to use the first form of
    // command 15.
    EnqueuePacket(make(15, D(std::move(done)), {uiMailId, std::string()}));
}
void QJNetwork::AddSendPacket_read_mailbox_daily(CompleteDelegate_dict done, uint32_t uiMailId,
                                                 const std::string& strTarget) {
    // Shares number 15 with the plain read. Only a target that is not empty selects the second
    // form, so a call with an empty strTarget is sent as a plain read.
    EnqueuePacket(make(15, D(std::move(done)), {uiMailId, strTarget}));
}
void QJNetwork::AddSendPacket_timeslip_new(CompleteDelegate_dict done, uint32_t uiType) {
    EnqueuePacket(make(16, D(std::move(done)), {uiType}));
}
void QJNetwork::AddSendPacket_achievement_daily(CompleteDelegate_dict done, uint32_t uiAchievementDailyId) {
    EnqueuePacket(make(17, D(std::move(done)), {uiAchievementDailyId}));
}
void QJNetwork::AddSendPacket_getpointdata(CompleteDelegate done) {
    // The mirror handles the reply to number 20 before done runs, and it is told about a failure
    // as well as a success.
    EnqueuePacket(make(20, C(std::move(done))));
}
void QJNetwork::AddSendPacket_makenewpointdata(CompleteDelegate_dict done, const std::string& strNickname) {
    // As with number 20, the mirror is told of success and failure alike; here the caller also
    // gets the dictionary.
    EnqueuePacket(make(21, D(std::move(done)), {strNickname}));
}
void QJNetwork::AddSendPacket_earnpoint(CompleteDelegate done, const std::string& strPointType) {
    // The success flag given to done tells of the exchange, not of the points. A reply whose
    // "result" is false leaves the points in the mirror as they were, yet done can still get true.
    EnqueuePacket(make(22, C(std::move(done)), {strPointType}));
}
void QJNetwork::AddSendPacket_usecrystal(CompleteDelegate_dict done) {
    // The mirror takes the crystal part of the reply whenever "result" is present, even if it is
    // false; the earned points are taken only when it is true.
    EnqueuePacket(make(23, D(std::move(done))));
}
void QJNetwork::AddSendPacket_getpointshoplist(CompleteDelegate_dict done, uint32_t uiPrevPointShopListID) {
    EnqueuePacket(make(24, D(std::move(done)), {uiPrevPointShopListID}));
}
void QJNetwork::AddSendPacket_usepoint(CompleteDelegate_dict done, uint32_t uiPointShopListID,
                                       uint32_t uiID) {
    EnqueuePacket(make(25, D(std::move(done)), {uiPointShopListID, uiID}));
}
void QJNetwork::AddSendPacket_buy_blessofpig(CompleteDelegate_dict done, uint32_t uiBopId) {
    EnqueuePacket(make(26, D(std::move(done)), {uiBopId}));
}
void QJNetwork::AddSendPacket_getrank(CompleteDelegate_dict done, const std::string& strRankType,
                                      int32_t nPage) {
    EnqueuePacket(make(27, D(std::move(done)), {strRankType, nPage}));
}
void QJNetwork::AddSendPacket_getparalleldata(CompleteDelegate done) {
    // The reply is written to the mirror before done runs, so done needs only the flag.
    EnqueuePacket(make(28, C(std::move(done))));
}
void QJNetwork::AddSendPacket_startparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID,
                                                    uint64_t ulDS, const std::string& strPartyChanged,
                                                    const std::string& strCharacterData) {
    // Start (29) and sweep (39) pass the same four arguments in the same order, so a change to one
    // list has to be weighed against the row of the other. The 64-bit ulDS is kept as an integer
    // and does not lose digits through a double.
    EnqueuePacket(make(29, D(std::move(done)), {uiStageID, ulDS, strPartyChanged, strCharacterData}));
}
void QJNetwork::AddSendPacket_sweepparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID,
                                                    uint64_t ulDS, const std::string& strPartyChanged,
                                                    const std::string& strCharacterData) {
    EnqueuePacket(make(39, D(std::move(done)), {uiStageID, ulDS, strPartyChanged, strCharacterData}));
}
void QJNetwork::AddSendPacket_finishparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID,
                                                     uint64_t ulStartedCheckID, uint32_t uiSuccess,
                                                     float fPlayTime, const std::string& strCharacterData) {
    // The play time goes through ArgFloat because a float widened to double shows its binary
    // rounding in JSON: 0.1f would be written as about 0.10000000149 instead of 0.1. The success
    // flag is a number here, not a boolean as in the ad requests.
    EnqueuePacket(make(30, D(std::move(done)),
                       {uiStageID, ulStartedCheckID, uiSuccess, P::ArgFloat(fPlayTime), strCharacterData}));
}
void QJNetwork::AddSendPacket_changepartyparalleldevildom(CompleteDelegate_dict done,
                                                          const std::string& strPartyChanged) {
    EnqueuePacket(make(38, D(std::move(done)), {strPartyChanged}));
}
void QJNetwork::AddSendPacket_getequipdata(CompleteDelegate done) {
    // The mirror takes the equipment only when "result" is true, so done(true) alone does not
    // prove that it was renewed.
    EnqueuePacket(make(31, C(std::move(done))));
}
void QJNetwork::AddSendPacket_buyequipslot(CompleteDelegate_dict done, uint32_t uiCharacterID,
                                           uint64_t ulDS) {
    EnqueuePacket(make(32, D(std::move(done)), {uiCharacterID, ulDS}));
}
void QJNetwork::AddSendPacket_equipdoll(CompleteDelegate_dict done, uint32_t uiCharacterID, uint64_t ulDoll) {
    // Equip (33) and unequip (34) differ only in their number; both send the character first and
    // the doll second.
    EnqueuePacket(make(33, D(std::move(done)), {uiCharacterID, ulDoll}));
}
void QJNetwork::AddSendPacket_unequipdoll(CompleteDelegate_dict done, uint32_t uiCharacterID,
                                          uint64_t ulDoll) {
    EnqueuePacket(make(34, D(std::move(done)), {uiCharacterID, ulDoll}));
}
void QJNetwork::AddSendPacket_selldoll(CompleteDelegate_dict done, uint64_t ulDoll) {
    EnqueuePacket(make(35, D(std::move(done)), {ulDoll}));
}
void QJNetwork::AddSendPacket_selldoll_multi(CompleteDelegate_dict done,
                                             const std::vector<uint64_t>& listDolls, uint64_t ulDS) {
    // The ids travel as one text, so a list of any length fills a single argument and ulDS stays
    // at index 1. The ids 11, 12 and 15 become "11_12_15". An empty list becomes an empty text and
    // the request is still queued.
    EnqueuePacket(make(61, D(std::move(done)), {P::JoinIds(listDolls), ulDS}));
}
void QJNetwork::AddSendPacket_getinvaderreward(CompleteDelegate_dict done) {
    EnqueuePacket(make(36, D(std::move(done))));
}
void QJNetwork::AddSendPacket_evolvedoll(CompleteDelegate_dict done, uint64_t ulDollHost,
                                         uint64_t ulDollMaterial, uint64_t ulDS) {
    // One material, sent as a number. The variant with several materials is number 60, which sends
    // a joined text at the same index.
    EnqueuePacket(make(37, D(std::move(done)), {ulDollHost, ulDollMaterial, ulDS}));
}
void QJNetwork::AddSendPacket_evolvedoll_kkuri(CompleteDelegate_dict done, uint64_t ulDollHost,
                                               const std::vector<uint64_t>& listDollMaterials, uint64_t ulDS,
                                               uint32_t uiGrade) {
    // Joining the materials keeps the positions fixed: host at 0, materials at 1, ulDS at 2 and
    // grade at 3, however many dolls are used.
    EnqueuePacket(make(60, D(std::move(done)), {ulDollHost, P::JoinIds(listDollMaterials), ulDS, uiGrade}));
}
void QJNetwork::AddSendPacket_powerupdoll(CompleteDelegate_dict done, uint64_t ulDollHost,
                                          const std::vector<uint64_t>& listDollMaterials, uint64_t ulDS,
                                          uint32_t uiPower) {
    // Has the same layout as number 60, with the power in place of the grade at index 3.
    EnqueuePacket(make(40, D(std::move(done)), {ulDollHost, P::JoinIds(listDollMaterials), ulDS, uiPower}));
}
void QJNetwork::AddSendPacket_glorylvup(CompleteDelegate_dict done, uint32_t uiGloryID, uint32_t uiNewLevel,
                                        uint64_t ulPignose, uint64_t ulDS) {
    EnqueuePacket(make(41, D(std::move(done)), {uiGloryID, uiNewLevel, ulPignose, ulDS}));
}
void QJNetwork::AddSendPacket_changedoll(CompleteDelegate_dict done, uint64_t ulDoll, uint32_t uiDollIdFrom,
                                         uint32_t uiDollIdTo, uint64_t ulDS) {
    EnqueuePacket(make(42, D(std::move(done)), {ulDoll, uiDollIdFrom, uiDollIdTo, ulDS}));
}
void QJNetwork::AddSendPacket_usecoupon(CompleteDelegate_dict done, const std::string& strCode) {
    EnqueuePacket(make(44, D(std::move(done)), {strCode}));
}
void QJNetwork::AddSendPacket_getraiddata(CompleteDelegate done) {
    // The raid data reaches the caller through the mirror, and only when the reply's "result" is
    // true.
    EnqueuePacket(make(45, C(std::move(done))));
}
void QJNetwork::AddSendPacket_getraidrewardlist(CompleteDelegate done) {
    // The reply carries two lists, the rewards and the doll damage. Each goes to the mirror by
    // itself, and null is passed for one that is absent or is not a list.
    EnqueuePacket(make(46, C(std::move(done))));
}
void QJNetwork::AddSendPacket_raidbig_getlist(CompleteDelegate_dict done) {
    EnqueuePacket(make(47, D(std::move(done))));
}
void QJNetwork::AddSendPacket_raidbig_getrank(CompleteDelegate_dict done, int64_t lRaidID) {
    // Raid ids are signed 64-bit values, unlike the unsigned doll ids, and stay signed in the
    // arguments and in their text form.
    EnqueuePacket(make(48, D(std::move(done)), {lRaidID}));
}
void QJNetwork::AddSendPacket_raidbig_attack(CompleteDelegate_dict done, int64_t lRaidID,
                                             const std::string& costume_data) {
    EnqueuePacket(make(49, D(std::move(done)), {lRaidID, costume_data}));
}
void QJNetwork::AddSendPacket_raidbig_getreward(CompleteDelegate_dict done, int64_t lRaidID) {
    EnqueuePacket(make(50, D(std::move(done)), {lRaidID}));
}
void QJNetwork::AddSendPacket_raidsmall_getlist(CompleteDelegate_dict done, double dTimeFromLast) {
    // The time stays a double. In a text map it is written by ZBNumberFormat, not by the JSON
    // writer.
    EnqueuePacket(make(51, D(std::move(done)), {dTimeFromLast}));
}
void QJNetwork::AddSendPacket_raidsmall_getrank(CompleteDelegate_dict done, int64_t lRaidID) {
    EnqueuePacket(make(52, D(std::move(done)), {lRaidID}));
}
void QJNetwork::AddSendPacket_raidsmall_attack(CompleteDelegate_dict done, int64_t lRaidID,
                                               const std::string& costume_data) {
    EnqueuePacket(make(53, D(std::move(done)), {lRaidID, costume_data}));
}
void QJNetwork::AddSendPacket_raidsmall_getreward(CompleteDelegate_dict done, int64_t lRaidID) {
    EnqueuePacket(make(54, D(std::move(done)), {lRaidID}));
}
void QJNetwork::AddSendPacket_pigshop_getitemlist(CompleteDelegate_dict done) {
    EnqueuePacket(make(55, D(std::move(done))));
}
void QJNetwork::AddSendPacket_pigshop_getshoplist(CompleteDelegate_dict done) {
    EnqueuePacket(make(56, D(std::move(done))));
}
void QJNetwork::AddSendPacket_pigshop_forcerefresh(CompleteDelegate_dict done, int64_t lShopID,
                                                   uint32_t uiDS) {
    EnqueuePacket(make(57, D(std::move(done)), {lShopID, uiDS}));
}
void QJNetwork::AddSendPacket_pigshop_play(CompleteDelegate_dict done, int64_t lShopID, int64_t lPlayCount,
                                           int64_t lPigCoin) {
    EnqueuePacket(make(58, D(std::move(done)), {lShopID, lPlayCount, lPigCoin}));
}
void QJNetwork::AddSendPacket_pigshop_changecoin(CompleteDelegate_dict done, int64_t lRaidtoken) {
    EnqueuePacket(make(65, D(std::move(done)), {lRaidtoken}));
}
void QJNetwork::AddSendPacket_macrocheck(BasicDelegate done, const std::string& strType,
                                         const std::string& strTitle, const std::string& strReason) {
    // The caller gives three texts; the "device" key of this command is filled by hookValue when
    // the request is built. Since done has no result, it cannot tell the caller whether the report
    // arrived.
    EnqueuePacket(make(62, B(std::move(done)), {strType, strTitle, strReason}));
}
void QJNetwork::AddSendPacket_pet_getlist(CompleteDelegate done) {
    // The pet list is written to the mirror before done runs; a failed request leaves the mirror's
    // pets alone.
    EnqueuePacket(make(63, C(std::move(done))));
}
void QJNetwork::AddSendPacket_pet_levelup(CompleteDelegate_dict done, uint32_t uiPetID) {
    EnqueuePacket(make(64, D(std::move(done)), {uiPetID}));
}

// Differs from the ShowWait variant in its initializer and in being queued through
// EnqueuePacket_startIfIdle, which no other entry point here uses.
void QJNetwork::ImmediatelyAddSendPacket_savegame(CompleteDelegate done, bool bShowRetryMessage,
                                                  bool bForceSave) {
    auto p = std::make_unique<QJNetwork_Packet_100_savegame>();
    p->InitializeData(std::move(done), bShowRetryMessage, bForceSave);
    EnqueuePacket_startIfIdle(std::move(p));
}

void QJNetwork::AddSendPacket_savegame_StartSave(CompleteDelegate done) {
    auto p = std::make_unique<QJNetwork_Packet_100_savegame>();
    // The caller is offered no retry or force choice for this save; the flag is fixed.
    p->InitializeDataStartSave(std::move(done), true);
    EnqueuePacket(std::move(p));
}

void QJNetwork::AddSendPacket_savegame_ShowWait(CompleteDelegate done, bool bShowRetryMessage,
                                                bool bForceSave) {
    auto p = std::make_unique<QJNetwork_Packet_100_savegame>();
    p->InitializeDataShowWait(std::move(done), bShowRetryMessage, bForceSave);
    EnqueuePacket(std::move(p));
}

namespace {

// Saves and, on failure, calls itself again from the completion of the failed save, so two
// attempts of one purchase are never queued together. Attempts count from 1: with a limit of 3,
// failures of 1 and 2 queue another save and a failure of 3 reports false. The callback is shared
// because it has to live through all the attempts and the lambda that holds it must be copyable.
void saveBeforePurchase(std::shared_ptr<QJNetwork::CompleteDelegate> done, int nAttempt) {
    QJNetwork& network = QJNetwork::Instance();
    // Nothing can be uploaded then; the purchase is abandoned instead of waiting for ever.
    if (!network.IsLoggedIn() || QJNetworkHooks::Get().IsRestarting()) {
        if (*done) (*done)(false);
        return;
    }
    // The lambda holds its own share of done and a copy of the attempt number, because this
    // function has returned long before the save completes.
    network.AddSendPacket_savegame_ShowWait(
        [done, nAttempt](bool bSuccess) {
            // A success ends the chain at once, whatever the attempt. At the limit the same branch
            // passes the last result on, so done runs once and not once per attempt.
            if (bSuccess || nAttempt >= QJNetwork::kSaveBeforePurchaseAttempts) {
                if (*done) (*done)(bSuccess);
                return;
            }
            saveBeforePurchase(done, nAttempt + 1);
        },
        true, false);
}

}  // namespace

// The purchase is meant to go on only after done(true). False covers both a save that failed on
// its last attempt and a player who is not logged in or is restarting.
void QJNetwork::AddSendPacket_savegame_BeforePurchase(CompleteDelegate done) {
    saveBeforePurchase(std::make_shared<CompleteDelegate>(std::move(done)), 1);
}

void QJNetwork::AddSendPacket_loadgame(CompleteDelegate_dict done, uint64_t ulSC) {
    // Number 101 has no case in applyToMirror, so the loaded reply goes to the callback alone and
    // the caller has to apply it.
    EnqueuePacket(make(101, D(std::move(done)), {ulSC}));
}

// Takes no callback, so the caller does not learn whether the log arrived.
void QJNetwork::AddSendPacket_clientlog(const std::string& strLog) {
    auto p = std::make_unique<QJNetwork_Packet_999_clientlog>();
    p->InitializeData(strLog);
    EnqueuePacket(std::move(p));
}
