#pragma once
// Command handlers: The side mode (stages, sweeps, party) and the big and small raids.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdRaids {
public:
    static void Register(QJServer_Commands& commands);
};
