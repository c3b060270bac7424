#pragma once
// What the game may ask of the device: platform identity, model text, opening links, network
// reachability. On the desktop the platform is "pc"; links open with the system's handler only for
// http, https and mailto (anything else is refused and logged), and headless runs only log them.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

    static const std::string& Platform();  // "pc"
    static const std::string& Model();
    static const std::string& Name();
    static const std::string& OperatingSystem();

    // True when the link was handed on (or, headless, logged). The opener is the window backend's.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // The last link asked for (tests read it).
    static const std::string& LastOpenedUrl();

    static Reachability NetworkReachability();
    static void SetNetworkReachability(Reachability r);
};

}  // namespace engine
