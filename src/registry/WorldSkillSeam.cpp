/*
 * Passes the scene's cool-down updates to the current skill model; an update without a model is
 * dropped.
 */
#include "registry/WorldSkillSeam.h"

#include <cstdint>

#include "features/skills/SkillProxy.h"
#include "world/SceneSeams.h"

void InstallWorldSkillSeam() {
    SceneSeams::Instance().updateSkillCD = [](std::int32_t skillId, std::int32_t seconds) {
        if (SkillProxy* skills = SkillProxy::Current()) skills->updateSkillCD(skillId, seconds);
    };
}
