/*
 * Maps the server level columns to their XML names and parses the table.
 */
#include "core/records/ServerLevelPo.h"

#include "core/records/XmlParse.h"

const DataFields<ServerLevelPo>& ServerLevelPo::Fields() {
    static const DataFields<ServerLevelPo> fields{
        {"day", &ServerLevelPo::day},
        {"level", &ServerLevelPo::level},
        {"expUp", &ServerLevelPo::expUp},
    };
    return fields;
}

// Records come back in the order of the text.
std::vector<ServerLevelPo> ServerLevelPo::XmlParse(const std::string& text) {
    return XmlParseRecords<ServerLevelPo>(text);
}
