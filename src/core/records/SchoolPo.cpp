/*
 * Supplies the field map and the XML reading of the school record, with name as the mapped field.
 */
#include "core/records/SchoolPo.h"

#include "core/records/XmlParse.h"

const DataFields<SchoolPo>& SchoolPo::Fields() {
    static const DataFields<SchoolPo> fields{{"name", &SchoolPo::name}};
    return fields;
}

std::vector<SchoolPo> SchoolPo::XmlParse(const std::string& text) { return XmlParseRecords<SchoolPo>(text); }
