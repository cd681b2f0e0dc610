/*
 * Binds the column names of a scene placement to the members of SceneDeployEntityRecordPo, the
 * record type that SceneDeployEntitiesPo parses from a scene's text asset.
 */
#include "core/records/SceneDeployEntityRecordPo.h"

const DataFields<SceneDeployEntityRecordPo>& SceneDeployEntityRecordPo::Fields() {
    // SceneDeployEntitiesPo selects by monsterid and groups by priority, and it averages x, y and
    // z, so a wrong binding of these would shift its results without a compile error wherever the
    // types match.
    static const DataFields<SceneDeployEntityRecordPo> fields{
        {"groupId", &SceneDeployEntityRecordPo::groupId},
        {"priority", &SceneDeployEntityRecordPo::priority},
        {"onlyId", &SceneDeployEntityRecordPo::onlyId},
        {"dalayEnter", &SceneDeployEntityRecordPo::dalayEnter},
        {"directTrigger", &SceneDeployEntityRecordPo::directTrigger},
        {"monsterid", &SceneDeployEntityRecordPo::monsterid},
        {"rotate", &SceneDeployEntityRecordPo::rotate},
        {"interval", &SceneDeployEntityRecordPo::interval},
        {"tag", &SceneDeployEntityRecordPo::tag},
        {"activeRangeSize", &SceneDeployEntityRecordPo::activeRangeSize},
        {"aiBehaviour", &SceneDeployEntityRecordPo::aiBehaviour},
        {"pathName", &SceneDeployEntityRecordPo::pathName},
        {"pathType", &SceneDeployEntityRecordPo::pathType},
        {"x", &SceneDeployEntityRecordPo::x},
        {"y", &SceneDeployEntityRecordPo::y},
        {"z", &SceneDeployEntityRecordPo::z},
        {"hiddenButtonList", &SceneDeployEntityRecordPo::hiddenButtonList},
    };
    // Callers share this one map, and the const reference keeps them from changing it.
    return fields;
}
