/*
 * Links the column names of the fashion table to the members of DressPo and turns XML text into a
 * list of records. The name table is built once and shared by later calls, and parsing is left to
 * the common XmlParseRecords template, which is given the record type.
 */
#include "core/records/DressPo.h"

#include "core/records/XmlParse.h"

const DataFields<DressPo>& DressPo::Fields() {
    // A function-local static is built on the first call, and C++ makes that safe when threads
    // race. The compiler checks the member on the right of each row but not the quoted name, so a
    // column added to the header needs its own row here, with its name spelled as in the data.
    static const DataFields<DressPo> fields{
        {"name", &DressPo::name},
        {"description", &DressPo::description},
        {"type", &DressPo::type},
        {"groupid", &DressPo::groupid},
        {"resourceId", &DressPo::resourceId},
        {"textureid", &DressPo::textureid},
        {"faceid", &DressPo::faceid},
        {"eyesocketid", &DressPo::eyesocketid},
        {"eyeballid", &DressPo::eyeballid},
        {"mouthid", &DressPo::mouthid},
        {"useFace", &DressPo::useFace},
        {"imageBig", &DressPo::imageBig},
        {"quality", &DressPo::quality},
        {"imageSmall", &DressPo::imageSmall},
        {"unlockCondition1", &DressPo::unlockCondition1},
        {"unlockCondition2", &DressPo::unlockCondition2},
        {"unlockCondition3", &DressPo::unlockCondition3},
        {"treasurePoint", &DressPo::treasurePoint},
        {"career", &DressPo::career},
        {"showInterval", &DressPo::showInterval},
        {"isOpen", &DressPo::isOpen},
    };
    // The reference stays valid until the program ends, so callers need no copy.
    return fields;
}

std::vector<DressPo> DressPo::XmlParse(const std::string& text) { return XmlParseRecords<DressPo>(text); }
