#pragma once
// Command handlers: purchases paid in gems and pig noses (costumes, grace, bless and glory), the
// time slip, the overlay advert bonus and account links.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdEconomy {
public:
    static void Register(QJServer_Commands& commands);
};
