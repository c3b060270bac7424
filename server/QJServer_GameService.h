#pragma once
// The desktop build's stand-in for the phone platform's game services: a user signs in with the
// desktop identity and gets a token; with it the user reads and reports achievements, submits
// scores and reads a leaderboard. Plain HTTPS form posts with JSON replies, outside the game's
// enciphered protocol. A request whose token is not the user's is refused.

#include <map>
#include <string>

class QJServer_Database;

class QJServer_GameService {
public:
    using Form = std::map<std::string, std::string>;

    explicit QJServer_GameService(QJServer_Database& db) : m_db(db) {}

    // "user", "name", "proof" -> {"ok", "token"}; the first sign-in of a user also answers its
    // "proof", which every later sign-in of that user must show.
    std::string SignIn(const Form& form, const std::string& strAddress = {});
    // "user", "token" -> {"ok", "achievements": [{"id", "percent"}]}
    std::string Achievements(const Form& form, const std::string& strAddress = {});
    // "user", "token", "id", "percent" (0 to 100) -> {"ok"}; the highest percent is kept.
    std::string ReportAchievement(const Form& form, const std::string& strAddress = {});
    // "user", "token", "board", "score" -> {"ok", "best"}; a board keeps each user's best. The
    // score is the high stage: never above that of the user's own game account.
    std::string SubmitScore(const Form& form, const std::string& strAddress = {});
    // "user", "token", "board" -> {"ok", "best", "top": [{"name", "score"}]} (the ten best)
    std::string Leaderboard(const Form& form, const std::string& strAddress = {});

private:
    // The form's user when its token is that user's (empty otherwise).
    std::string checkedUser(const Form& form);

    QJServer_Database& m_db;
};
