#pragma once
// Command handlers: Purchases, rewards and claims paid in gems and pig noses; the time slip; account links
// and coupons.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdEconomy {
public:
    static void Register(QJServer_Commands& commands);
};
