/*
 * Binds the columns of the Robot table to the members of RobotPo and parses XML text into rows.
 */
#include "core/records/RobotPo.h"

#include "core/records/XmlParse.h"

const DataFields<RobotPo>& RobotPo::Fields() {
    // school and schoolId are separate columns, each bound to its own integer member, so an entry
    // must not be pointed at the other: both have the same type and the compiler would accept the
    // swap.
    static const DataFields<RobotPo> fields{
        {"name", &RobotPo::name},
        {"school", &RobotPo::school},
        {"minIv", &RobotPo::minIv},
        {"schoolId", &RobotPo::schoolId},
        {"death", &RobotPo::death},
        {"revive", &RobotPo::revive},
        {"lv", &RobotPo::lv},
        {"campId", &RobotPo::campId},
        {"careerId", &RobotPo::careerId},
        {"model", &RobotPo::model},
        {"weaponAvatar", &RobotPo::weaponAvatar},
        {"skillList", &RobotPo::skillList},
        {"batAttrExp", &RobotPo::batAttrExp},
        {"battlefieldType", &RobotPo::battlefieldType},
        {"pointInterval", &RobotPo::pointInterval},
        {"levelMapId", &RobotPo::levelMapId},
    };
    return fields;
}

std::vector<RobotPo> RobotPo::XmlParse(const std::string& text) { return XmlParseRecords<RobotPo>(text); }
