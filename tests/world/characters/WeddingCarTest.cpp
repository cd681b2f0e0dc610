/*
 * Drives wedding cars made by the scene factory frame by frame and checks their effect on camera,
 * taps, hero and couple. The fixture swaps the camera and couple seams for recorders, so the tests
 * read which calls came and in what order. The first two tests choose before making a car whether
 * the player is one of the couple, since the camera and the taps depend on it. The last one
 * follows an animation event into a controller that two cars' models share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/anim/Animator.h"
#include "tests/world/NpcFixture.h"
#include "world/SceneSeams.h"
#include "world/characters/WeddingCar.h"
#include "world/characters/WeddingCarEvent.h"
#include "world/scene/SceneObjectFactory.h"

class WeddingCarTest : public NpcTest {
protected:
    WeddingCarTest() {
        // The rider models of the cars.
        for (std::int32_t rider : {140105, 140205}) {
            ResourcesMgr::getInstance().addTemplate(
                rider, std::make_shared<host::TextAsset>(host::TextAsset{"rider", R"({"name": "Rider"})"}));
        }
        NpcSeams& sources = NpcSeams::Instance();
        seams.Set(sources.setCameraTarget,
                  [this](host::GameObject* target) { cameraTargets.push_back(target); });
        seams.Set(sources.setCameraDistance, [this](float distance) { distances.push_back(distance); });
        // Counts the hiding calls only: a call with true adds 0.
        seams.Set(sources.setHusbandAndWifeVisibel, [this](bool visible) { hides += visible ? 0 : 1; });
    }

    // The car id goes into both the record and the row, whose other fields keep their defaults.
    WeddingCar& MakeCar(std::int32_t id, std::int32_t carId) {
        NewMonsterPo row;
        row.id = carId;
        return SceneObjectFactory::createWeddingCar(Record(id, RoleType::NPC, {4, 0, 4}, carId), row,
                                                    {4, 0, 4}, {0, 0, 0});
    }

    std::vector<host::GameObject*> cameraTargets;
    std::vector<float> distances;
    int hides = 0;
};

TEST_F(WeddingCarTest, ASpectatorSeesTheRiderAndTheHiddenCoupleButKeepsCameraAndTaps) {
    MakeHero({-6, 0, -6});
    seams.Set(SceneSeams::Instance().isMarryMajorCharacter, [] { return false; });
    WeddingCar& car = MakeCar(100, 201003911);
    Frame();
    EXPECT_EQ(car.playerResourceId, 140105);
    EXPECT_TRUE(car.isFocus);
    ASSERT_TRUE(car.player);
    EXPECT_EQ(car.player->Parent(), &car.GetGameObject());
    EXPECT_EQ(car.player->GetTransform().LocalPosition(), glm::vec3(0, 1.6f, 0));
    EXPECT_FALSE(car.follow);
    EXPECT_TRUE(cameraTargets.empty());
    // Set after the first frame, so a car that takes the taps would have to clear it within the
    // next 3 seconds.
    controller->rayIsMove = true;
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_TRUE(controller->rayIsMove) << "taps stay the spectator's";
    // The hiding is repeated, not done once. Only a lower bound is checked, so the exact rhythm is
    // left open.
    EXPECT_GE(hides, 3);
    // The bride's car seats its rider lower and never takes the camera.
    WeddingCar& bride = MakeCar(101, 201003915);
    Frame();
    EXPECT_FALSE(bride.isFocus);
    ASSERT_TRUE(bride.player);
    EXPECT_EQ(bride.player->GetTransform().LocalPosition(), glm::vec3(0, 1.0f, 0));
}

TEST_F(WeddingCarTest, TheCoupleFollowsTheirCarAndItsRemovalGivesCameraAndTapsBack) {
    Hero& hero = MakeHero({-6, 0, -6});
    seams.Set(SceneSeams::Instance().isMarryMajorCharacter, [] { return true; });
    WeddingCar& car = MakeCar(100, 201003912);
    // The controller has to know the car, as it is removed below by its id, 100.
    controller->addCharacter(car);
    Frame();
    EXPECT_TRUE(car.follow);
    ASSERT_EQ(cameraTargets.size(), 1u);
    EXPECT_EQ(cameraTargets[0], &car.GetGameObject());
    // Comparing the whole list also proves that the distance was set just once.
    EXPECT_EQ(distances, std::vector<float>{WeddingCar::DISTANCE_FAR});
    // Raised by hand so that the frames below show the car clearing it; the removal must then
    // raise it again.
    controller->rayIsMove = true;
    for (int i = 0; i < 20; ++i) Frame(0.1);
    EXPECT_FALSE(controller->rayIsMove);
    EXPECT_TRUE(hero.isMove) << "the hero walks after the car";
    controller->delCharacter(100);
    Frame();
    // Two targets in all, the car and then the hero: the 20 frames of following did not set the
    // camera again.
    ASSERT_EQ(cameraTargets.size(), 2u);
    EXPECT_EQ(cameraTargets[1], &hero.GetGameObject());
    EXPECT_EQ(distances.back(), WeddingCar::DISTANCE_NEAR);
    EXPECT_TRUE(controller->rayIsMove);
}

// The event goes into the clip every girl of the model shares, once the model has its parts.
TEST_F(WeddingCarTest, AFlowerGirlThrowsHerFlowersAtEightTenthsOfHerSharedFirstClip) {
    MakeHero({-6, 0, -6});
    // Both girls' animators point to this one object, so an event bound through either shows up
    // here.
    auto controllerData = std::make_shared<host::AnimatorController>();
    controllerData->states.push_back({"Idle", 2.0f, true, "", {}, {}});
    // Hangs a model under the car by hand, standing in for a loaded one.
    auto girlModel = [&](WeddingCar& car) -> host::GameObject& {
        host::GameObject& model = host::GameObject::Create("girl", &car.GetGameObject());
        model.AddComponent<host::Animator>().SetRuntimeController(controllerData);
        return model;
    };
    WeddingCar& girl = MakeCar(110, 201003917);
    Frame();
    EXPECT_EQ(girl.playerResourceId, 0);
    host::GameObject& model = girlModel(girl);
    for (int i = 0; i < 10; ++i) Frame(0.1);
    // The component is already there after a second, but with no child under the model it has
    // bound nothing.
    ASSERT_NE(model.GetComponent<WeddingCarEvent>(), nullptr);
    EXPECT_TRUE(controllerData->states[0].events.empty()) << "a model without parts keeps looking";
    host::GameObject::Create("Bip001", &model);
    Frame(0.2);
    Frame(0.1);
    ASSERT_EQ(controllerData->states[0].events.size(), 1u);
    // The time is stored as 0.8 itself, not scaled by the 2.0 the state was made with.
    EXPECT_FLOAT_EQ(controllerData->states[0].events[0].time, 0.8f);
    EXPECT_EQ(controllerData->states[0].events[0].functionName, "playEffect");
    // A second girl of the same model binds once more: the shared clip now throws twice.
    WeddingCar& second = MakeCar(111, 201003918);
    Frame();
    host::GameObject& other = girlModel(second);
    host::GameObject::Create("Bip001", &other);
    for (int i = 0; i < 4; ++i) Frame(0.1);
    // One event from each girl; the further frames add no more.
    EXPECT_EQ(controllerData->states[0].events.size(), 2u);
}
