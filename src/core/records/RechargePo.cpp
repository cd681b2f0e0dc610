/*
 * Binds the columns of the Recharge table to the members of RechargePo and parses XML text into
 * offers. The binding is a map built once and shared by later callers, while each parse returns a
 * new vector that the caller owns.
 */
#include "core/records/RechargePo.h"

#include "core/records/XmlParse.h"

// bFirstCharge and bBuy are left out on purpose of this map's role: it holds table columns only,
// so those two are not bound to any text of the table.
const DataFields<RechargePo>& RechargePo::Fields() {
    // The keys are plain strings that the compiler does not compare with the members, so renaming
    // a member leaves the table's column name as it was.
    static const DataFields<RechargePo> fields{
        {"KeyID", &RechargePo::KeyID},
        {"icon", &RechargePo::icon},
        {"type", &RechargePo::type},
        {"price", &RechargePo::price},
        {"currency", &RechargePo::currency},
        {"titleName", &RechargePo::titleName},
        {"getMoneyNum", &RechargePo::getMoneyNum},
        {"firstReward", &RechargePo::firstReward},
        {"reward", &RechargePo::reward},
        {"subtype", &RechargePo::subtype},
        {"num", &RechargePo::num},
        {"people", &RechargePo::people},
        {"info", &RechargePo::info},
        {"des", &RechargePo::des},
        {"recommond", &RechargePo::recommond},
        {"limitCount", &RechargePo::limitCount},
        {"monthLimitCount", &RechargePo::monthLimitCount},
        {"weekLimitCount", &RechargePo::weekLimitCount},
        {"dayLimitCount", &RechargePo::dayLimitCount},
        {"remark", &RechargePo::remark},
        {"isShow", &RechargePo::isShow},
        {"appleID1", &RechargePo::appleID1},
        {"appleID2", &RechargePo::appleID2},
        {"androidID", &RechargePo::androidID},
        {"coolpad", &RechargePo::coolpad},
        {"lenovo", &RechargePo::lenovo},
    };
    return fields;
}

std::vector<RechargePo> RechargePo::XmlParse(const std::string& text) {
    return XmlParseRecords<RechargePo>(text);
}
