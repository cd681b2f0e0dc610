/*
 * Creates the parent objects for spawned things once per Awake and hands them out by number. The
 * handles are static, so a lookup needs no controller instance, and a second Awake points them at
 * newly created objects.
 */
#include "world/scene/SceneItemRootController.h"

#include "base/singleton/TestReset.h"

namespace {
// The constant exists for its initialiser, which files ResetForTests during static initialisation.
[[maybe_unused]] const bool kSceneItemRootControllerResetFiled =
    TestReset::File(&SceneItemRootController::ResetForTests);
}

void SceneItemRootController::Awake() {
    monsterRoot = host::GameObject::Create("Monster");
    playerRoot = host::GameObject::Create("Player");
    particleRoot = host::GameObject::Create("Particle");
    soundRoot = host::GameObject::Create("Sound");
    itemRoot = host::GameObject::Create("Item");
    npcSpeekerRoot = host::GameObject::Create("NpcSpeeker");
}

host::GameObject* SceneItemRootController::getRootByType(std::int32_t rootType) {
    host::Handle<host::GameObject>* root = nullptr;
    switch (rootType) {
        case 0:
            root = &monsterRoot;
            break;
        case 1:
            root = &playerRoot;
            break;
        case 2:
            root = &particleRoot;
            break;
        case 3:
            root = &soundRoot;
            break;
        case 4:
            root = &itemRoot;
            break;
        case 5:
            root = &npcSpeekerRoot;
            break;
        default:
            return nullptr;
    }
    // The handle is tested before it is dereferenced because it is empty until Awake has run: type
    // 3 then gives nullptr.
    return *root ? &**root : nullptr;
}

void SceneItemRootController::ResetForTests() {
    monsterRoot = {};
    playerRoot = {};
    particleRoot = {};
    soundRoot = {};
    itemRoot = {};
    npcSpeekerRoot = {};
}
