#pragma once
// Command handlers of the reward and record windows: the mailbox, coupons, the daily check-in,
// the claims of achievements, daily missions, story pages and seals, rewarded adverts and the gem
// exchange.

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdRewards {
public:
    static void Register(QJServer_Commands& commands);

    // The mails a new account finds: one of each item type, a two-item gift and a daily mail.
    static bool GiveWelcomeMails(QJServer_Context& ctx);
    // Whether the account has a mail it can claim now (the notice's mail badge).
    static bool HaveMail(QJServer_Context& ctx);
};
