/*
 * Gives world tests a loaded map with a walkable mesh and a factory for characters with a minimal
 * record. Construction loads the map before baking, because the bake collects the map's triangles;
 * destruction clears the active mesh and resets the shared world, tween and resource state, so
 * that one test's changes do not reach the next.
 */
#pragma once

#include <memory>

#include "assets/ResourcesMgr.h"
#include "core/seam/SeamOverride.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/tween/TweenManager.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/scene/WorldLayers.h"

// The test map loaded, its ground baked into the active navigation mesh.
class WorldTest : public SceneTest {
protected:
    SeamOverride seams;
    WorldTest() {
        LoadTestMap(CLIENT_FIXTURE_DIR);
        // The shift turns the layer number into a mask, so only triangles on the NAV layer are
        // baked.
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
    }
    ~WorldTest() override {
        host::NavMesh::SetActive(nullptr);
        WorldSeams::ResetForTests();
        host::TweenManager::ResetForTests();
        ResourcesMgr::ResetForTests();
    }

    // The animator override of clan 1 (and of unknown clans), ready in the template cache.
    static void CacheClanOverride(const std::string& text = R"({"name": "160001", "clips": []})") {
        ResourcesMgr::getInstance().addTemplate(
            160001, std::make_shared<host::TextAsset>(host::TextAsset{"160001", text}));
    }

    // The id defaults to 7, so a test that registers several characters must pass distinct ids.
    // The record is filled after the component is added.
    template <class T = Character>
    T& Make(int type, glm::vec3 at, int id = 7) {
        auto& object = host::GameObject::Create("character");
        object.GetTransform().SetPosition(at);
        T& character = object.template AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->batHp = 100;
        return character;
    }
};
