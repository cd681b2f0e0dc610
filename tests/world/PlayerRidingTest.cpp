/*
 * Checks how players and heroes get on and off mounts, using bodies built by the shared fixture. A
 * mount is chosen by writing its resource id into the character's record; addHorse then loads and
 * seats, and removeHorse undoes it. The request methods run before that and park the current
 * walk's target in oldTargetPoint, from which the walk is resumed. Equipment answers come from
 * replaceable seams, while the automatic path, the current scene and the transmit target are
 * SceneController statics that tests set and clear themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include "host/scene/Transform.h"
#include "tests/world/PlayerFixture.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneItemRootController.h"

namespace {

// A hero whose path requests are written down instead of walked.
class RecordingHero : public Hero {
public:
    std::vector<glm::vec3> roads;
    // Since nothing is walked here, tests using this hero set isMove and targetPoint by hand.
    void findRoad(const glm::vec3& targetPos, int) override { roads.push_back(targetPos); }
};

TEST_F(PlayerWorld, AMountedPlayerSitsOnTheSaddleOfItsMount) {
    struct Case {
        const char* name;
        int mount;
        glm::vec3 seat;
        int ridingType;
    };
    // The second row shows the values used when the resource gives none: seat {-0.18, -0.42, 0}
    // and riding type 0.
    for (const Case c : {Case{"a row with a seat and a pose", kHorse, {0, 1, 0.5f}, 2},
                         Case{"a row without either", kBareHorse, {-0.18f, -0.42f, 0}, 0}}) {
        Player& player = MakePlayer(77);
        Dress(player);
        // The weapon has to be in hand before mounting, or the check that it is put away would
        // have nothing to look at.
        player.addWeapon(kSword);
        ASSERT_TRUE(player.goWeapon) << c.name;
        player.characterVo->horseResourceId = c.mount;
        player.addHorse();
        ASSERT_TRUE(player.horse) << c.name;
        EXPECT_TRUE(player.isRidingHorse) << c.name;
        EXPECT_EQ(player.ridingType, c.ridingType) << c.name;
        // The player's object is moved under the mount's Saddle child, so the seat below is an
        // offset from the saddle and not a place in the world.
        EXPECT_EQ(player.GetGameObject().Parent(),
                  SceneObjectUtil::findChildByName(&player.horse->GetGameObject(), "Saddle"))
            << c.name;
        EXPECT_EQ(player.Trans().LocalPosition(), c.seat) << c.name;
        EXPECT_EQ(player.horse->characterVo, player.characterVo) << "the mount shares the rider's record";
        EXPECT_EQ(player.horse->rider.Get(), &player) << c.name;
        EXPECT_FALSE(player.goWeapon->ActiveSelf()) << "weapons are put away on a mount: " << c.name;

        // Mounting again replaces the mount.
        Horse* first = player.horse.Get();
        player.addHorse();
        // Just the two addresses are compared; the first mount is never read again, as it has been
        // replaced by now.
        EXPECT_NE(player.horse.Get(), first) << c.name;
        EXPECT_EQ(MountsInScene(), 1) << c.name;
        player.dispose();
        Frame();
        EXPECT_EQ(MountsInScene(), 0) << "the mount goes with its rider: " << c.name;
    }
}

TEST_F(PlayerWorld, ADismountResumesTheWalkTheMountWasOnUnlessAnAutomaticPathRuns) {
    for (const bool autoPath : {false, true}) {
        RecordingHero& hero = MakePlayer<RecordingHero>(kHeroId);
        Dress(hero);
        hero.characterVo->horseResourceId = kHorse;
        hero.addHorse();
        ASSERT_TRUE(hero.horse);
        // The walk belongs to the mount and not to the rider, so the request has to read its
        // target from the horse.
        hero.horse->isMove = true;
        hero.horse->targetPoint = glm::vec3(6, 0, 3);
        hero.requestDisMountMyHorse();
        EXPECT_EQ(hero.oldTargetPoint, glm::vec3(6, 0, 3));
        // Set between the request and the dismount: the target is kept either way, and removeHorse
        // is where the automatic path decides whether it is used.
        if (autoPath) SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        hero.removeHorse();
        EXPECT_FALSE(hero.isRidingHorse);
        EXPECT_FALSE(hero.horse);
        // Dismounting also zeroes the resource id in the record, so a later addHorse needs it
        // written again.
        EXPECT_EQ(hero.characterVo->horseResourceId, 0);
        EXPECT_EQ(hero.GetGameObject().Parent(),
                  SceneItemRootController::getRootByType(SceneItemRootType::Player));
        if (autoPath) {
            EXPECT_TRUE(hero.roads.empty()) << "the automatic path takes the hero on";
        } else {
            EXPECT_EQ(hero.roads, (std::vector<glm::vec3>{{6, 0, 3}}));
        }
        // The pointer is static and would otherwise carry over into whatever runs next.
        SceneController::autoFindVo.reset();
        hero.dispose();
    }
}

TEST_F(PlayerWorld, AMountResumesTheWalkTheHeroWasOn) {
    // An equipped mount is needed here, because the request is refused with a tip when there is
    // none.
    seams.Set(PlayerSeams::Instance().getHorse, [] { return 9005; });
    RecordingHero& hero = MakePlayer<RecordingHero>(kHeroId);
    Dress(hero);
    hero.isMove = true;
    hero.targetPoint = glm::vec3(-4, 0, 6);
    hero.requestMountMyHorse();
    EXPECT_EQ(hero.oldTargetPoint, glm::vec3(-4, 0, 6));
    // The test plays the granted mount itself: it writes the resource id and calls addHorse.
    hero.characterVo->horseResourceId = kHorse;
    hero.addHorse();
    ASSERT_TRUE(hero.horse);
    EXPECT_EQ(hero.roads, (std::vector<glm::vec3>{{-4, 0, 6}}));
    // The zero vector stands for no walk kept, so clearing it stops a second mounting from sending
    // the hero to the old target again.
    EXPECT_EQ(hero.oldTargetPoint, glm::vec3(0, 0, 0)) << "resumed once";
}

// Walking an automatic path for 2 s of the fixed clock, the hero asks for its equipped mount and
// walks on to where it was going.
TEST_F(PlayerWorld, ALongAutomaticWalkMounts) {
    PlayerSeams& sources = PlayerSeams::Instance();
    seams.Set(sources.getHorse, [] { return 9005; });
    seams.Set(sources.dressResourceId, [](std::int32_t) { return kHorse; });
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    // From (-6, -6) to (6, 6) is about 17 m, long enough for the hero to be still walking after
    // 2.5 s. A plain Hero is used because the path must really be walked.
    Hero& hero = MakePlayer<Hero>(kHeroId, {-6, 0, -6});
    Frame();
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    hero.runToPoint({6, 0, 6}, false, 0);
    ASSERT_EQ(hero.fms->currentStatus(), CharacterStatusType::MOVE);
    // A frame is 1/30 s, so 45 frames stop short of the 2 s mark at frame 60, and the 30 after
    // them end past it at frame 75.
    Frames(45);
    EXPECT_EQ(hero.oldTargetPoint, glm::vec3(0, 0, 0)) << "1.5 s: not yet asked";
    Frames(30);
    EXPECT_EQ(hero.oldTargetPoint, glm::vec3(6, 0, 6)) << "2.5 s: asked, the walk's target kept";
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::MOVE);
    EXPECT_EQ(hero.targetPoint, glm::vec3(6, 0, 6)) << "walks on";
}

TEST_F(PlayerWorld, AnAutomaticPathEndingAtATransmitPointHandsTheHeroOver) {
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    Hero& hero = MakePlayer<Hero>(kHeroId, {2, 0, 2});
    Frame();
    ASSERT_NE(SceneController::instance(), nullptr);
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    TransmitPo transmit;
    transmit.targetSceneId = 1002;
    SceneController::targetTransmitPo = transmit;
    hero.runToPoint({6, 0, 2}, false, 0);
    ASSERT_TRUE(hero.path);
    Frame();
    EXPECT_TRUE(SceneController::targetTransmitPo) << "4 m off";
    // The loop gives up after 60 frames, or 2 s, and stops in the frame that clears the target, so
    // the position measured below is the one at the handover.
    for (int i = 0; i < 60 && SceneController::targetTransmitPo; ++i) Frame();
    EXPECT_FALSE(SceneController::targetTransmitPo);
    // Distance on the ground plane, height left out: a hero at x 4.5, z 2 is exactly 1.5 m away
    // and still passes.
    EXPECT_LE(glm::length(glm::vec2(hero.Trans().Position().x - 6, hero.Trans().Position().z - 2)), 1.5f);
    SceneController::targetTransmitPo.reset();
}

TEST_F(PlayerWorld, AMountArrivingForAPlayerThatStoppedRidingIsDisposed) {
    Player& player = MakePlayer(77);
    Dress(player);
    player.characterVo->horseResourceId = kLateHorse;
    player.addHorse();
    EXPECT_FALSE(player.horse) << "the mount is still loading";
    // Dismounting while the load is under way can't cancel anything visible yet; the arriving
    // mount has to notice that nobody rides it any more.
    player.removeHorse();
    Frames(20);
    EXPECT_FALSE(player.horse);
    EXPECT_EQ(MountsInScene(), 0);
    EXPECT_EQ(player.GetGameObject().Parent(),
              SceneItemRootController::getRootByType(SceneItemRootType::Player));

    // Still riding when it arrives, the player is seated.
    player.characterVo->horseResourceId = kLateHorse;
    player.addHorse();
    Frames(20);
    ASSERT_TRUE(player.horse);
    EXPECT_EQ(MountsInScene(), 1);
}

TEST_F(PlayerWorld, AMountWithoutItsResourceRowLeavesThePlayerOnFoot) {
    Player& player = MakePlayer(77);
    Dress(player);
    // No resource row has this id, so addHorse must leave no half-mounted state behind, and the
    // log must name the id.
    player.characterVo->horseResourceId = 6999;
    player.addHorse();
    EXPECT_FALSE(player.isRidingHorse);
    EXPECT_FALSE(player.horse);
    EXPECT_EQ(MountsInScene(), 0);
    EXPECT_TRUE(Logged("6999"));
}

// Attaching the hero's model mounts it, unless the scene forbids riding (bit 2): then it asks to
// dismount instead.
TEST_F(PlayerNetTest, AModelAttachedInASceneWithoutRidingAsksToDismount) {
    for (const bool forbidden : {true, false}) {
        ScenePo scene;
        // The 0x10 bit is set in both runs, 18 against 16, which shows that bit 2 alone decides.
        scene.funtionClose = forbidden ? 2 | 0x10 : 0x10;
        SceneController::curScenePo = scene;
        Hero& hero = MakePlayer<Hero>(kHeroId);
        // The mount goes into the record before Dress, because attaching the model is what
        // triggers the mounting.
        hero.characterVo->horseResourceId = kHorse;
        Dress(hero);
        EXPECT_EQ(hero.isRidingHorse, !forbidden);
        EXPECT_EQ(static_cast<bool>(hero.horse), !forbidden);
        const auto requests = RequestsUntilMarker();
        if (forbidden) {
            ASSERT_EQ(requests.size(), 1u);
            // A dismount is the mounting request with id 0: the same two leading bytes as in the
            // next test, then four zero bytes.
            EXPECT_EQ(requests[0], (realm::Bytes{0x80, 0x47, 0, 0, 0, 0}));
        } else {
            EXPECT_TRUE(requests.empty());
        }
        hero.dispose();
        Frame();
    }
}

TEST_F(PlayerNetTest, MountRequestsNeedAnEquippedMountThatMayBeRidden) {
    PlayerSeams& sources = PlayerSeams::Instance();
    Hero& hero = MakePlayer<Hero>(kHeroId);
    hero.requestMountMyHorse();
    hero.upOrDownHorse(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有装备坐骑", "当前没有装备坐骑"}));
    EXPECT_TRUE(RequestsUntilMarker().empty());

    // Clears the two tips above, so the next comparison sees just the new one.
    PopTips::ResetForTests();
    seams.Set(sources.getHorse, [] { return 9005; });
    seams.Set(sources.dressResourceId, [](std::int32_t dress) { return dress == 9005 ? kHorse : 0; });
    seams.Set(sources.isChooseOnHorse, [] { return false; });
    hero.upOrDownHorse(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前无法骑乘坐骑"}));
    seams.Set(sources.isChooseOnHorse, [] { return true; });
    hero.upOrDownHorse(true);
    // The record takes the mount's resource as soon as the request is made, though the hero isn't
    // riding yet.
    EXPECT_EQ(hero.characterVo->horseResourceId, kHorse);
    hero.upOrDownHorse(false);  // not riding yet: nothing to ask
    // Of the three calls just the permitted mounting is sent. Its id is little-endian: 0x2D + 0x23
    // * 256 = 45 + 8960 = 9005.
    EXPECT_EQ(RequestsUntilMarker(), (std::vector<realm::Bytes>{{0x80, 0x47, 0x2D, 0x23, 0, 0}}));
}

}  // namespace
