/*
 * Drives delayed actions and flying item icons with hand-stepped frames, so each expectation
 * depends on the game time given to Frame and not on the clock. Cell making and fading go through
 * seams, which let the tests record when a cell was made and which fades were asked for. The
 * controller is reached both through its static instance and through the fixture's reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/records/MainUIAddtionType.h"
#include "core/seam/SeamOverride.h"
#include "host/scene/Engine.h"
#include "host/tween/TweenManager.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/WorldSeams.h"
#include "world/effects/TweenEffectController.h"

namespace {

class TweenEffectControllerTest : public SceneTest {
protected:
    SeamOverride seams;
    TweenEffectControllerTest() : controller(TweenEffectController::CreateKept()) {}
    // These values are static and outlive a test; a hidden main screen or a moved bag left behind
    // would change the flights of the next one.
    ~TweenEffectControllerTest() override {
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::btnBackPackPos = glm::vec3(0, 0, 0);
        WorldSeams::ResetForTests();
        host::TweenManager::ResetForTests();
    }

    // Records each made cell by the game time of its making.
    void RecordCells() {
        seams.Set(WorldSeams::Instance().createItemCell, [this](std::int32_t itemId) -> host::GameObject* {
            auto& cell = host::GameObject::Create("cell" + std::to_string(itemId));
            cells.push_back({itemId, engine.Time().time, host::Handle<host::GameObject>(cell)});
            return &cell;
        });
    }

    struct Made {
        std::int32_t itemId;
        double at;
        // A handle and not a pointer, so that a test can ask whether the cell still exists after
        // its flight.
        host::Handle<host::GameObject> cell;
    };
    // The engine can destroy the object behind this reference, as the scene-load test does, and it
    // must not be used after that.
    TweenEffectController& controller;
    std::vector<Made> cells;
};

TEST_F(TweenEffectControllerTest, DelayOfZeroRunsInTheNextFrame) {
    EXPECT_EQ(TweenEffectController::instance(), &controller);
    int ran = 0;
    Frame();
    ASSERT_TRUE(TweenEffectController::Delay([&] { ++ran; }, 0));
    EXPECT_EQ(ran, 0);
    // One millisecond is enough: a zero delay waits for the next frame, not for an amount of time.
    Frame(0.001);
    EXPECT_EQ(ran, 1);
    Frame();
    EXPECT_EQ(ran, 1);

    ASSERT_TRUE(TweenEffectController::Delay([&] { ++ran; }, 0.5f));
    Frame(0.4);
    EXPECT_EQ(ran, 1);
    // 0.4 s falls short of the 0.5 s delay, 0.4 + 0.2 = 0.6 s passes it.
    Frame(0.2);
    EXPECT_EQ(ran, 2);
}

TEST_F(TweenEffectControllerTest, TheControllerOutlivesSceneLoadsAndTakesItsActionsAlong) {
    engine.Scenes().RegisterScene("next", nullptr);
    int ran = 0;
    TweenEffectController::Delay([&] { ++ran; }, 1);
    engine.Scenes().LoadScene("next");
    Frame();
    Frame(1.1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(TweenEffectController::instance(), &controller);

    TweenEffectController::Delay([&] { ++ran; }, 1);
    host::Engine::DestroyImmediate(controller.GetGameObject());
    EXPECT_EQ(TweenEffectController::instance(), nullptr);
    Frame(2);
    EXPECT_EQ(ran, 1);  // stopped with its owner
    EXPECT_FALSE(TweenEffectController::Delay([&] { ++ran; }, 0));
}

TEST_F(TweenEffectControllerTest, IconsFlyAtZeroPointTwoAndPointFourSeconds) {
    RecordCells();
    MainUIAddtionType::btnBackPackPos = glm::vec3(300, 200, 0);
    Frame();
    const double start = engine.Time().time;
    controller.addFlyIconList(11);
    controller.addFlyIconList(12);
    controller.addFlyIconList(13);
    EXPECT_TRUE(controller.isPlayFlyIcon);
    // Forty frames make 2 s, past the end of the last flight at about 0.4 + 1.1 = 1.5 s.
    for (int i = 0; i < 40; ++i) Frame(0.05);
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i].itemId, static_cast<int>(11 + i));
        // A start can slip to the next frame, so the tolerance is one 0.05 s step and a little for
        // rounding.
        EXPECT_NEAR(cells[i].at - start, 0.2 * static_cast<double>(i), 0.051) << i;
        EXPECT_FALSE(cells[i].cell) << "gone 1.1 s after its start";
    }
    EXPECT_FALSE(controller.isPlayFlyIcon);
}

TEST_F(TweenEffectControllerTest, OneFlightLandsOnTheDefaultBagAndIsGoneAfterItsLastStep) {
    RecordCells();
    std::vector<std::pair<float, float>> fades;
    seams.Set(WorldSeams::Instance().fadeItemCell,
              [&](host::GameObject&, float alpha, float seconds) { fades.emplace_back(alpha, seconds); });
    Frame();
    controller.addFlyIconList(5);
    // The first icon starts inside the call, before another frame runs.
    ASSERT_EQ(cells.size(), 1u);
    host::GameObject& cell = *cells[0].cell;
    EXPECT_EQ(cell.GetTransform().LocalPosition(), glm::vec3(100, 0, 0));
    EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(0.8f));
    // The cell is set to alpha 0.1 at once and then fades in to 1 over 0.3 s.
    EXPECT_EQ(fades, (std::vector<std::pair<float, float>>{{0.1f, 0}, {1, 0.3f}}));
    for (int i = 0; i < 16; ++i) Frame(0.05);  // 0.8 s: landed
    ASSERT_TRUE(cells[0].cell);
    const glm::vec3 landed = cell.GetTransform().Position();
    EXPECT_NEAR(landed.x, 457.7f, 0.5f);
    EXPECT_NEAR(landed.y, 135.2f, 0.5f);
    Frame(0.05);
    ASSERT_EQ(fades.size(), 3u);
    EXPECT_EQ(fades[2], (std::pair<float, float>{0, 0.3f}));
    // Six more frames bring the flight to 1.15 s, just past its 1.1 s life.
    for (int i = 0; i < 6; ++i) Frame(0.05);
    EXPECT_FALSE(cells[0].cell);
}

TEST_F(TweenEffectControllerTest, NothingFliesWhileTheMainScreenIsHidden) {
    RecordCells();
    MainUIAddtionType::isShow = false;
    controller.addFlyIconList(1);
    // Shown again before a frame runs, so an icon that was merely put off would still appear
    // below.
    MainUIAddtionType::isShow = true;
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(controller.flyIconList().empty());
}

}  // namespace
