// Every entry point of the game's client, as the game calls it, against the local server with the
// validation switch strict: each request matches its row and every one is answered.

#include <functional>

#include "LoopbackFixture.h"
#include "network/QJNetwork_Reply.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

// One client and one server session serve the whole list, so the calls run one after another and
// each meets the state that the earlier ones left. Only the fact of an answer is checked: the
// callbacks throw away the result flag and the reply, so a purchase that the server turns down
// counts as answered just like one it grants.
TEST_F(LoopbackTest, EveryEntryPointIsAnsweredByTheStrictServer) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest());
    MakePlayerState();
    // The one counter behind all three callback shapes. They hold it by reference and it is never
    // reset, so each call is judged by the difference it makes.
    int done = 0;
    // d, f and b differ only in the signature that the entry points take: a flag with a reply, a
    // flag alone, or nothing, which only macrocheck uses.
    auto d = [&](bool, const Dict*) { ++done; };
    auto f = [&](bool) { ++done; };
    auto b = [&] { ++done; };
    // The value is 2^32 + 7, so cut to 32 bits it would read 7. The doll calls below build their
    // other ids from it, doll + 7 = 4294967310 and doll + 14 = 4294967317, which need 64 bits as
    // well.
    const uint64_t doll = 4294967303ull;  // the new player's first doll
    // The name is only a label for failure messages and is not compared with what is sent; it can
    // differ from the method, as getequipdata2 does for AddSendPacket_getequipdata. A vector of
    // pairs keeps the written order and lets savegame stand twice, for two methods. The lambdas
    // capture the callbacks by reference, so the list must not outlive this scope.
    const std::vector<std::pair<const char*, std::function<void(QJNetwork&)>>> calls = {
        {"checksession", [&](QJNetwork& n) { n.AddSendPacket_checksession(f); }},
        {"getgamedata", [&](QJNetwork& n) { n.AddSendPacket_getgamedata(f); }},
        {"getpointdata", [&](QJNetwork& n) { n.AddSendPacket_getpointdata(f); }},
        {"makenewpointdata", [&](QJNetwork& n) { n.AddSendPacket_makenewpointdata(d, "Looper"); }},
        {"getparalleldata", [&](QJNetwork& n) { n.AddSendPacket_getparalleldata(f); }},
        {"getequipdata2", [&](QJNetwork& n) { n.AddSendPacket_getequipdata(f); }},
        {"getraiddata", [&](QJNetwork& n) { n.AddSendPacket_getraiddata(f); }},
        {"getraidrewardlist", [&](QJNetwork& n) { n.AddSendPacket_getraidrewardlist(f); }},
        {"pet_getlist", [&](QJNetwork& n) { n.AddSendPacket_pet_getlist(f); }},
        {"loadgame", [&](QJNetwork& n) { n.AddSendPacket_loadgame(d, 0); }},
        {"savegame", [&](QJNetwork& n) { n.AddSendPacket_savegame_StartSave(f); }},
        {"savegame", [&](QJNetwork& n) { n.AddSendPacket_savegame_ShowWait(f, true, true); }},
        {"req_notice", [&](QJNetwork& n) { n.AddSendPacket_req_notice(d); }},
        {"req_popupnotice", [&](QJNetwork& n) { n.AddSendPacket_req_popupnotice(d); }},
        {"buy_costume", [&](QJNetwork& n) { n.AddSendPacket_buy_costume(d, 12); }},
        {"buy_gop_lvup", [&](QJNetwork& n) { n.AddSendPacket_buy_goplvup(d, 10101); }},
        {"buy_exchangegemto", [&](QJNetwork& n) { n.AddSendPacket_buy_exchangegemto(d, 11); }},
        {"view_ads", [&](QJNetwork& n) { n.AddSendPacket_view_ads(d, 2, true, 0); }},
        {"view_ads3", [&](QJNetwork& n) { n.AddSendPacket_view_ads3(d, false, -1); }},
        {"attendance", [&](QJNetwork& n) { n.AddSendPacket_attendance(d); }},
        {"achievement", [&](QJNetwork& n) { n.AddSendPacket_achievement(d, 1); }},
        {"storybook", [&](QJNetwork& n) { n.AddSendPacket_storybook(d, 1, 0); }},
        {"sealbook", [&](QJNetwork& n) { n.AddSendPacket_sealbook(d, 2, 1); }},
        {"req_mailbox", [&](QJNetwork& n) { n.AddSendPacket_req_mailbox(d); }},
        {"read_mailbox", [&](QJNetwork& n) { n.AddSendPacket_read_mailbox(d, 1); }},
        {"read_mailbox_daily", [&](QJNetwork& n) { n.AddSendPacket_read_mailbox_daily(d, 3, "repeat_002"); }},
        {"timeslipnew", [&](QJNetwork& n) { n.AddSendPacket_timeslip_new(d, 0); }},
        {"dailymission", [&](QJNetwork& n) { n.AddSendPacket_achievement_daily(d, 1); }},
        {"earnpoint", [&](QJNetwork& n) { n.AddSendPacket_earnpoint(f, "pigclick"); }},
        {"usecrystal", [&](QJNetwork& n) { n.AddSendPacket_usecrystal(d); }},
        {"getpointshoplist", [&](QJNetwork& n) { n.AddSendPacket_getpointshoplist(d, 0); }},
        {"usepoint", [&](QJNetwork& n) { n.AddSendPacket_usepoint(d, 3, 1); }},
        {"buy_blessofpig", [&](QJNetwork& n) { n.AddSendPacket_buy_blessofpig(d, 1); }},
        {"getrank", [&](QJNetwork& n) { n.AddSendPacket_getrank(d, "invader", 0); }},
        {"getinvaderreward", [&](QJNetwork& n) { n.AddSendPacket_getinvaderreward(d); }},
        {"glorylvup", [&](QJNetwork& n) { n.AddSendPacket_glorylvup(d, 1, 1, 110, 0); }},
        {"connectaccount", [&](QJNetwork& n) { n.AddSendPacket_connectaccount(d, eLoginType::Guest); }},
        {"usecoupon", [&](QJNetwork& n) { n.AddSendPacket_usecoupon(d, "WELCOME"); }},
        {"startparalleldevildom",
         [&](QJNetwork& n) { n.AddSendPacket_startparalleldevildom(d, 1, 0, "0", "c"); }},
        {"finishparalleldevildom",
         [&](QJNetwork& n) { n.AddSendPacket_finishparalleldevildom(d, 1, 1, 1, 12.5f, "c"); }},
        {"sweepparalleldevildom",
         [&](QJNetwork& n) { n.AddSendPacket_sweepparalleldevildom(d, 1, 50, "0", "c"); }},
        {"changepartyparalleldevildom",
         [&](QJNetwork& n) { n.AddSendPacket_changepartyparalleldevildom(d, "1004 2 4"); }},
        {"buyequipslot", [&](QJNetwork& n) { n.AddSendPacket_buyequipslot(d, 1, 100); }},
        {"equipdoll", [&](QJNetwork& n) { n.AddSendPacket_equipdoll(d, 1, doll + 7); }},
        {"unequipdoll", [&](QJNetwork& n) { n.AddSendPacket_unequipdoll(d, 1, doll); }},
        {"selldoll_2", [&](QJNetwork& n) { n.AddSendPacket_selldoll(d, doll + 14); }},
        {"selldoll_multi",
         [&](QJNetwork& n) {
             // Two ids go out in one list, 4294967303 and 4294967310; evolvedoll_kkuri and
             // powerupdoll below take a list too, there with one id.
             n.AddSendPacket_selldoll_multi(d, {doll, doll + 7}, 20);
         }},
        {"evolvedoll", [&](QJNetwork& n) { n.AddSendPacket_evolvedoll(d, doll, doll + 7, 100); }},
        {"evolvedoll_kkuri",
         [&](QJNetwork& n) { n.AddSendPacket_evolvedoll_kkuri(d, doll, {doll + 7}, 100, 2); }},
        {"powerupdoll", [&](QJNetwork& n) { n.AddSendPacket_powerupdoll(d, doll, {doll + 7}, 100, 1); }},
        {"changedoll", [&](QJNetwork& n) { n.AddSendPacket_changedoll(d, doll, 10001, 10002, 20); }},
        {"pet_levelup", [&](QJNetwork& n) { n.AddSendPacket_pet_levelup(d, 3001); }},
        {"raidbig_getlist", [&](QJNetwork& n) { n.AddSendPacket_raidbig_getlist(d); }},
        {"raidbig_getrank", [&](QJNetwork& n) { n.AddSendPacket_raidbig_getrank(d, 1); }},
        {"raidbig_attack", [&](QJNetwork& n) { n.AddSendPacket_raidbig_attack(d, 1, "c"); }},
        {"raidbig_getreward", [&](QJNetwork& n) { n.AddSendPacket_raidbig_getreward(d, 1); }},
        {"raidsmall_getlist", [&](QJNetwork& n) { n.AddSendPacket_raidsmall_getlist(d, 12.5); }},
        {"raidsmall_attack", [&](QJNetwork& n) { n.AddSendPacket_raidsmall_attack(d, 0, "c"); }},
        {"raidsmall_getrank", [&](QJNetwork& n) { n.AddSendPacket_raidsmall_getrank(d, 2); }},
        {"raidsmall_getreward", [&](QJNetwork& n) { n.AddSendPacket_raidsmall_getreward(d, 2); }},
        {"macrocheck", [&](QJNetwork& n) { n.AddSendPacket_macrocheck(b, "success", "t", "r"); }},
        {"pigshop2_getitemlist", [&](QJNetwork& n) { n.AddSendPacket_pigshop_getitemlist(d); }},
        {"pigshop2_getshoplist", [&](QJNetwork& n) { n.AddSendPacket_pigshop_getshoplist(d); }},
        {"pigshop2_forcerefresh", [&](QJNetwork& n) { n.AddSendPacket_pigshop_forcerefresh(d, 1, 0); }},
        {"pigshop2_play", [&](QJNetwork& n) { n.AddSendPacket_pigshop_play(d, 1, 2, 20); }},
        {"pigshop2_changecoin", [&](QJNetwork& n) { n.AddSendPacket_pigshop_changecoin(d, 2); }},
    };
    for (const auto& [name, call] : calls) {
        // Noted before the call goes out, so an answer given within the call itself would count
        // too. For the third entry before is 2 and done must reach 3.
        const int before = done;
        call(Net());
        // A restart or a retry box ends the wait as well, since the answer may then never come and
        // the wait would run through all its frames.
        StepUntil([&] { return done > before || !restarts.empty() || retryBoxes > 0; });
        // Equality catches a missing answer and also a callback that ran twice during the wait.
        // The assertion is fatal, so the first bad entry ends the test.
        ASSERT_EQ(done, before + 1) << name << "\n" << server.Log();
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        ASSERT_TRUE(restarts.empty()) << name << " restarted with " << restarts.front() << "\n"
                                      << server.Log();
    }
    // The plain client log has no completion: it only has to leave the queue.
    Net().AddSendPacket_clientlog("a line of the game's log");
    StepUntil([&] { return Net().QueueLength() == 0; });
    // StepUntil gives no sign when its frames run out, so the queue length has to be checked again
    // after it.
    EXPECT_EQ(Net().QueueLength(), 0u);
    EXPECT_EQ(retryBoxes, 0);
    // The loop sees only that answers came; this search covers the match with the rows. npos means
    // the phrase is nowhere in the log.
    EXPECT_EQ(server.Log().find("does not match"), std::string::npos) << server.Log();
}

}  // namespace
