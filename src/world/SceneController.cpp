/*
 * Keeps the current map's controller reachable through one static handle, set in Awake and cleared
 * in OnDestroy. The resource manager's load-finished hook ends in loadSceneFinished, which reports
 * to the server.
 */
#include "world/SceneController.h"

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"

namespace {

host::Handle<SceneController>& TheInstance() {
    static host::Handle<SceneController> instance;
    return instance;
}

[[maybe_unused]] const bool kResetFiled = TestReset::File(&SceneController::ResetForTests);

}  // namespace

SceneController* SceneController::instance() { return TheInstance() ? &*TheInstance() : nullptr; }

void SceneController::Awake() {
    TheInstance() = this;
    // Looks the controller up when the load ends instead of capturing this, so the hook does
    // nothing once the controller is gone.
    ResourcesMgr::sceneLoadFinished = [] {
        if (SceneController* controller = instance()) controller->loadSceneFinished();
    };
}

void SceneController::OnDestroy() {
    // Clears the handle only if it is still this object's, so a successor that woke earlier keeps
    // its place.
    if (instance() == this) TheInstance() = {};
}

void SceneController::loadSceneFinished() {
    DebugUtil::log("客户端加载场景完成", DebugUtil::INFO);
    if (isTeleport) {
        isTeleport = false;
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1,
                                       RequestList{curScenePo ? curScenePo->id : std::int32_t{0}});
    } else {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_READY, RequestList{});
    }
    isLoadSceneFinish = true;
    storyLock = false;
}

void SceneController::ResetForTests() {
    TheInstance() = {};
    curScenePo.reset();
    autoFindVo.reset();
    ResourcesMgr::sceneLoadFinished = {};
}
