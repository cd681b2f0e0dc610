/*
 * Gives the cutscene action record its field map and its parser, which share the names listed in
 * the map.
 */
#include "core/records/StoryActionPo.h"

#include "core/records/XmlParse.h"

const DataFields<StoryActionPo>& StoryActionPo::Fields() {
    // This record has its own id column, so id is listed like any other field. angle and slot are
    // bound to text members, while durationMs and ease are integers.
    static const DataFields<StoryActionPo> fields{
        {"id", &StoryActionPo::id},
        {"funcType", &StoryActionPo::funcType},
        {"actType", &StoryActionPo::actType},
        {"specialValue", &StoryActionPo::specialValue},
        {"slot", &StoryActionPo::slot},
        {"angle", &StoryActionPo::angle},
        {"otherValue", &StoryActionPo::otherValue},
        {"groupId", &StoryActionPo::groupId},
        {"durationMs", &StoryActionPo::durationMs},
        {"storySound", &StoryActionPo::storySound},
        {"ease", &StoryActionPo::ease},
    };
    return fields;
}

std::vector<StoryActionPo> StoryActionPo::XmlParse(const std::string& text) {
    return XmlParseRecords<StoryActionPo>(text);
}
