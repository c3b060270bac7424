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
    return p != nullptr && (now - p->dtTime).TotalSeconds() >= kRefreshSeconds;
}

bool QJRankPages::Fill(int nPage, const R::Dict& reply) {
    const R::Dict* list = R::FindList(reply, "rankList");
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
        if (!entry.is_object()) continue;
        cUserRank& u = page.aUserRank[i] ? *page.aUserRank[i] : page.aUserRank[i].emplace();
        u.lRank = R::GetInt64(entry, "rank", u.lRank);
        u.lScore = R::GetInt64(entry, "score", u.lScore);
        u.lGrade = R::GetInt64(entry, "grade", u.lGrade);
        const auto it = entry.find("nickname");
        u.strNickname =
            it != entry.end() && it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
        ++i;
    }
    for (; i < kRows; ++i)
        page.aUserRank[i].reset();
    std::string text = R::GetString(reply, "now_servertime");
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

void QJRankPages::MarkAllStale() {
    for (auto& p : m_aPages)
        if (p) p->dtTime = ZBDateTime::MinValue;
}

void QJRankPages::ResetWeek() {
    for (auto& p : m_aPages)
        if (p) {
            for (auto& u : p->aUserRank)
                u.reset();
            p->dtTime = ZBDateTime::MinValue;
        }
}
