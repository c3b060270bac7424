#pragma once
// Command handlers: Doll slots, equipping, selling, evolving, powering up and pet levels.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdDolls {
public:
    static void Register(QJServer_Commands& commands);
};
