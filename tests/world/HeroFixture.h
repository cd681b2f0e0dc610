#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/wire/ByteArray.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/RealmReports.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

inline constexpr int kHeroId = 7001;
inline constexpr std::int64_t kHeroRole = 10001;

// A move start as the realm heard it: where from, the facing and the target, in centimetres.
struct MoveStart {
    std::int32_t x, y, z;
    float direct;
    std::int32_t tx, ty, tz;
};

inline MoveStart ReadMoveStart(const realm::Bytes& payload) {
    auto msg = ByteArray::Create(payload);
    EXPECT_EQ(msg.ReadShort(), 18200);
    MoveStart start{};
    start.x = msg.ReadInt();
    start.y = msg.ReadInt();
    start.z = msg.ReadInt();
    start.direct = msg.ReadFloat();
    start.tx = msg.ReadInt();
    start.ty = msg.ReadInt();
    start.tz = msg.ReadInt();
    return start;
}

// The hero on the test map, reporting to a loopback realm, with a facade that hears the prompts
// and a scene controller that keeps the characters by world and role id.
class HeroFixture : public WorldTest {
protected:
    void SetUp() override {
        SceneController::curUid = kHeroId;
        loopback.Connect(engine);
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    void TearDown() override {
        loopback.Disconnect();
        for (int wall : walls) host::Physics::Remove(wall);
        SceneController::ResetForTests();
        TestReset::All();
    }

    Hero& MakeHero(glm::vec3 at, float facing) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, at, kHeroId);
        hero.characterVo->direct(facing);
        hero.characterVo->roleId = kHeroRole;
        hero.Trans().SetRotation(host::HeadingToRotation(facing));
        return hero;
    }

    // A wall on the ground layer, 1 m high, across the way at x from z -10 to -2.
    void AddWall(float x) {
        walls.push_back(host::Physics::AddBox({x, 0.5f, -6}, {0.4f, 1, 8}, WorldLayers::NAV));
    }

    // Frames until the condition holds, at most `frames` of `seconds`.
    template <class Done>
    void FramesUntil(Done done, int frames = 200, double seconds = 0.1) {
        for (int i = 0; i < frames && !done(); ++i) Frame(seconds);
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> types;
        for (const host::Notification& n : facade.Heard())
            if (n.Name() == "SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW") types.push_back(n.Type().value_or(""));
        return types;
    }

    std::vector<realm::Bytes> Only(std::int32_t id, const std::vector<realm::Bytes>& reports) {
        std::vector<realm::Bytes> kept;
        for (const auto& payload : reports)
            if (RealmReports::IdOf(payload) == id) kept.push_back(payload);
        return kept;
    }

    RealmReports loopback;
    NotificationCapture facade{{"SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW", "USE_HP_BOTTLE"}};
    SceneController* controller = nullptr;
    std::vector<int> walls;
};
