/*
 * Answers the requests for a player's opening state, and fills in a new player's account. The
 * handlers build ctx.reply from account fields, shared helpers and constants; getparalleldata
 * first applies the weekly reset if it is due, and makenewpointdata stores the nickname that
 * getpointdata requires. GiveStartingState is not a command and reports failure through its return
 * value.
 */
#include "server/QJServer_CmdStartup.h"

#include "server/QJServer_CmdRaids.h"
#include "server/QJServer_CmdRewards.h"
#include "server/QJServer_CmdStages.h"
#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;

void getgamedata(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    Json g = Json::object();
    g["gem"] = a.gem;
    g["pignose"] = a.pignose;
    g["piglandcount"] = a.piglandcount;
    // These four ids are sent whether or not the player owns them, whereas costumes and
    // blessofpigitems list owned ids alone.
    for (int id = 10101; id <= 10104; ++id)
        g["gop_" + std::to_string(id)] = a.Owned(ctx.db, "gop", id);
    g["attendanceCount"] = a.attendanceCount;
    // Attendance opens again as soon as the day number differs from the stored one; no hours are
    // counted.
    g["canAttendance"] = a.attendanceDay != QJServer_Context::Day(ctx.lNow);
    g["now"] = QJServer_Context::IsoTime(ctx.lNow);
    g["ads1_remainseconds"] = R::AdsRemain(ctx, 0);
    g["ads2_remainseconds"] = R::AdsRemain(ctx, 1);
    const Json crystal = R::Crystal(ctx);
    g["crystalfullDateTime"] = crystal["crystalfullDateTime"];
    g["crystalmax"] = crystal["crystalmax"];
    g["crystalstepseconds"] = crystal["crystalstepseconds"];
    ctx.reply["result"] = true;
    ctx.reply["gamedata"] = g;
    Json costumes = Json::array();
    for (const auto& [id, v] : a.ListOwned(ctx.db, "costume"))
        costumes.push_back(id);
    ctx.reply["costumes"] = costumes;
    Json bless = Json::array();
    for (const auto& [id, v] : a.ListOwned(ctx.db, "bop"))
        bless.push_back(id);
    ctx.reply["blessofpigitems"] = bless;
}

void req_notice(QJServer_Context& ctx) {
    ctx.reply["mygrade"] = ctx.acc.invaderGrade;
    ctx.reply["eventlist"] = Json::array();
    ctx.reply["ads"] = Json::array({0});
    // The mailbox is looked at only when the request asks for it; otherwise newMail is false.
    ctx.reply["newMail"] = ctx.Bool("checkMailBox") && QJServer_CmdRewards::HaveMail(ctx);
    ctx.reply["exists"] = true;
    ctx.reply["text"] = "Local server: progress is kept on this computer.";
    ctx.reply["type"] = 0;
}

void getpointdata(QJServer_Context& ctx) {
    // A player without a nickname gets false and no pointData until makenewpointdata has accepted
    // a name.
    ctx.reply["result"] = !ctx.acc.strNickname.empty();
    if (!ctx.acc.strNickname.empty()) ctx.reply["pointData"] = R::PointData(ctx);
}

void makenewpointdata(QJServer_Context& ctx) {
    const std::string nick = ctx.Text("nickname");
    // The limit counts bytes, so 16 characters of three bytes each just fit in 48. Sending one's
    // present name skips the search for duplicates; a refused name leaves the old one in place.
    if (nick.empty() || nick.size() > 48 ||
        (nick != ctx.acc.strNickname && QJServer_Account::NicknameTaken(ctx.db, nick))) {
        ctx.reply["errno"] = 2105;
        return;
    }
    ctx.acc.strNickname = nick;
    ctx.reply["errno"] = 0;
    ctx.reply["pointData"] = R::PointData(ctx);
}

void getparalleldata(QJServer_Context& ctx) {
    // Rolled first, so parallelData below shows this week's levels and record.
    QJServer_CmdStages::RollWeek(ctx);
    ctx.reply["result"] = true;
    // Starting a stage checks the sent gem price against this same constant, so the announced
    // price is the accepted one.
    ctx.reply["startDS"] = R::kNeedDS4Play;
    ctx.reply["sweepStageBefore"] = QJServer_CmdStages::kSweepStageBefore;
    ctx.reply["mondayLastClearStageID_minus"] = QJServer_CmdStages::kMondayClearStageMinus;
    Json windows = Json::array();
    for (const QJServer_CmdStages::stWindow& w : QJServer_CmdStages::SpecialTimes())
        windows.push_back({{"hour", w.lHour}, {"duration", w.lDuration}});
    ctx.reply["specialtime"] = windows;
    // Six entries here and in the next list, one per invader grade; change them together with
    // kInvaderGrades.
    ctx.reply["invaderreward"] = {10, 20, 30, 50, 80, 120};
    ctx.reply["invaderrewardDS"] = {0, 0, 10, 20, 30, 50};
    ctx.reply["dollevolutionprice"] = R::DollPrices();
    ctx.reply["parallelData"] = R::ParallelData(ctx);
    ctx.reply["eventlist"] = Json::array();
}

void getraiddata(QJServer_Context& ctx) {
    const QJServer_Account& a = ctx.acc;
    Json r = Json::object();
    r["raidtoken"] = a.raidtoken;
    r["pigcoin"] = a.pigcoin;
    r["stticket"] = a.stticket;
    r["utticket"] = a.utticket;
    r["crackpiece_lv"] = a.crackpieceLv;
    r["crackpiece_today"] = a.crackpieceToday;
    r["crackpiece_max_perday"] = R::kCrackPieceMaxPerDay;
    Json rules = Json::array();
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // others convert to it.
    for (auto [t, m] : {std::pair{20, 5}, {35, 10}, {60, 20}, {90, 30}, {160, 60}})
        rules.push_back({{"time", t}, {"minute", m}});
    r["checkmacroconfig"] = {
        {"checkMacroPos_Count", 5}, {"checkMacroPos_HistoryCount", 50}, {"listCheckMacroTime", rules}};
    ctx.reply["result"] = true;
    ctx.reply["raidData"] = r;
}

void getraidrewardlist(QJServer_Context& ctx) {
    ctx.reply["result"] = true;
    ctx.reply["reward"] = QJServer_CmdRaids::RewardList();
    ctx.reply["doll_damage"] = QJServer_CmdRaids::DollDamages();
}

void pet_getlist(QJServer_Context& ctx) {
    ctx.reply["result"] = true;
    ctx.reply["petdata"] = R::PetData(ctx);
    ctx.reply["petlevelup"] = {{"needpiece", 10}, {"needds", 100}};
}

}  // namespace

bool QJServer_CmdStartup::GiveStartingState(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    a.gem = 500;
    a.pignose = 100;
    a.pigcoin = 50;
    a.raidtoken = 20;
    a.stticket = 1;
    a.utticket = 0;
    a.piglandcount = 1;
    // A full time of now means the player begins with full crystals, and the first one spent
    // counts from the present.
    a.crystalFull = ctx.lNow;
    // The amounts above are set before Create; if it fails, no slots, dolls, pets or mails are
    // given.
    if (!a.Create(ctx.db)) return false;
    // Two slots for the first raider and defender; three dolls of the first grade, one worn.
    a.SetOwned(ctx.db, "slots", 1, 2);
    a.SetOwned(ctx.db, "slots", 1001, 2);
    const uint64_t worn = R::GiveDoll(ctx, 1);
    R::GiveDoll(ctx, 2);
    R::GiveDoll(ctx, 3);
    QJServer_Statement& q = ctx.db.Query("UPDATE dolls SET wearer = 1, slot = 0 WHERE uid = ?1");
    q.Bind(1, static_cast<int64_t>(worn));
    a.SetOwned(ctx.db, "pet", 3001, 1);
    a.SetOwned(ctx.db, "petpiece", 3001, 3);
    // Mails are given only after the update succeeds, and a failure of either makes the result
    // false.
    return q.Run() && QJServer_CmdRewards::GiveWelcomeMails(ctx);
}

void QJServer_CmdStartup::Register(QJServer_Commands& c) {
    c.Add("checksession", [](QJServer_Context& ctx) { ctx.reply["result"] = true; });
    c.Add("getgamedata", getgamedata);
    c.Add("req_notice", req_notice);
    c.Add("getpointdata", getpointdata);
    c.Add("makenewpointdata", makenewpointdata);
    c.Add("getparalleldata", getparalleldata);
    // Replaces the whole reply instead of adding keys, so anything placed in it earlier is lost.
    c.Add("getequipdata2", [](QJServer_Context& ctx) { ctx.reply = R::Equip(ctx); });
    c.Add("getraiddata", getraiddata);
    c.Add("getraidrewardlist", getraidrewardlist);
    c.Add("req_popupnotice", [](QJServer_Context& ctx) { ctx.reply["result"] = Json::array(); });
    c.Add("pet_getlist", pet_getlist);
}
