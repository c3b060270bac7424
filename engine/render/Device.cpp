/*
 * Keeps one set of device facts and link settings for the process and answers the static Device
 * calls from it. The identity strings are filled once from uname, while the opener, the last link
 * and the reachability change at run time. OpenURL puts a link through IsOpenableUrl, records it,
 * then hands it to the opener if one is set.
 */
#include "engine/render/Device.h"

#include <sys/utsname.h>

#include <cctype>

#include "engine/Log.h"

namespace engine {

namespace {
struct State {
    std::string platform = "pc";
    std::string model;
    std::string name;
    std::string os;
    std::string lastUrl;
    Device::UrlOpener opener;
    Device::Reachability reach = Device::Reachability::ViaLocalArea;
    State() {
        utsname u{};
        // A failed uname gives fixed names instead, so model, name and os are filled either way.
        if (uname(&u) == 0) {
            model = std::string(u.machine) + " PC";
            name = u.nodename;
            os = std::string(u.sysname) + " " + u.release;
        } else {
            model = "PC";
            name = "pc";
            os = "Linux";
        }
    }
};
State& S() {
    static State s;
    return s;
}
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

const std::string& Device::Platform() { return S().platform; }
const std::string& Device::Model() { return S().model; }
const std::string& Device::Name() { return S().name; }
const std::string& Device::OperatingSystem() { return S().os; }

bool Device::IsOpenableUrl(std::string_view url) {
    for (const char c : url) {
        // Control characters and blanks never belong in a link; they could smuggle arguments.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") ||
           StartsWithNoCase(url, "mailto:");
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL refused: " + std::string(url.substr(0, 200)));
        return false;
    }
    // Recorded after the check, so a refused link leaves the previous one in place.
    S().lastUrl.assign(url);
    if (!S().opener) {
        Log::Info("OpenURL: " + std::string(url));
        return true;
    }
    return S().opener(S().lastUrl);
}

void Device::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }
const std::string& Device::LastOpenedUrl() { return S().lastUrl; }
Device::Reachability Device::NetworkReachability() { return S().reach; }
void Device::SetNetworkReachability(Reachability r) { S().reach = r; }

}  // namespace engine
