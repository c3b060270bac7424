#pragma once
// Command handlers: The saved game (upload, load by save count) and the client's error reports.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdSave {
public:
    static void Register(QJServer_Commands& commands);
    // A resent upload (its first reply was lost): merged into the stored save, not counted again.
    static void MergeResentSave(QJServer_Context& ctx);
    // The time slip uploads the state after the slip: stored and counted like a save.
    static bool StoreTimeSlipSave(QJServer_Context& ctx);
};
