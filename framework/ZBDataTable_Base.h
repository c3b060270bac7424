#pragma once
// The base of every design table: one load from a table asset and its optional string asset.

#include <string_view>

#include "engine/TextAsset.h"

// The two things a load needs of an asset; keeps the loaders independent of where bytes come from.
struct ZBTextAssetView {
    std::string_view name;
    std::string_view bytes;

    ZBTextAssetView() = default;
    ZBTextAssetView(std::string_view n, std::string_view b) : name(n), bytes(b) {}
    ZBTextAssetView(const engine::TextAsset& asset) : name(asset.Name()), bytes(asset.Bytes()) {}
};

class ZBDataTable_Base {
public:
    virtual ~ZBDataTable_Base() = default;
    // True when the table loaded; strings may be null (no string table).
    virtual bool LoadDataTable(const ZBTextAssetView& table, const ZBTextAssetView* strings) = 0;
    bool LoadDataTable(const engine::TextAsset& table, const engine::TextAsset* strings) {
        ZBTextAssetView t(table);
        if (strings == nullptr || !strings->Loaded()) return LoadDataTable(t, nullptr);
        ZBTextAssetView s(*strings);
        return LoadDataTable(t, &s);
    }
};
