// A level-up that the realm sends with its answer to the finished load, after it has named the
// hero's world id and before the hero spawns, through the client as the executable builds it: the
// role levels up although its hero's object does not exist yet.

#include "ClientWorldRoad.h"

#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterVo.h"

namespace world_road {
namespace {

constexpr std::int32_t kLevelsGained = 3;

class EarlyLevelUpRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        script.levelUpOnReady = demo.role.level + kLevelsGained;
        handshake.SetScript(script);
    }
};

TEST_F(EarlyLevelUpRoad, TheLevelUpBeforeTheSpawnRaisesTheRolesLevel) {
    EnterTheWorld();
    RoleInfoProxy& role = *GameFacade::Instance().RetrieveProxy<RoleInfoProxy>();
    EXPECT_EQ(TheHero().characterVo->id, SceneController::curUid);
    EXPECT_EQ(role.roleBaseInfo().level, demo.role.level + kLevelsGained);
}

}  // namespace
}  // namespace world_road
