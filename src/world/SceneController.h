#pragma once

#include <optional>

#include "core/records/ScenePo.h"
#include "host/scene/Component.h"

// The controller of the current map: what the loading screen and the logouts read of it, and the
// report that the map is in place. Its object lives with the map it controls.
class SceneController : public host::Component {
public:
    // The controller of the current map, or nullptr before the first map and after a logout.
    static SceneController* instance();
    // The record of the current scene.
    static inline std::optional<ScenePo> curScenePo;
    // The pending automatic path-finding target (the scene id it leads to), if any.
    static inline std::optional<std::int32_t> autoFindVo;

    // Tells the server the map is loaded: 18003, or 18410 with the scene id when a teleport is
    // pending (which it clears); then the map counts as loaded and the cutscene lock is off.
    void loadSceneFinished();

    bool isTeleport = false;
    bool isLoadSceneFinish = false;
    bool storyLock = false;

    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
};
