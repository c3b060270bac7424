#pragma once
// The game's side of the server protocol: the login status, a strict first-in first-out queue of
// requests of which exactly one is in flight, the wait overlay while requests that want it are
// queued, and the player-facing reactions to failures (login-failed, client-version and banned
// boxes, the help mail, the hand-over to the top controller's restart). Screens reach the server
// only through the entry points below; the request is built on the wire when it reaches the head.
//
// The entry points are defined in the request library (packets), which sits above the
// player state; the queue and the reactions live here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "network/QJLoginType.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_Packet;

class QJNetwork : public engine::Component {
public:
    enum class eLoginStatus : int32_t {
        none = 0,
        TryingGameCenter = 1,
        FailedGameCenter = 2,
        TryingGameServer = 3,
        FailedGameServer = 4,
        LoggedIn = 5
    };

    using BasicDelegate = std::function<void()>;
    using CompleteDelegate = std::function<void(bool bSuccess)>;
    // The reply dictionary is null on failure; it lives only for the call.
    using CompleteDelegate_dict = std::function<void(bool bSuccess, const QJNetwork_Reply::Dict* pDictData)>;
    // Login: 0 logged in, 700 no account yet, 720 nickname taken, -777 platform sign-in failed.
    using CompleteDelegate_error = std::function<void(int nError)>;

    // The client; the first use creates the persistent object "QJNetwork" with the client, the
    // transport and the server-state mirror.
    static QJNetwork& Instance();
    // The instance when one exists (no creation).
    static QJNetwork* Find();

    QJNetwork() = default;
    ~QJNetwork() override;

    void Awake() override;
    void OnDestroy() override;
    // The queue pump, once a frame.
    void Update(float dt) override;

    // Makes the cipher object and, on the first call, readies the queues (defined with the entry
    // points, as it also registers the mirror's earn-point sender).
    void InitializeNetwork();
    bool IsInitialized() const { return m_bInitialized; }

    eLoginStatus LoginStatus() const { return m_loginStatus; }
    void SetLoginStatus(eLoginStatus status) { m_loginStatus = status; }
    bool IsLoggedIn() const { return m_loginStatus == eLoginStatus::LoggedIn; }

    void EnqueuePacket(std::unique_ptr<QJNetwork_Packet> packet);
    // While the top controller restarts, the request waits in the backup list instead.
    void EnqueuePacket_checkRestart(std::unique_ptr<QJNetwork_Packet> packet);
    // Enqueues, and starts the request in the same call when the queue was empty (the immediate save).
    void EnqueuePacket_startIfIdle(std::unique_ptr<QJNetwork_Packet> packet);
    void CheckWaitServer();
    void ShowWaitServer();
    void HideWaitServer();
    void ShowWaitServer_GameService(BasicDelegate cancel);
    void ShowWaitServer_FaceBook(BasicDelegate cancel);

    // One tick of the pump now.
    void ProcessPacketNow();
    bool IsSendingSavePacket() const;
    // Requests that leave the queue without having completed (cleared, held back over a restart,
    // dropped by a server error) never call back; a caller that waits for its answer asks
    // IsCommandQueued whether it is still coming.
    void ClearPacketQueue();
    void ClearSavePacketQueue();
    void BackupPacketQueue();
    void RestoreBackupPacketQueue();
    size_t QueueLength() const { return m_listPacketQueue.size(); }
    // A request of the command ("attendance", ...) is queued or held back over a restart and has
    // not completed.
    bool IsCommandQueued(std::string_view strCommand) const;
    size_t BackupLength() const { return m_listPacketQueue_backup.size(); }
    const QJNetwork_Packet* HeadPacket() const;

    // Failure reactions.
    void ShowMessage_ServerErrorExitGame(int nError);
    void ShowMessage_ServerLoginErrorExitGame(int nError);
    void ShowMessage_DifferentClientVersion();
    void ShowMessage_BannedUser();
    void OnOkQuit();

    std::string GetLoggedInID() const;
    static std::string myEscapeURL(const std::string& strText);
    // The "mailto:" address of the help mail, or empty when the help address is not one plain
    // address (it comes from the server and must not add fields to the mail).
    std::string BuildHelpMailURL() const;

    // Entry points (packets). Arguments are captured now; session, IV, pointer position and
    // saved-game texts are read when the request is posted.
    void AddSendPacket_login(CompleteDelegate_error done);
    void AddSendPacket_flogin(CompleteDelegate_error done, const std::string& strNickName);
    void AddSendPacket_connectaccount(CompleteDelegate_dict done, eLoginType loginType);
    void AddSendPacket_checksession(CompleteDelegate done);
    void AddSendPacket_getgamedata(CompleteDelegate done);
    void AddSendPacket_buy_costume(CompleteDelegate_dict done, uint32_t uiCostumeId);
    void AddSendPacket_buy_goplvup(CompleteDelegate_dict done, uint32_t uiGopId);
    void AddSendPacket_buy_exchangegemto(CompleteDelegate_dict done, uint32_t uiStoreId);
    void AddSendPacket_view_ads(CompleteDelegate_dict done, uint32_t uiStoreId, bool bSuccess,
                                int32_t nAdsType);
    void AddSendPacket_view_ads3(CompleteDelegate_dict done, bool bSuccess, int32_t nAdsType);
    void AddSendPacket_attendance(CompleteDelegate_dict done);
    void AddSendPacket_achievement(CompleteDelegate_dict done, uint32_t uiAchievementId);
    void AddSendPacket_storybook(CompleteDelegate_dict done, uint32_t uiStoryBookId, uint32_t uiShare);
    void AddSendPacket_sealbook(CompleteDelegate_dict done, uint32_t uiSealBookId, uint32_t uiShare);
    void AddSendPacket_req_notice(CompleteDelegate_dict done);
    void AddSendPacket_req_popupnotice(CompleteDelegate_dict done);
    void AddSendPacket_req_mailbox(CompleteDelegate_dict done);
    void AddSendPacket_read_mailbox(CompleteDelegate_dict done, uint32_t uiMailId);
    void AddSendPacket_read_mailbox_daily(CompleteDelegate_dict done, uint32_t uiMailId,
                                          const std::string& strTarget);
    void AddSendPacket_timeslip_new(CompleteDelegate_dict done, uint32_t uiType);
    void AddSendPacket_achievement_daily(CompleteDelegate_dict done, uint32_t uiAchievementDailyId);
    void AddSendPacket_getpointdata(CompleteDelegate done);
    void AddSendPacket_makenewpointdata(CompleteDelegate_dict done, const std::string& strNickname);
    void AddSendPacket_earnpoint(CompleteDelegate done, const std::string& strPointType);
    void AddSendPacket_usecrystal(CompleteDelegate_dict done);
    void AddSendPacket_getpointshoplist(CompleteDelegate_dict done, uint32_t uiPrevPointShopListID);
    void AddSendPacket_usepoint(CompleteDelegate_dict done, uint32_t uiPointShopListID, uint32_t uiID);
    void AddSendPacket_buy_blessofpig(CompleteDelegate_dict done, uint32_t uiBopId);
    void AddSendPacket_getrank(CompleteDelegate_dict done, const std::string& strRankType, int32_t nPage);
    void AddSendPacket_getparalleldata(CompleteDelegate done);
    void AddSendPacket_startparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID, uint64_t ulDS,
                                             const std::string& strPartyChanged,
                                             const std::string& strCharacterData);
    void AddSendPacket_sweepparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID, uint64_t ulDS,
                                             const std::string& strPartyChanged,
                                             const std::string& strCharacterData);
    void AddSendPacket_finishparalleldevildom(CompleteDelegate_dict done, uint32_t uiStageID,
                                              uint64_t ulStartedCheckID, uint32_t uiSuccess, float fPlayTime,
                                              const std::string& strCharacterData);
    void AddSendPacket_changepartyparalleldevildom(CompleteDelegate_dict done,
                                                   const std::string& strPartyChanged);
    void AddSendPacket_getequipdata(CompleteDelegate done);
    void AddSendPacket_buyequipslot(CompleteDelegate_dict done, uint32_t uiCharacterID, uint64_t ulDS);
    void AddSendPacket_equipdoll(CompleteDelegate_dict done, uint32_t uiCharacterID, uint64_t ulDoll);
    void AddSendPacket_unequipdoll(CompleteDelegate_dict done, uint32_t uiCharacterID, uint64_t ulDoll);
    void AddSendPacket_selldoll(CompleteDelegate_dict done, uint64_t ulDoll);
    void AddSendPacket_selldoll_multi(CompleteDelegate_dict done, const std::vector<uint64_t>& listDolls,
                                      uint64_t ulDS);
    void AddSendPacket_getinvaderreward(CompleteDelegate_dict done);
    void AddSendPacket_evolvedoll(CompleteDelegate_dict done, uint64_t ulDollHost, uint64_t ulDollMaterial,
                                  uint64_t ulDS);
    void AddSendPacket_evolvedoll_kkuri(CompleteDelegate_dict done, uint64_t ulDollHost,
                                        const std::vector<uint64_t>& listDollMaterials, uint64_t ulDS,
                                        uint32_t uiGrade);
    void AddSendPacket_powerupdoll(CompleteDelegate_dict done, uint64_t ulDollHost,
                                   const std::vector<uint64_t>& listDollMaterials, uint64_t ulDS,
                                   uint32_t uiPower);
    void AddSendPacket_glorylvup(CompleteDelegate_dict done, uint32_t uiGloryID, uint32_t uiNewLevel,
                                 uint64_t ulPignose, uint64_t ulDS);
    void AddSendPacket_changedoll(CompleteDelegate_dict done, uint64_t ulDoll, uint32_t uiDollIdFrom,
                                  uint32_t uiDollIdTo, uint64_t ulDS);
    void AddSendPacket_usecoupon(CompleteDelegate_dict done, const std::string& strCode);
    void AddSendPacket_getraiddata(CompleteDelegate done);
    void AddSendPacket_getraidrewardlist(CompleteDelegate done);
    void AddSendPacket_raidbig_getlist(CompleteDelegate_dict done);
    void AddSendPacket_raidbig_getrank(CompleteDelegate_dict done, int64_t lRaidID);
    void AddSendPacket_raidbig_attack(CompleteDelegate_dict done, int64_t lRaidID,
                                      const std::string& costume_data);
    void AddSendPacket_raidbig_getreward(CompleteDelegate_dict done, int64_t lRaidID);
    void AddSendPacket_raidsmall_getlist(CompleteDelegate_dict done, double dTimeFromLast);
    void AddSendPacket_raidsmall_getrank(CompleteDelegate_dict done, int64_t lRaidID);
    void AddSendPacket_raidsmall_attack(CompleteDelegate_dict done, int64_t lRaidID,
                                        const std::string& costume_data);
    void AddSendPacket_raidsmall_getreward(CompleteDelegate_dict done, int64_t lRaidID);
    void AddSendPacket_pigshop_getitemlist(CompleteDelegate_dict done);
    void AddSendPacket_pigshop_getshoplist(CompleteDelegate_dict done);
    void AddSendPacket_pigshop_forcerefresh(CompleteDelegate_dict done, int64_t lShopID, uint32_t uiDS);
    void AddSendPacket_pigshop_play(CompleteDelegate_dict done, int64_t lShopID, int64_t lPlayCount,
                                    int64_t lPigCoin);
    void AddSendPacket_pigshop_changecoin(CompleteDelegate_dict done, int64_t lRaidtoken);
    void AddSendPacket_macrocheck(BasicDelegate done, const std::string& strType, const std::string& strTitle,
                                  const std::string& strReason);
    void AddSendPacket_pet_getlist(CompleteDelegate done);
    void AddSendPacket_pet_levelup(CompleteDelegate_dict done, uint32_t uiPetID);
    // Saves: a plain save (started in the same call when the queue was empty), the start-up upload
    // of the local copy (retry box on), and a save with the wait overlay.
    void ImmediatelyAddSendPacket_savegame(CompleteDelegate done, bool bShowRetryMessage, bool bForceSave);
    void AddSendPacket_savegame_StartSave(CompleteDelegate done);
    void AddSendPacket_savegame_ShowWait(CompleteDelegate done, bool bShowRetryMessage, bool bForceSave);
    // A save that must succeed before a gem purchase (wait overlay, retry box): after a failure it
    // is tried again, kSaveBeforePurchaseAttempts times in all, and given up with done(false) as
    // soon as the player is not logged in or the game restarts.
    static constexpr int kSaveBeforePurchaseAttempts = 3;
    void AddSendPacket_savegame_BeforePurchase(CompleteDelegate done);
    void AddSendPacket_loadgame(CompleteDelegate_dict done, uint64_t ulSC);
    void AddSendPacket_clientlog(const std::string& strLog);

private:
    using Queue = std::vector<std::unique_ptr<QJNetwork_Packet>>;
    // Starts the head as the pump does: retry count reset, then ProcessPacket.
    void startHead();
    // Releases every dropped request (its callback never runs) after the queue no longer holds them.
    void dropPackets(Queue&& dropped);
    void onGoToStore();
    void onSendMail();

    bool m_bInitialized = false;
    Queue m_listPacketQueue;
    Queue m_listPacketQueue_backup;
    // Dropped requests live until the next tick: one may be dropped from inside its own completion.
    Queue m_listDropped;
    eLoginStatus m_loginStatus = eLoginStatus::none;
};
