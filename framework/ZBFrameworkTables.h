#pragma once
// What the framework reads from the design tables, which sit above it: the cutscene texts and the
// event table. The table holder installs its lookups once loaded; until then there are no texts
// and no events.

#include <string>
#include <string_view>

class ZBFrameworkTables {
public:
    virtual ~ZBFrameworkTables() = default;

    // The cutscene text stored under key; empty (the table holder logs the miss) when absent.
    virtual std::string GetEventText(std::string_view /*key*/) { return {}; }
    // The template name (PREF_NAME) of the event row with this id; false when the table has no row.
    virtual bool FindEventPrefabName(unsigned /*eventId*/, std::string& /*prefabName*/) { return false; }

    static ZBFrameworkTables& Get();
    // Not owned; null puts the empty set back.
    static void Install(ZBFrameworkTables* tables);
};
