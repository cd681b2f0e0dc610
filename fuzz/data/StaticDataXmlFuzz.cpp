// Random documents for the static-data table parse: a document is either read into records or
// refused with StaticDataError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/data/XMLUtils.h"

namespace {

struct FuzzPo : DataModel {
    static constexpr StaticDataMapping Mapping{"Fuzz"};
    static const DataFields<FuzzPo>& Fields() {
        static const DataFields<FuzzPo> fields{{"name", &FuzzPo::name},
                                               {"level", &FuzzPo::level},
                                               {"exp", &FuzzPo::exp},
                                               {"rate", &FuzzPo::rate}};
        return fields;
    }
    std::string name;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    float rate = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto records = XMLUtils::RapidParse<FuzzPo>(text, "RECORDS");
        for (const FuzzPo& record : records) {
            if (record.name.size() > size) __builtin_trap();  // a text can only come from the input
        }
    } catch (const StaticDataError&) {
    }
    try {
        auto keyed = XMLUtils::RapidParse<FuzzPo>(text, "RECORDS", "id");
        (void)keyed;
    } catch (const StaticDataError&) {
    }
    return 0;
}
