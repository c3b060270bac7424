/*
 * Turns a text script into lists of attempt ranges with a fault for each command, then hands those
 * faults out as commands arrive. Parse cuts the text into entries, rules and fault words and fills
 * m_rules; Next counts the arrival in m_attempts and looks that number up in the rules. A script
 * is taken whole or refused whole. Parse also clears the counts, so attempt 1 is the first arrival
 * after the latest Parse.
 */
#include "server/QJServer_Faults.h"

#include <charconv>

namespace {

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The whole text must be the number: "5x" and "5 " fail because the parse stops before the end.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::vector<std::string> split(const std::string& s, const std::string& seps) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (seps.find(c) != std::string::npos) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Empty pieces are kept, so a trailing comma in a rule list yields an empty rule, which Parse
    // refuses.
    out.push_back(cur);
    return out;
}

bool parseFault(const std::string& text, QJServer_Faults::cFault& f) {
    using K = QJServer_Faults::eKind;
    static const std::map<std::string, K> kNames = {
        {"noanswer", K::NoAnswer}, {"drop", K::Drop},           {"late", K::Late},
        {"timeout", K::Late},      {"notjson", K::NotJson},     {"array", K::Array},
        {"noerror", K::NoError},   {"nopayload", K::NoPayload}, {"badpayload", K::BadPayload}};
    if (auto it = kNames.find(text); it != kNames.end()) {
        f.kind = it->second;
        return true;
    }
    // "code5" gives 5; a bare "code" fails because toInt refuses the empty rest.
    if (text.rfind("code", 0) == 0) {
        f.kind = K::Code;
        return toInt(text.substr(4), f.nCode);
    }
    if (text.rfind("missing:", 0) == 0 && text.size() > 8) {
        f.kind = K::MissingKey;
        f.strKey = text.substr(8);
        return true;
    }
    return false;
}

}  // namespace

bool QJServer_Faults::Parse(const std::string& strScript, std::string& strError) {
    m_rules.clear();
    m_attempts.clear();
    for (const std::string& rawEntry : split(strScript, ";\n")) {
        const std::string entry = trim(rawEntry);
        if (entry.empty() || entry[0] == '#') continue;
        // Only the first colon splits, so the one in "missing:KEY" stays in the rule's text.
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || colon == 0) {
            strError = "fault entry without a command: " + entry;
            m_rules.clear();
            return false;
        }
        const std::string command = trim(entry.substr(0, colon));
        for (const std::string& rawRule : split(entry.substr(colon + 1), ",")) {
            const std::string rule = trim(rawRule);
            const size_t eq = rule.find('=');
            cRule r;
            bool ok = eq != std::string::npos;
            if (ok) {
                const std::string range = trim(rule.substr(0, eq));
                const size_t dash = range.find('-');
                // A single number is a range of one: "3" gives 3 to 3, "2-4" gives 2 to 4.
                // Attempts start at 1, so 0 is refused, as is a reversed "4-2".
                ok = dash == std::string::npos
                         ? toInt(range, r.nFirst) && (r.nLast = r.nFirst) > 0
                         : toInt(range.substr(0, dash), r.nFirst) && toInt(range.substr(dash + 1), r.nLast) &&
                               r.nFirst > 0 && r.nLast >= r.nFirst;
                ok = ok && parseFault(trim(rule.substr(eq + 1)), r.fault);
            }
            if (!ok) {
                strError = "fault rule does not parse: " + command + ":" + rule;
                m_rules.clear();
                return false;
            }
            m_rules[command].push_back(r);
        }
    }
    return true;
}

QJServer_Faults::cFault QJServer_Faults::Next(const std::string& strCommand) {
    auto it = m_rules.find(strCommand);
    if (it == m_rules.end()) return {};
    // Commands without rules return before this and are not counted.
    const int n = ++m_attempts[strCommand];
    // Rules are tried in script order, so where ranges overlap the earlier one wins.
    for (const cRule& r : it->second)
        if (n >= r.nFirst && n <= r.nLast) return r.fault;
    return {};
}
