/*
 * Ties the column names of the OpenSystem table to the members of OpenSystemPo and turns XML text
 * into a vector of such rows.
 */
#include "core/records/OpenSystemPo.h"

#include "core/records/XmlParse.h"

// A new column needs an entry here as well as in the header's list. An entry without a member does
// not compile, but a member without an entry does, and is then simply absent from this map.
const DataFields<OpenSystemPo>& OpenSystemPo::Fields() {
    static const DataFields<OpenSystemPo> fields{
        {"name", &OpenSystemPo::name},
        {"trigger", &OpenSystemPo::trigger},
        {"openType", &OpenSystemPo::openType},
        {"isShield", &OpenSystemPo::isShield},
        {"openLv", &OpenSystemPo::openLv},
        {"openCondition", &OpenSystemPo::openCondition},
        {"par1", &OpenSystemPo::par1},
        {"par2", &OpenSystemPo::par2},
        {"des", &OpenSystemPo::des},
        {"icon", &OpenSystemPo::icon},
        {"isNotice", &OpenSystemPo::isNotice},
        {"isBattleFail", &OpenSystemPo::isBattleFail},
        {"battleFailUi", &OpenSystemPo::battleFailUi},
        {"battleIcon", &OpenSystemPo::battleIcon},
    };
    // The reference stays valid after the call because the map is a function-local static, built
    // on the first call.
    return fields;
}

std::vector<OpenSystemPo> OpenSystemPo::XmlParse(const std::string& text) {
    return XmlParseRecords<OpenSystemPo>(text);
}
