#pragma once
// The page cache of the point window's two rankings (the weekly invaders and the best records):
// ten pages of ten ranks, each page kept with the server time of its reply. A page younger than
// 300 s is served from the cache; one at least 30 s old may be fetched again by hand; a page
// marked stale (the minimum date) is fetched again on its next visit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ZBDateTime.h"
#include "network/QJNetwork_Reply.h"

class QJRankPages {
public:
    static constexpr int kPages = 10;
    static constexpr int kRows = 10;
    static constexpr double kResetSeconds = 300.0;
    static constexpr double kRefreshSeconds = 30.0;

    struct cUserRank {
        int64_t lRank = 0;  // counted from 0
        int64_t lGrade = 0;
        int64_t lScore = 0;
        std::optional<std::string> strNickname;  // none when the reply had no text
    };
    struct cPage {
        std::array<std::optional<cUserRank>, kRows> aUserRank;
        ZBDateTime dtTime;  // the minimum date marks the page stale
    };

    static int ClampPage(int nPage) { return nPage < 0 ? 0 : (nPage >= kPages ? kPages - 1 : nPage); }

    // The page, or null when it was never fetched.
    const cPage* Page(int nPage) const;
    // Served from the cache: fetched and younger than 300 s at now.
    bool IsFresh(int nPage, const ZBDateTime& now) const;
    // The refresh button's state: a cached page at least 30 s old.
    bool CanRefresh(int nPage, const ZBDateTime& now) const;

    // A "getrank" reply for a page: with "rankList" and "now_servertime" entry i fills slot i and
    // the slots after the last entry are emptied; entries past the tenth are left out with one
    // logged error. False (the page as it was) without either key.
    bool Fill(int nPage, const QJNetwork_Reply::Dict& reply);
    // After an invader-level change: every cached page is fetched again on its next visit.
    void MarkAllStale();
    // The weekly roll-over: every cached page emptied and stale.
    void ResetWeek();

private:
    std::array<std::optional<cPage>, kPages> m_aPages;
};
