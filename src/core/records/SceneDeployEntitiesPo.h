#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/data/TableRecord.h"
#include "core/records/SceneDeployEntityRecordPo.h"

// The placement table of one scene, read from the resident bundle
// "config_bundle_scenedeploy.bundle" rather than from the configuration bundle.
struct SceneDeployEntitiesPo : TableRecord<SceneDeployEntitiesPo> {
    static constexpr StaticDataMapping Mapping{"SceneDeployEntities", false};

    // None until loaded (a scene without placements stays none).
    std::optional<std::vector<SceneDeployEntityRecordPo>> sceneDeployEntityRecordPoList;

    // Reads the placements of the scene once: the text asset named after the scene id. Does
    // nothing when the list is already there or the placement bundle is not resident; a missing
    // asset logs "Load scene deploy file: <id> failed." and leaves the list none.
    void LoadSceneEntity(std::int32_t sceneId);

    // One of the placements of the monster, chosen uniformly at random; nullptr when there is
    // none (or no list).
    const SceneDeployEntityRecordPo* RandomRecordOf(std::int32_t monsterId) const;
    // Priority (non-zero, ascending) to the mean position of its placements whose monster is an
    // ordinary monster (type 1); a priority without such placements has no entry.
    std::map<std::int32_t, glm::vec3> MapPoints() const;
};
