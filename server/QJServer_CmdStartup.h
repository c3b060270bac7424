#pragma once
// Command handlers: Start-up data: game data, points, side mode, equipment, raids, pets and notices; and the
// state a new player starts with.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdStartup {
public:
    static void Register(QJServer_Commands& commands);
    // Currencies, a few dolls, slots and welcome mails for a new account; false on a database fault.
    static bool GiveStartingState(QJServer_Context& ctx);
};
