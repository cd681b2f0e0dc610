// Random documents for the static-data table parse: a document is either read into records or
// refused with StaticDataError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"
#include "core/data/XMLUtils.h"

namespace {

struct FuzzPo : TableRecord<FuzzPo> {
    static constexpr StaticDataMapping Mapping{"Fuzz"};
#define FUZZ_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)   \
    COLUMN(std::int32_t, level) \
    COLUMN(std::int64_t, exp)   \
    COLUMN(float, rate)
    TABLE_COLUMNS(FUZZ_PO_COLUMNS)
#undef FUZZ_PO_COLUMNS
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
