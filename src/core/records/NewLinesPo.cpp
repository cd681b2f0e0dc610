/*
 * Defines the name-to-member table of a dialogue line and the entry point that reads such lines
 * from XML text.
 */
#include "core/records/NewLinesPo.h"

#include "core/records/XmlParse.h"

const DataFields<NewLinesPo>& NewLinesPo::Fields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const DataFields<NewLinesPo> fields{
        {"eventId", &NewLinesPo::eventId},     {"linesType", &NewLinesPo::linesType},
        {"npcIcon", &NewLinesPo::npcIcon},     {"npcName", &NewLinesPo::npcName},
        {"textOrder", &NewLinesPo::textOrder}, {"lines", &NewLinesPo::lines},
        {"voice", &NewLinesPo::voice},         {"position", &NewLinesPo::position},
        {"rotation", &NewLinesPo::rotation},   {"scale", &NewLinesPo::scale},
        {"duringSec", &NewLinesPo::duringSec},
    };
    return fields;
}

std::vector<NewLinesPo> NewLinesPo::XmlParse(const std::string& text) {
    return XmlParseRecords<NewLinesPo>(text);
}
