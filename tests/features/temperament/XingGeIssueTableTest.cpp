// The temperament's cases in one table, each run on a fresh model and tip queue through the
// messages, the screens and the pump as the client runs them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "XingGeFixture.h"
#include "features/temperament/xingge/change/XingGeChangeView.h"
#include "features/temperament/xingge/screen/XingGeItem.h"
#include "features/temperament/xingge/tips/XingGeValueChangeTipController.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

namespace {

using namespace xingge_test;
using Tips = XingGeValueChangeTipController;

// Helpers for the table below. The whole table runs inside one test on one fixture object, so a
// case starts clean only through the resets in the loop at the end.
class XingGeTable : public XingGeTest {
protected:
    // A trait row drawn from the model with the bar time 0, once the bar tween has run.
    float Fill(std::int32_t value, bool good) {
        Model().SetXingGeData({value, 0, 0, 0, 0});
        host::GameObject& object = host::GameObject::Create("Row");
        XingGeItem& row = object.AddComponent<XingGeItem>();
        row.UpdateItem(0, 0);
        Frame();
        // Copied out before the destroy, because the row is a component of that object.
        const float fill = good ? row.XingGeFill1->fillAmount : row.XingGeFill2->fillAmount;
        host::Engine::DestroyImmediate(object);
        return fill;
    }
    // The frames at which each waiting tip came on screen, over that many frames.
    std::vector<int> Starts(int frames) {
        std::vector<int> starts;
        for (int frame = 1; frame <= frames; ++frame) {
            // Both queues are counted together, so a drop across the frame marks a start without
            // telling which queue it came from. Two tips leaving in one frame would give a single
            // entry.
            const std::size_t waiting = Tips::WaitingValues().size() + Tips::WaitingBuffs().size();
            Frame();
            if (Tips::WaitingValues().size() + Tips::WaitingBuffs().size() < waiting) starts.push_back(frame);
        }
        return starts;
    }
};

TEST_F(XingGeTable, TheTemperamentCases) {
    const struct {
        const char* what;
        // An ASSERT that fails in a case leaves only that lambda; the loop still runs the cases
        // after it.
        std::function<void()> run;
    } cases[] = {
        {"a 17611 changing traits 2 and 4 raises CHANGE_XINGE with types 2 then 4",
         [this] {
             Feed(Values({0, 5, 0, -1, 0}, kDelta));
             // A record holds the trait, its change, then the values of traits 2 and 4 at the
             // moment it was heard: trait 4 is still 0 in the first record and -1 in the second.
             EXPECT_EQ(Changes(), (std::vector<HeardChange>{{"2", 5, 5, 0}, {"4", -1, 5, -1}}));
         }},
        {"all-zero changes raise only UPDATE_XINGGE_VALUE",
         [this] {
             Feed(Values({0, 0, 0, 0, 0}, kDelta));
             EXPECT_EQ(facade->Names(), std::vector<std::string>{N::UPDATE_XINGGE_VALUE});
         }},
        {"bars: 3 fills 0.05, -75 fills 0.5, 200 fills all",
         [this] {
             // A bar is full at 150: 75 / 150 = 0.5, and 200 is held at 1. A value of 3 would give
             // 0.02 and is raised to 0.05.
             EXPECT_FLOAT_EQ(Fill(3, true), 0.05f);
             EXPECT_FLOAT_EQ(Fill(-75, false), 0.5f);
             EXPECT_FLOAT_EQ(Fill(200, true), 1.0f);
         }},
        {"+3 and -3 read good",
         [this] {
             // The verdict goes by the sum, and 3 - 3 = 0 still counts as good.
             Feed(Values({3, -3, 0, 0, 0}));
             EXPECT_TRUE(Model().GetShan_E());
         }},
        {"-7 at 3 points an item needs 3 items",
         [this] {
             Feed(Values({-7, 0, 0, 0, 0}));
             Say(N::OPEN_XINGGE_RESET_VIEW);
             ASSERT_TRUE(
                 FramesUntil([] { return UIManager::GetUI(XingGeChangeView::kAssetName) != nullptr; }));
             dynamic_cast<XingGeChangeView*>(UIManager::GetUI(XingGeChangeView::kAssetName))
                 ->T1->SetIsOn(true);
             EXPECT_EQ(Mediator<XingGeChangeMediator>(XingGeChangeMediator::NAME).needItemCount, 3);
         }},
        {"an equipped buff lists first",
         [this] {
             Feed(Cat({kUnlocked, Text("11,13")}));
             Feed(Cat({kEquipped, Text("13")}));
             Model().SortedList();
             EXPECT_EQ(Model().XingGeBuffList().front().id, 13);
         }},
        {"three changes give three tips a pause apart, then the unlock tip after the fade",
         [this] {
             Feed(Values({1, 1, 1, 0, 0}, kDelta));
             Feed(Cat({kAdded, Varint(12)}));
             // The value tips start at frames 1, 152 and 303, so the unlock tip comes at 454 at
             // the earliest; 620 frames leave room for it.
             const std::vector<int> starts = Starts(620);
             ASSERT_EQ(starts.size(), 4u);
             EXPECT_EQ(starts[1] - starts[0], 151);
             EXPECT_EQ(starts[2] - starts[1], 151);
             // The last value tip fades over 150 frames and the pause runs out with i
             EXPECT_GE(starts[3] - starts[2], 151);
             EXPECT_TRUE(Tips::WaitingBuffs().empty());
         }},
        {"a 21st waiting tip is dropped",
         [this] {
             // Five messages of five changes offer 25 tips with no frame between them to drain the
             // queue. The first four messages fill it to 20.
             for (int i = 0; i < 5; ++i) Feed(Values({1, -1, 2, -2, 3}, kDelta));
             EXPECT_EQ(Tips::WaitingValues().size(), 20u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model().Reset();
        Tips::ResetForTests();
        // The recorders are emptied after the resets, so nothing a reset might announce is counted
        // in the case.
        Changes().clear();
        facade->heard.clear();
        c.run();
    }
}

}  // namespace
