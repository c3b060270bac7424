#pragma once
// The base of every design table: one load from a table asset and its optional string asset.

#include <memory>
#include <string>
#include <string_view>

#include "engine/TextAsset.h"

// The two things a load needs of an asset; keeps the loaders independent of where bytes come from.
// A view made from an asset also shares the bytes' owner, so a table can keep views of its texts
// without a copy; bytes without an owner are copied once by the table that keeps them.
struct ZBTextAssetView {
    std::string_view name;
    std::string_view bytes;
    std::shared_ptr<const std::string> owner;

    ZBTextAssetView() = default;
    ZBTextAssetView(std::string_view n, std::string_view b) : name(n), bytes(b) {}
    ZBTextAssetView(const engine::TextAsset& asset)
        : name(asset.Name()), bytes(asset.Bytes()), owner(asset.SharedBytes()) {}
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
