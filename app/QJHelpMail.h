#pragma once
// The help e-mail a banned player may send: a "mailto:" link to the support address the server
// gave, naming the account by its nickname and platform id (never its guest credential). The
// address must be one plain mail address, or no link is made at all.

#include <string>

class QJHelpMail {
public:
    // One address: local part, '@', domain; no blanks, no '?', '&', '%', ',', ';', CR or LF.
    static bool IsPlainMailAddress(const std::string& strAddress);
    // The link, or empty when the address is not plain. Subject and body are percent-encoded.
    static std::string BuildMailto(const std::string& strAddress, const std::string& strSubject,
                                   const std::string& strBody);
    // Opens the mail program with the help mail for this account; false (logged) when refused.
    static bool OpenHelpMail(const std::string& strAddress, const std::string& strAccountName);
};
