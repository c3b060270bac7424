#pragma once
// Command handlers: The box lottery shop: catalogue, shops with their stock, refreshes, draws and the token
// exchange.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdShop {
public:
    static void Register(QJServer_Commands& commands);
};
