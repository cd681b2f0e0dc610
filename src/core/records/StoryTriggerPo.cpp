/*
 * Gives the cutscene trigger record its field map, with its own id included, and its parser.
 */
#include "core/records/StoryTriggerPo.h"

#include "core/records/XmlParse.h"

const DataFields<StoryTriggerPo>& StoryTriggerPo::Fields() {
    static const DataFields<StoryTriggerPo> fields{
        {"id", &StoryTriggerPo::id},
        {"storyId", &StoryTriggerPo::storyId},
        {"triggerName", &StoryTriggerPo::triggerName},
        {"eventType", &StoryTriggerPo::eventType},
        {"conditions", &StoryTriggerPo::conditions},
        {"specialId", &StoryTriggerPo::specialId},
        {"actionGroup", &StoryTriggerPo::actionGroup},
        {"showNpc", &StoryTriggerPo::showNpc},
        {"notSkip", &StoryTriggerPo::notSkip},
    };
    return fields;
}

// The shared helper maps the document under "RECORDS" and calls Load() only on types derived from
// DataModel, so whether that step runs depends on the record's base.
std::vector<StoryTriggerPo> StoryTriggerPo::XmlParse(const std::string& text) {
    return XmlParseRecords<StoryTriggerPo>(text);
}
