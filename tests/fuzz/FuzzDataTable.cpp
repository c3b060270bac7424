// Any bytes given to the table reader end in a load result and log lines: no crash, no hang. The
// input is split at the first NUL byte into the table asset and its string table; the table class
// reads every kind of cell.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "framework/ZBDataTable_CSV.h"

namespace {

enum class eKind { A = 0, B = 1 };
ZB_ENUM_ENTRIES_AT_NAMESPACE(eKind, {"A", 0}, {"B", 1})

struct Bonus {
    eKind m_Type = eKind::A;
    float m_fValue = 0.0f;
};

class FuzzTable : public ZBDataTable_CSV {
public:
    FuzzTable() {
        m_aHeaderIDs_Need = {"ID"};
        m_aHeaderTypes_Need = {"uint"};
    }
    size_t rows = 0;

protected:
    bool OnParsed_Header() override { return checkHeader(); }
    bool OnParsed_Data(int) override {
        getUInt32Value("ID");
        getIntValue("I");
        getFloatValue("F");
        getDoubleValue("D");
        getBoolValue("B");
        getTextValue("T");
        getTextArrayValue("TA");
        getUInt32Array("UA");
        getAlphabetNumber("N");
        getEnumValue<eKind>("E");
        getBonusStatArray<Bonus>(getStringValue("S"));
        rows++;
        return true;
    }
    bool OnParsed_End() override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t split = all.find('\0');
    std::string_view table = all.substr(0, split);
    FuzzTable t;
    ZBTextAssetView tableAsset("fuzz", table);
    if (split == std::string_view::npos) {
        t.LoadDataTable(tableAsset, nullptr);
    } else {
        ZBTextAssetView strings("fuzz_str", all.substr(split + 1));
        t.LoadDataTable(tableAsset, &strings);
    }
    return 0;
}
