#pragma once
// The design tables' answers to what the framework reads of them: the interface and cutscene texts
// and the event rows' templates, from the loaded holder (QJDataTableManager); before it loads, a
// text key stands for itself and there are no cutscene texts or events. The shell's answer
// (app/QJShellFrameworkHooks) extends this one.

#include "framework/ZBFrameworkHooks.h"

class QJTablesFrameworkHooks : public ZBFrameworkHooks {
public:
    std::string GetText(std::string_view key) override;
    std::string GetEventText(std::string_view key) override;
    bool FindEventPrefabName(unsigned eventId, std::string& prefabName) override;
};
