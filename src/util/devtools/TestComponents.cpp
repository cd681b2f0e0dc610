/*
 * Backs three developer helpers: a colour lookup by item quality, a component that adds to its
 * object's local turn in Update, and a scene switch that needs a running engine.
 */
#include "util/devtools/TestComponents.h"

#if CLIENT_DEV_TOOLS

#include "host/scene/Engine.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Transform.h"

std::string ColorTool::getColor(int32_t quality) {
    switch (quality) {
        case 1:
            return "6e7b83";
        case 2:
            return "009a10";
        case 3:
            return "1f64f6";
        case 4:
            return "712bca";
        case 5:
            return "e09b01";
        default:
            return {};
    }
}

void TestRot::Update() {
    host::Transform& transform = GetTransform();
    glm::vec3 euler = transform.LocalEulerAngles();
    // Adds the full angle on each call without scaling by frame time: at 60 calls a second, angle
    // 1 turns 60 degrees a second.
    euler.y += angle;
    transform.SetLocalEulerAngles(euler);
}

void LoadExamples::LoadExample(const std::string& sceneName) {
    host::Engine::Require().Scenes().LoadScene(sceneName, host::LoadSceneMode::Single);
}

#endif
