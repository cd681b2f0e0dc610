/*
 * Builds the world that the gathering tests act in and records what comes out of it. The
 * constructor prepares map, tables, screen layers and connection; Enter then makes the controller
 * and the hero, and has to run before AddObject or Spawn are of use. Results are read from three
 * sides: requests received by the realm, completion reports heard by the facade, and scene effects
 * caught by a seam.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/tween/TweenManager.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/RealmReports.h"
#include "tests/world/SceneFixture.h"
#include "tests/world/gather/GatherTables.h"
#include "ui/screen/UIRoot.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

// The test map with its navigation mesh and the gathering tables, the screens' layers, the
// realm's game server reading the gathering requests, and a facade that hears the gatherings'
// reports.
namespace gather {

using Bytes = std::vector<std::uint8_t>;

// Filter for Sent, which leaves out other traffic between client and realm.
inline bool IsGatherRequest(std::int32_t id) { return id == 18203 || id == 9101 || id == 20117; }

class GatherFixture : public SceneFixture {
protected:
    GatherFixture() {
        LoadTestMap(CLIENT_FIXTURE_DIR);
        // The mesh is built from the triangles of the NAV layer, so the map has to be loaded
        // first.
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
        WriteGatherTables(tables.folder);
        UIRoot::Build();
        seams.Set(SceneSeams::Instance().playSceneEffect,
                  [this](std::int32_t resId, const glm::vec3& at, const glm::vec3&, bool, float, bool) {
                      sceneEffects.emplace_back(resId, at);
                  });
        loopback.Connect(engine);
    }
    // The realm stops here, before the derived fixtures' desks that its reader thread calls go.
    void TearDown() override { loopback.Disconnect(); }
    // The mesh, the tweens and the world seams are global and would carry over into the next test.
    ~GatherFixture() override {
        host::NavMesh::SetActive(nullptr);
        host::TweenManager::ResetForTests();
        WorldSeams::ResetForTests();
    }

    // The scene entered and the hero standing at (1, 0, 2.5).
    Hero& Enter(std::int32_t scene = 1001) {
        SceneController::changeSceneByType(1, scene);
        controller = &MakeController();
        // The same uid as the record handed to onHeroEnter below.
        SceneController::curUid = 7001;
        CacheHeroModel();
        controller->onHeroEnter(HeroRecord(7001), {1, 0, 2.5f}, {0, 0, 0});
        Frame(0);
        EXPECT_NE(controller->hero(), nullptr);
        return *controller->hero();
    }

    // Registers an NPC directly, without the spawn queue. Position and record are set before
    // addCharacter, so the controller never gets a half-filled object; hit points are not set
    // here.
    NPC& AddObject(std::int32_t id, std::int32_t type, std::int32_t templateId, glm::vec3 at) {
        NPC& npc = host::GameObject::Create("object" + std::to_string(id)).AddComponent<NPC>();
        npc.Trans().SetPosition(at);
        npc.characterVo = std::make_shared<CharacterVo>();
        npc.characterVo->id = id;
        npc.characterVo->type = type;
        npc.characterVo->monsterTemplateId = templateId;
        controller->addCharacter(npc);
        return npc;
    }

    // A record handed to the spawn queue, as a spawn message hands one; the character is made at once.
    static std::shared_ptr<CharacterVo> Spawn(std::int32_t id, std::int32_t type, std::int32_t templateId,
                                              glm::vec3 at) {
        auto record = std::make_shared<CharacterVo>();
        record->id = id;
        record->type = type;
        record->monsterTemplateId = templateId;
        record->pos = at;
        record->batHp = 100;
        record->batHpMax = 100;
        CharacterMgr::getInstance().addInScene(record);
        return record;
    }

    static AutoFindVo Request(int findType, std::int32_t monsterId, std::int32_t targetUid,
                              std::int32_t taskId) {
        AutoFindVo request;
        request.findType = findType;
        request.monsterId = monsterId;
        request.targetUid = targetUid;
        request.taskId = taskId;
        request.showText = findType == 5 ? "挖宝中" : "采集中";
        return request;
    }

    // Steps at 30 frames a second, so 60 frames cover the herb's 2 s gathering time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(1.0 / 30);
    }
    std::vector<Bytes> Sent() { return loopback.UntilMarker(&IsGatherRequest); }

    std::vector<std::vector<std::int32_t>> Completed() const {
        std::vector<std::vector<std::int32_t>> bodies;
        // Each report must carry a list of 32-bit integers; any_cast throws on another type.
        for (const host::Notification& n : gathered.Heard())
            bodies.push_back(std::any_cast<std::vector<std::int32_t>>(n.Body()));
        return bodies;
    }

    RealmReports loopback;
    NotificationCapture gathered{{"ON_COLLECTING_COMPLETE"}};
    // Null until Enter has run.
    SceneController* controller = nullptr;
    std::vector<std::pair<std::int32_t, glm::vec3>> sceneEffects;
};

}  // namespace gather
