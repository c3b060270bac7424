#pragma once
// Command handlers: Travel points: earning, crystals, the point shop, rankings and the weekly invader reward.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdPoints {
public:
    static void Register(QJServer_Commands& commands);
};
