/*
 * Turns a support address and an account name into a percent-encoded mail link and hands it to the
 * device. OpenHelpMail prepares the texts, BuildMailto checks the address and assembles the link,
 * and an empty link is how a refused address is reported back up.
 */
#include "app/QJHelpMail.h"

#include <cctype>
#include <cstdio>

#include "engine/Log.h"
#include "engine/render/Device.h"
#include "framework/ZBStringFormat.h"
#include "tables/QJDataTableManager.h"

bool QJHelpMail::IsPlainMailAddress(const std::string& s) {
    if (s.empty() || s.size() > 254) return false;
    const size_t at = s.find('@');
    // Exactly one '@' with text on both sides: for "a@", at is 1 and the size 2, so at + 1 >= size
    // turns it away. The domain is therefore not empty when front() and back() read it below.
    if (at == std::string::npos || at == 0 || at + 1 >= s.size() || s.find('@', at + 1) != std::string::npos)
        return false;
    for (unsigned char c : s) {
        // Anything that could add a header, a second recipient or an escape to the link is out.
        if (c <= 0x20 || c >= 0x7F || c == '?' || c == '&' || c == '%' || c == ',' || c == ';' || c == '<' ||
            c == '>' || c == '"' || c == '\\' || c == '/' || c == ':' || c == '#')
            return false;
    }
    const std::string domain = s.substr(at + 1);
    return domain.find('.') != std::string::npos && domain.front() != '.' && domain.back() != '.';
}

namespace {
std::string percentEncode(const std::string& text) {
    std::string out;
    char buf[4];
    // Unsigned bytes keep isalnum defined above 0x7F and %02X at two digits, so '%', the digits
    // and the terminator just fill buf. A space becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}
}  // namespace

std::string QJHelpMail::BuildMailto(const std::string& strAddress, const std::string& strSubject,
                                    const std::string& strBody) {
    // The address enters the link unencoded, so this check has to come first.
    if (!IsPlainMailAddress(strAddress)) return {};
    return "mailto:" + strAddress + "?subject=" + percentEncode(strSubject) +
           "&body=" + percentEncode(strBody);
}

bool QJHelpMail::OpenHelpMail(const std::string& strAddress, const std::string& strAccountName) {
    QJDataTableManager* t = QJDataTableManager::Instance();
    const std::string subject = t ? t->GetText("HelpMail_Subject") : std::string("Help");
    const std::string body = ZBStringFormat::Format(
        t ? t->GetText("HelpMail_Body") : std::string("Account : {0}"), strAccountName);
    // Encoding comes after formatting, so an '&' in the account name arrives as "%26" instead of
    // starting another mail field.
    const std::string link = BuildMailto(strAddress, subject, body);
    if (link.empty()) {
        engine::Log::Error("OpenHelpMail : the help address is not one plain mail address");
        return false;
    }
    return engine::Device::OpenURL(link);
}
