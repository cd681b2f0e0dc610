/*
 * Maps the growth task column names to their members and parses XML text into a list of such
 * records.
 */
#include "core/records/GrowTaskPo.h"

#include "core/records/XmlParse.h"

const DataFields<GrowTaskPo>& GrowTaskPo::Fields() {
    // The quoted names are plain text that the compiler does not check against the members.
    // Spelling and case are kept exactly, as in taskcondition beside taskConditionNum.
    static const DataFields<GrowTaskPo> fields{
        {"subtitlesId", &GrowTaskPo::subtitlesId},
        {"name", &GrowTaskPo::name},
        {"icon", &GrowTaskPo::icon},
        {"description", &GrowTaskPo::description},
        {"taskcondition", &GrowTaskPo::taskcondition},
        {"taskConditionNum", &GrowTaskPo::taskConditionNum},
        {"para1", &GrowTaskPo::para1},
        {"para2", &GrowTaskPo::para2},
        {"para3", &GrowTaskPo::para3},
        {"strongerId", &GrowTaskPo::strongerId},
        {"taskAward", &GrowTaskPo::taskAward},
        {"subtitleAward", &GrowTaskPo::subtitleAward},
    };
    return fields;
}

// The template argument selects the record type; all parsing is left to the shared helper.
std::vector<GrowTaskPo> GrowTaskPo::XmlParse(const std::string& text) {
    return XmlParseRecords<GrowTaskPo>(text);
}
