/*
 * Builds the table that pairs each gateway column name with the member holding its value.
 */
#include "core/records/GatewayPo.h"

// The table is built on the first call and then shared, so the returned reference stays valid
// between calls. A column added only to the header's list would still compile but be absent here.
const DataFields<GatewayPo>& GatewayPo::Fields() {
    static const DataFields<GatewayPo> fields{
        {"name", &GatewayPo::name},
        {"sceneId", &GatewayPo::sceneId},
        {"x", &GatewayPo::x},
        {"y", &GatewayPo::y},
        {"z", &GatewayPo::z},
        {"targetSceneId", &GatewayPo::targetSceneId},
        {"targetSceneX", &GatewayPo::targetSceneX},
        {"targetSceneY", &GatewayPo::targetSceneY},
        {"targetSceneZ", &GatewayPo::targetSceneZ},
        {"roleToward", &GatewayPo::roleToward},
        {"type", &GatewayPo::type},
        {"monsterId", &GatewayPo::monsterId},
        {"monsterLv", &GatewayPo::monsterLv},
        {"transferFunction", &GatewayPo::transferFunction},
        {"color", &GatewayPo::color},
    };
    return fields;
}
