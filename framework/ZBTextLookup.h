#pragma once
// The framework's way to the interface texts ("HOUR", "MINUTE", "SECOND", ...). The table holder
// installs its lookup when it has loaded the texts; until then a key stands for itself, silently.

#include <functional>
#include <string>
#include <string_view>

class ZBTextLookup {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    // An empty function puts the default back.
    static void Install(Lookup lookup);
    static std::string GetText(std::string_view key);
};
