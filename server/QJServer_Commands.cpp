/*
 * Builds the table of commands in the constructor and looks handlers up in it by exact text.
 */
#include "server/QJServer_Commands.h"

#include "server/QJServer_CmdDolls.h"
#include "server/QJServer_CmdEconomy.h"
#include "server/QJServer_CmdPoints.h"
#include "server/QJServer_CmdRaids.h"
#include "server/QJServer_CmdRewards.h"
#include "server/QJServer_CmdSave.h"
#include "server/QJServer_CmdShop.h"
#include "server/QJServer_CmdStages.h"
#include "server/QJServer_CmdStartup.h"

QJServer_Commands::QJServer_Commands() {
    // Add overwrites, so if two groups used the same command text, the later one here would win.
    QJServer_CmdStartup::Register(*this);
    QJServer_CmdSave::Register(*this);
    QJServer_CmdEconomy::Register(*this);
    QJServer_CmdPoints::Register(*this);
    QJServer_CmdDolls::Register(*this);
    QJServer_CmdRaids::Register(*this);
    QJServer_CmdStages::Register(*this);
    QJServer_CmdShop::Register(*this);
    QJServer_CmdRewards::Register(*this);
}

const QJServer_Commands::Handler* QJServer_Commands::Find(const std::string& strCommand) const {
    auto it = m_handlers.find(strCommand);
    // Null means an unknown command. The pointer stays valid as long as its map entry does.
    return it == m_handlers.end() ? nullptr : &it->second;
}
