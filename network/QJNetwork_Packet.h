#pragma once
// Base of every server request held in the queue. A request is built (Initialized), started at the
// head of the queue (Processing) and completes once (Finished); the queue removes a finished head
// at its next tick.

#include <cstdint>

class QJNetwork_Packet {
public:
    enum class ePacketStatus : int32_t { None = 0, Initialized = 1, Processing = 2, Finished = 3 };

    QJNetwork_Packet() = default;
    virtual ~QJNetwork_Packet() = default;
    QJNetwork_Packet(const QJNetwork_Packet&) = delete;
    QJNetwork_Packet& operator=(const QJNetwork_Packet&) = delete;

    ePacketStatus PacketStatus() const { return m_packetStatus; }

    // Sets Processing and posts the request, or finishes at once where the request decides so.
    virtual void ProcessPacket() = 0;
    virtual bool Need_ShowWaitServer() const { return true; }
    // A "savegame" upload (the queue can find and remove them).
    virtual bool IsSavePacket() const { return false; }
    // The command number of the request's row.
    virtual int CommandNumber() const = 0;
    // The request left the queue without completing (server error, restart hold, clear): its
    // completion never runs (a caller's failure path, such as a retry or a quit, must not run
    // while the game restarts) and is released here.
    virtual void OnDropped() = 0;

protected:
    ePacketStatus m_packetStatus = ePacketStatus::None;
};
