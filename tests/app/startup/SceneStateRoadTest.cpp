// The scene's state messages through the client as the executable builds it, in the test scene
// over the realm: the jump-trail buff shows the hero's trail. Each message is written here from its
// bytes.

#include "ClientWorldRoad.h"

#include "tests/realm/RawClient.h"

namespace world_road {
namespace {

class SceneStateRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }
};

TEST_F(SceneStateRoad, TheJumpTrailBuffShowsTheHerosTrailAndItsRemovalHidesIt) {
    Hero& hero = TheHero();
    // The clan's trail stands ready on the right hand, hidden, once the hero's model is in.
    ASSERT_TRUE(FramesUntil([&] { return hero.handTrailEffect.Get() != nullptr; })) << "no jump trail";
    host::GameObject& trail = *hero.handTrailEffect;
    EXPECT_FALSE(trail.ActiveSelf());
    // 18404 on the hero: instance 5 of buff 4000023, one stack, 60 s, skill level 1.
    ASSERT_TRUE(server.Send(test::Hex("E4 47  D9 36  01 00  05  97 92 F4 01  01  00  3C  01")));
    ASSERT_TRUE(FramesUntil([&] { return trail.ActiveSelf(); }));
    // Instance 5 ends (buff id 0); the trail goes half a second later.
    ASSERT_TRUE(server.Send(test::Hex("E4 47  D9 36  01 00  05  00  00  00  00  01")));
    ASSERT_TRUE(FramesUntil([&] { return !trail.ActiveSelf(); }));
}

}  // namespace
}  // namespace world_road
