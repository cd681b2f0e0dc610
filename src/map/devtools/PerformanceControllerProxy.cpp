/*
 * Registers itself as a data model and, with the developer tools, takes the hero from the scene
 * controller and requests a fixed batch of robots around it.
 */
#include "map/devtools/PerformanceControllerProxy.h"

#include "core/model/DataModelManager.h"

#if CLIENT_DEV_TOOLS
#include "host/log/Log.h"
#include "world/characters/Hero.h"
#include "world/gather/RobotController.h"
#include "world/scene/SceneController.h"
#endif

PerformanceControllerProxy::PerformanceControllerProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

#if CLIENT_DEV_TOOLS

void PerformanceControllerProxy::SendToCreateRobot() {
    SceneController* scene = SceneController::instance();
    // A missing scene and a missing hero both end as null, so one check below covers the two.
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero) {
        host::Log::Warning("robot window: no hero to place robots around");
        return;
    }
    host::Log::Info("robot window: " + std::to_string(kRobots) + " robots around the hero");
    RobotController::AddRobot(*hero, kRobots, kRobotKind, kRange);
}

#endif
