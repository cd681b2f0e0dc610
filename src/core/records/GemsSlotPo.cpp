/*
 * Lists the gem slot columns by name and turns XML text into records of this type.
 */
#include "core/records/GemsSlotPo.h"

#include "core/records/XmlParse.h"

const DataFields<GemsSlotPo>& GemsSlotPo::Fields() {
    static const DataFields<GemsSlotPo> fields{
        {"position", &GemsSlotPo::position},
        {"firstGem", &GemsSlotPo::firstGem},
        {"secondGem", &GemsSlotPo::secondGem},
        {"thirdGem", &GemsSlotPo::thirdGem},
    };
    return fields;
}

// Returns a new vector by value, which the caller owns.
std::vector<GemsSlotPo> GemsSlotPo::XmlParse(const std::string& text) {
    return XmlParseRecords<GemsSlotPo>(text);
}
