/*
 * Caches ranking pages and decides from their age when they may be served or fetched again. Fill
 * parses a reply into a slot and stamps it with the server's time; IsFresh and CanRefresh compare
 * that stamp with the caller's now. Staleness is no separate flag: the minimum date simply makes a
 * page's age enormous. Page numbers out of range are clamped, so 12 reads and writes page 9.
 */
#include "gamedata/QJRankPages.h"

#include <string>

namespace {
using R = QJNetwork_Reply;
}  // namespace

const QJRankPages::cPage* QJRankPages::Page(int nPage) const {
    const auto& p = m_aPages[static_cast<size_t>(ClampPage(nPage))];
    return p ? &*p : nullptr;
}

bool QJRankPages::IsFresh(int nPage, const ZBDateTime& now) const {
    const cPage* p = Page(nPage);
    return p != nullptr && (now - p->dtTime).TotalSeconds() < kResetSeconds;
}

bool QJRankPages::CanRefresh(int nPage, const ZBDateTime& now) const {
    const cPage* p = Page(nPage);
    // Both tests can hold at once: a page 45 s old is still served from the cache and may also be
    // refreshed by hand. At exactly 300 s it is no longer fresh.
    return p != nullptr && (now - p->dtTime).TotalSeconds() >= kRefreshSeconds;
}

bool QJRankPages::Fill(int nPage, const R::Dict& reply) {
    const R::Dict* list = R::FindList(reply, "rankList");
    // Checked before the slot is touched, so a refused reply neither creates a page nor alters
    // one.
    if (list == nullptr || !R::Has(reply, "now_servertime")) return false;
    auto& slot = m_aPages[static_cast<size_t>(ClampPage(nPage))];
    if (!slot) slot.emplace();
    cPage& page = *slot;
    size_t i = 0;
    for (const R::Dict& entry : *list) {
        if (i == kRows) {
            R::LogErrorOnce("rankList", "QJRankPages.Fill error : a page holds " +
                                            std::to_string(list->size()) + " ranks, more than its " +
                                            std::to_string(kRows) + " rows");
            break;
        }
        if (!entry.is_object()) {
            R::LogErrorOnce("rankList entry",
                            "QJRankPages.Fill error : a rank entry is a " + std::string(entry.type_name()));
            // i is not advanced, so a bad entry leaves no gap: the next good one takes this row.
            continue;
        }
        cUserRank& u = page.aUserRank[i] ? *page.aUserRank[i] : page.aUserRank[i].emplace();
        // Key by key: a missing key keeps what the slot held.
        for (auto [key, field] : {std::pair{"rank", &u.lRank}, {"score", &u.lScore}, {"grade", &u.lGrade}})
            if (R::Has(entry, key)) *field = R::GetInt64(entry, key, *field);
        const auto it = entry.find("nickname");
        // Unlike the numbers, a missing nickname clears the old one, so a reused row can't show
        // another player's name.
        u.strNickname =
            it != entry.end() && it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
        ++i;
    }
    // Rows left from a longer earlier reply must go: with 7 good entries, rows 7 to 9 are emptied.
    for (; i < kRows; ++i)
        page.aUserRank[i].reset();
    const auto time_it = reply.find("now_servertime");
    std::string text = time_it->is_string() ? time_it->get<std::string>() : std::string();
    // The UTC marker is removed before parsing, so "10:00:00Z" is read as "10:00:00".
    std::erase(text, 'Z');
    ZBDateTime time;
    if (!ZBDateTime::TryParse(text, time)) {
        // Stale: the next visit fetches the page again.
        R::LogErrorOnce("now_servertime", "QJRankPages.Fill error : \"" + text + "\" is no date-time");
        time = ZBDateTime::MinValue;
    }
    page.dtTime = time;
    return true;
}

// The rows are kept, so Page still returns the old ranks until Fill replaces them.
void QJRankPages::MarkAllStale() {
    for (auto& p : m_aPages)
        if (p) p->dtTime = ZBDateTime::MinValue;
}

// Fetched pages stay present with no rows, so Page returns an empty page here, not null.
void QJRankPages::ResetWeek() {
    for (auto& p : m_aPages)
        if (p) {
            for (auto& u : p->aUserRank)
                u.reset();
            p->dtTime = ZBDateTime::MinValue;
        }
}
