// The feature unlocks in the client as the executable builds it, over the realm on 127.0.0.1: the
// open list at role entry, the HUD's requests for its four parts, and auto battle opened during
// play, announced by the pop-up and put in place on the chat bar.

#include "ClientWorldRoad.h"

#include "realm/settings/UnlockDesk.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace world_road {
namespace {

const std::string kAutoAttack = std::string(kGame) + "MainUIPrefab/CenterBottom/Scroll View/BG/BtnAutoAttack";

class UnlocksRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        openLater = {{5223, 1}};
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }
    void TearDown() override {
        stepping = false;
        if (stepper.joinable()) stepper.join();
        ClientWorldRoad::TearDown();
    }
    void StepTheDesk() {
        stepper = std::thread([this] {
            while (stepping) {
                unlocks->Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }

    std::atomic<bool> stepping{true};
    std::thread stepper;
};

TEST_F(UnlocksRoad, AutoBattleOpensDuringPlayAndTakesItsPlaceOnTheHud) {
    SystemOpenProxy* model = SystemOpenProxy::Current();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return model->isSystemOpen(5316); })) << AllSaid();
    // The HUD asked for its four parts, each granted.
    ASSERT_TRUE(FramesUntil([&] { return unlocks->OpenRequests().size() >= 4; }));
    const std::vector<std::int32_t> asked = unlocks->OpenRequests();
    EXPECT_EQ(std::vector<std::int32_t>(asked.begin(), asked.begin() + 4),
              (std::vector<std::int32_t>{5315, 5316, 5317, 5318}));
    EXPECT_FALSE(model->isSystemOpen(5223));
    EXPECT_FALSE(Live(kAutoAttack));

    StepTheDesk();
    ASSERT_TRUE(FramesUntil([&] { return Said("unlock: 5223 opened"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("unlock: 5223 flies to"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Live(kAutoAttack); })) << AllSaid();
    EXPECT_TRUE(Said("unlock: new feature 战斗-自动战斗")) << AllSaid();
    EXPECT_TRUE(model->queWaitToShowSystem().empty());
}

}  // namespace
}  // namespace world_road
