#include "server/QJServer_Account.h"

#include "server/QJServer_Database.h"

namespace {

constexpr const char* kColumns =
    "id, account_type, account_id, nickname, description, email, secret_key, banned, created, gem, pignose, "
    "pigcoin, raidtoken, stticket, utticket, piglandcount, attendance_count, attendance_day, crystal_full, "
    "point, "
    "point_today, point_weekly, point_monthly, point_day, invader_level, invader_grade, lastclear_stage, "
    "high_stage, doll_mileage, crackpiece_lv, crackpiece_today, android_linked, facebook_linked, "
    "started_checkid";

QJServer_Account fromRow(QJServer_Statement& q) {
    QJServer_Account a;
    int c = 0;
    a.id = q.Int(c++);
    a.strType = q.Text(c++);
    a.strAccountId = q.Text(c++);
    a.strNickname = q.Text(c++);
    a.strDescription = q.Text(c++);
    a.strEmail = q.Text(c++);
    a.strSecretKey = q.Text(c++);
    a.bBanned = q.Int(c++) != 0;
    for (int64_t* p :
         {&a.created,     &a.gem,          &a.pignose,        &a.pigcoin,         &a.raidtoken,
          &a.stticket,    &a.utticket,     &a.piglandcount,   &a.attendanceCount, &a.attendanceDay,
          &a.crystalFull, &a.point,        &a.pointToday,     &a.pointWeekly,     &a.pointMonthly,
          &a.pointDay,    &a.invaderLevel, &a.invaderGrade,   &a.lastclearStage,  &a.highStage,
          &a.dollMileage, &a.crackpieceLv, &a.crackpieceToday})
        *p = q.Int(c++);
    a.bAndroidLinked = q.Int(c++) != 0;
    a.bFacebookLinked = q.Int(c++) != 0;
    a.startedCheckId = q.Int(c++);
    return a;
}

}  // namespace

std::optional<QJServer_Account> QJServer_Account::Load(QJServer_Database& db, int64_t id) {
    static const std::string sql = std::string("SELECT ") + kColumns + " FROM accounts WHERE id = ?1";
    QJServer_Statement& q = db.Query(sql.c_str());
    q.Bind(1, id);
    if (!q.Step()) return std::nullopt;
    return fromRow(q);
}

std::optional<QJServer_Account> QJServer_Account::FindByLogin(QJServer_Database& db,
                                                              const std::string& strType,
                                                              const std::string& strAccountId) {
    static const std::string sql =
        std::string("SELECT ") + kColumns + " FROM accounts WHERE account_type = ?1 AND account_id = ?2";
    QJServer_Statement& q = db.Query(sql.c_str());
    q.Bind(1, strType).Bind(2, strAccountId);
    if (q.Step()) return fromRow(q);
    // A platform account linked to an existing game account later.
    QJServer_Statement& link =
        db.Query("SELECT account FROM links WHERE account_type = ?1 AND account_id = ?2");
    link.Bind(1, strType).Bind(2, strAccountId);
    if (!link.Step()) return std::nullopt;
    return Load(db, link.Int(0));
}

bool QJServer_Account::NicknameTaken(QJServer_Database& db, const std::string& strNickname) {
    QJServer_Statement& q = db.Query("SELECT 1 FROM accounts WHERE nickname = ?1");
    q.Bind(1, strNickname);
    return q.Step();
}

bool QJServer_Account::Create(QJServer_Database& db) {
    QJServer_Statement& q = db.Query(
        "INSERT INTO accounts(account_type, account_id, nickname, description, email, secret_key, created) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    q.Bind(1, strType).Bind(2, strAccountId).Bind(5, strEmail).Bind(4, strDescription).Bind(6, strSecretKey);
    q.Bind(7, created);
    if (strNickname.empty())
        q.BindNull(3);
    else
        q.Bind(3, strNickname);
    if (!q.Run()) return false;
    id = db.LastInsertId();
    return Save(db);
}

bool QJServer_Account::Save(QJServer_Database& db) const {
    QJServer_Statement& q = db.Query(
        "UPDATE accounts SET nickname = ?2, banned = ?3, gem = ?4, pignose = ?5, pigcoin = ?6, raidtoken = "
        "?7, "
        "stticket = ?8, utticket = ?9, piglandcount = ?10, attendance_count = ?11, attendance_day = ?12, "
        "crystal_full = ?13, point = ?14, point_today = ?15, point_weekly = ?16, point_monthly = ?17, "
        "point_day = ?18, invader_level = ?19, invader_grade = ?20, lastclear_stage = ?21, high_stage = ?22, "
        "doll_mileage = ?23, crackpiece_lv = ?24, crackpiece_today = ?25, android_linked = ?26, "
        "facebook_linked = ?27, started_checkid = ?28 WHERE id = ?1");
    q.Bind(1, id);
    if (strNickname.empty())
        q.BindNull(2);
    else
        q.Bind(2, strNickname);
    int i = 3;
    q.Bind(i++, int64_t(bBanned));
    for (int64_t v :
         {gem,          pignose,         pigcoin,       raidtoken,      stticket,     utticket,
          piglandcount, attendanceCount, attendanceDay, crystalFull,    point,        pointToday,
          pointWeekly,  pointMonthly,    pointDay,      invaderLevel,   invaderGrade, lastclearStage,
          highStage,    dollMileage,     crackpieceLv,  crackpieceToday})
        q.Bind(i++, v);
    q.Bind(26, int64_t(bAndroidLinked));
    q.Bind(27, int64_t(bFacebookLinked));
    q.Bind(28, startedCheckId);
    return q.Run();
}

int64_t QJServer_Account::Owned(QJServer_Database& db, const char* kind, int64_t item,
                                int64_t lDefault) const {
    QJServer_Statement& q =
        db.Query("SELECT value FROM owned WHERE account = ?1 AND kind = ?2 AND item = ?3");
    q.Bind(1, id).Bind(2, kind).Bind(3, item);
    return q.Step() ? q.Int(0) : lDefault;
}

bool QJServer_Account::HasOwned(QJServer_Database& db, const char* kind, int64_t item) const {
    QJServer_Statement& q = db.Query("SELECT 1 FROM owned WHERE account = ?1 AND kind = ?2 AND item = ?3");
    q.Bind(1, id).Bind(2, kind).Bind(3, item);
    return q.Step();
}

bool QJServer_Account::SetOwned(QJServer_Database& db, const char* kind, int64_t item, int64_t value) const {
    QJServer_Statement& q = db.Query(
        "INSERT INTO owned(account, kind, item, value) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(account, kind, item) DO UPDATE SET value = excluded.value");
    q.Bind(1, id).Bind(2, kind).Bind(3, item).Bind(4, value);
    return q.Run();
}

std::vector<std::pair<int64_t, int64_t>> QJServer_Account::ListOwned(QJServer_Database& db,
                                                                     const char* kind) const {
    QJServer_Statement& q =
        db.Query("SELECT item, value FROM owned WHERE account = ?1 AND kind = ?2 ORDER BY item");
    q.Bind(1, id).Bind(2, kind);
    std::vector<std::pair<int64_t, int64_t>> out;
    while (q.Step())
        out.emplace_back(q.Int(0), q.Int(1));
    return out;
}

void QJServer_Account::Ledger(QJServer_Database& db, const std::string& strCommand, int64_t lGemDelta,
                              int64_t lNow) const {
    QJServer_Statement& q =
        db.Query("INSERT INTO ledger(account, command, gem_delta, at) VALUES(?1, ?2, ?3, ?4)");
    q.Bind(1, id).Bind(2, strCommand).Bind(3, lGemDelta).Bind(4, lNow);
    q.Run();
}
