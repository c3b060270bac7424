/*
 * Holds the connection settings in one process-wide value and lets the command line replace parts
 * of it. Values fills it with the defaults on first use, and TakeArguments edits a copy and stores
 * it at the end. The server key takes another way: it goes into the settings of QJNetwork_Crypto.
 * QJNetwork_www copies the address in Awake and hands over the authority file when it creates its
 * client, so the options have to be taken before that.
 */
#include "network/QJNetwork_Settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "network/QJNetwork_Crypto.h"
#include "tables/QJGameOnOff.h"

namespace {

std::optional<QJNetwork_Settings::cValues> g_values;

// An empty file succeeds with an empty text; the content tests of the callers then turn it down.
bool readFile(const std::string& strPath, std::string& strOut) {
    std::ifstream in(strPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    strOut = ss.str();
    return static_cast<bool>(in) || in.eof();
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

}  // namespace

QJNetwork_Settings::cValues QJNetwork_Settings::DefaultValues() {
    cValues v;
    v.strBaseURL = QJGameOnOff::Instance().GameServerURL();
    return v;
}

const QJNetwork_Settings::cValues& QJNetwork_Settings::Values() {
    if (!g_values) g_values = DefaultValues();
    return *g_values;
}

void QJNetwork_Settings::SetValues(const cValues& values) { g_values = values; }

bool QJNetwork_Settings::PublicKeyFromPem(const std::string& strPem, std::string& strBase64Out) {
    static const std::string kBegin = "-----BEGIN PUBLIC KEY-----";
    static const std::string kEnd = "-----END PUBLIC KEY-----";
    std::string body = strPem;
    // Text around the block is ignored. Without the BEGIN line the whole input must be bare
    // Base64, so a PEM block of another kind fails on its dashes.
    const size_t b = strPem.find(kBegin);
    if (b != std::string::npos) {
        const size_t e = strPem.find(kEnd, b);
        if (e == std::string::npos) return false;
        body = strPem.substr(b + kBegin.size(), e - b - kBegin.size());
    }
    std::string out;
    for (char c : body) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
        if (!isBase64Char(c)) return false;
        out.push_back(c);
    }
    // Decoded only as a check; the Base64 text itself is what the caller gets, and strBase64Out
    // stays untouched on failure.
    auto der = QJNetwork_Crypto::FromBase64(out);
    if (!der || der->empty()) return false;
    strBase64Out = out;
    return true;
}

bool QJNetwork_Settings::TakeArguments(std::vector<std::string>& listArgs, std::string& strError) {
    // Address and authority file are collected in this copy, so a bad option further on leaves
    // both, and listArgs, as they were.
    cValues values = Values();
    std::vector<std::string> rest;
    for (size_t i = 0; i < listArgs.size(); ++i) {
        const std::string& a = listArgs[i];
        if (a != "--server" && a != "--server-key" && a != "--server-ca") {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= listArgs.size()) {
            strError = a + " needs a value";
            return false;
        }
        // Steps over the value, so the loop does not take it for an argument of its own.
        const std::string& v = listArgs[++i];
        if (a == "--server") {
            // Requests carry the session and the save: never over plain HTTP.
            if (v.rfind("https://", 0) != 0) {
                strError = "--server needs an https:// address";
                return false;
            }
            // Commands are appended to the base directly, so without the slash host and command
            // would run together.
            values.strBaseURL = v.back() == '/' ? v : v + "/";
        } else if (a == "--server-key") {
            std::string strPem;
            std::string strKey;
            if (!readFile(v, strPem) || !PublicKeyFromPem(strPem, strKey)) {
                strError = "--server-key: cannot read a public key from " + v;
                return false;
            }
            // Starts from the current settings so that only the key changes.
            QJNetwork_Crypto::cSettings crypto = QJNetwork_Crypto::Settings();
            crypto.strServerPublicKeyBase64 = strKey;
            QJNetwork_Crypto::SetSettings(crypto);
        } else {
            std::string strPem;
            if (!readFile(v, strPem) || strPem.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
                strError = "--server-ca: cannot read a certificate from " + v;
                return false;
            }
            values.strCAFile = v;
        }
    }
    SetValues(values);
    listArgs = std::move(rest);
    return true;
}
