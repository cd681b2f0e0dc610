/*
 * Binds the columns of the Resource table to the members of ResourcePo and parses XML text into
 * rows.
 */
#include "core/records/ResourcePo.h"

#include "core/records/XmlParse.h"

const DataFields<ResourcePo>& ResourcePo::Fields() {
    // Initialised once even if several threads make the first call together, as the language
    // guarantees for local statics. The keys are spelled exactly like the members, profab
    // included.
    static const DataFields<ResourcePo> fields{
        {"name", &ResourcePo::name},
        {"profab", &ResourcePo::profab},
        {"bonePath", &ResourcePo::bonePath},
        {"type", &ResourcePo::type},
        {"animation", &ResourcePo::animation},
        {"visualTime", &ResourcePo::visualTime},
        {"horsePos", &ResourcePo::horsePos},
        {"horseRide", &ResourcePo::horseRide},
        {"horseNameHeight", &ResourcePo::horseNameHeight},
        {"damageHeight", &ResourcePo::damageHeight},
        {"cameraHeight", &ResourcePo::cameraHeight},
    };
    return fields;
}

std::vector<ResourcePo> ResourcePo::XmlParse(const std::string& text) {
    return XmlParseRecords<ResourcePo>(text);
}
