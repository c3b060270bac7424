#pragma once
// What the shell asks of the server connection: the login, the start-up requests, the saves and
// the client log, named as QJNetwork names them. Until the connection library is linked in, every
// request fails at once (the shell then shows its failure boxes), so nothing waits forever; the
// connection and tests install their own.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class QJShellNetwork {
public:
    using Dict = nlohmann::ordered_json;
    using CompleteDelegate = std::function<void(bool bSuccess)>;
    using CompleteDelegate_dict = std::function<void(bool bSuccess, const Dict* dict)>;
    using CompleteDelegate_error = std::function<void(int nError)>;
    using BasicDelegate = std::function<void()>;

    virtual ~QJShellNetwork() = default;

    virtual void InitializeNetwork() {}
    virtual bool IsLoggedIn() { return false; }
    virtual void CheckWaitServer() {}

    virtual void AddSendPacket_login(CompleteDelegate_error cb) { cb(-777); }
    virtual void AddSendPacket_flogin(CompleteDelegate_error cb, const std::string& /*nick*/) { cb(-777); }
    virtual void AddSendPacket_getgamedata(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_getpointdata(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_makenewpointdata(CompleteDelegate_dict cb, const std::string& /*nick*/) {
        cb(false, nullptr);
    }
    virtual void AddSendPacket_getparalleldata(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_getequipdata(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_getraiddata(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_getraidrewardlist(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_pet_getlist(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_req_popupnotice(CompleteDelegate_dict cb) { cb(false, nullptr); }
    virtual void AddSendPacket_loadgame(CompleteDelegate_dict cb, uint64_t /*saveCount*/) {
        cb(false, nullptr);
    }
    virtual void AddSendPacket_savegame_StartSave(CompleteDelegate cb) { cb(false); }
    virtual void AddSendPacket_savegame_ShowWait(CompleteDelegate cb, bool /*retry*/, bool /*force*/) {
        cb(false);
    }
    virtual void ImmediatelyAddSendPacket_savegame(CompleteDelegate cb, bool /*retry*/, bool /*force*/) {
        cb(false);
    }
    virtual void AddSendPacket_clientlog(const std::string& /*text*/) {}
    virtual void BackupPacketQueue() {}
    virtual void RestoreBackupPacketQueue() {}
    virtual void ShowMessage_DifferentClientVersion() {}
    // Quits after a server failure the player cannot retry.
    virtual void ForceQuit() {}

    // A picture download through the verified transport (https certificates checked); done gets
    // the bytes, or false with the error text. Bodies above maxBytes fail.
    using PictureDelegate =
        std::function<void(bool bSuccess, const std::string& bytes, const std::string& error)>;
    virtual void GetPicture(const std::string& url, size_t maxBytes, PictureDelegate done);

    // The server-state mirror.
    virtual bool HaveNickname() { return false; }
    virtual bool HaveRaidRewards() { return false; }
    virtual uint64_t GetServerSaveCount() { return 0; }

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJShellNetwork& Get();
    static void Install(QJShellNetwork* network);
    static bool IsInstalled();
};
