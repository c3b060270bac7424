#pragma once
// Interface texts by key for the menus (an empty text, logged by the table holder, for a missing
// key), and the one-time switch of a label whose scene text is a key.

#include <string>
#include <string_view>

namespace engine {
class Text;
}

class QJMenuText {
public:
    static std::string Get(const std::string& strKey);
    // Replaces the label's text (a key in the scene) by that key's text.
    static void LocalizeLabel(engine::Text* text);
};
