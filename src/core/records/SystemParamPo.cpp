/*
 * Maps the two columns of a tuning parameter and parses the table, leaving param as unsplit text.
 */
#include "core/records/SystemParamPo.h"

#include "core/records/XmlParse.h"

const DataFields<SystemParamPo>& SystemParamPo::Fields() {
    static const DataFields<SystemParamPo> fields{
        {"name", &SystemParamPo::name},
        {"param", &SystemParamPo::param},
    };
    return fields;
}

std::vector<SystemParamPo> SystemParamPo::XmlParse(const std::string& text) {
    return XmlParseRecords<SystemParamPo>(text);
}
