// The HUD's reminder strip through the client as the executable builds it, over the realm's
// activity desk: the race's opening puts one button on the chat bar's strip, and the button's close
// takes it off again.

#include "ClientWorldRoad.h"

#include "features/activity/ActivityGroupItemView.h"
#include "features/activity/ActivityGroupView.h"
#include "features/activity/QOVActivityProxy.h"
#include "realm/activity/ActivityDesk.h"

namespace world_road {
namespace {

constexpr const char* kStrip =
    "UIRoot/CanvasLayers/Game/MainUIPrefab/CenterBottom/Scroll View/BG/ActivityGroup";

class ActivityNotifyRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AddScript({realm::ActivityDesk::Opened(5115)});
        desk.AttachTo(server);
    }
    static std::size_t Buttons() {
        host::GameObject* group = host::GameObject::Find(kStrip);
        ActivityGroupView* strip = group ? group->GetComponent<ActivityGroupView>() : nullptr;
        return strip ? strip->Items().size() : 0;
    }
    realm::ActivityDesk desk;
};

TEST_F(ActivityNotifyRoad, AnOpenedActivityPutsOneButtonOnTheStripAndItsCloseTakesItOff) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("notify strip: a reminder for 江湖跑酷 shows"); }))
        << AllSaid();
    Frames(3);
    ASSERT_EQ(Buttons(), 1u);
    const std::string button = std::string(kStrip) + "/Parent/ActivityChild";
    EXPECT_TRUE(Live(button));
    ASSERT_NE(QOVActivityProxy::Current()->getNotifyMessage(), nullptr);
    EXPECT_EQ(QOVActivityProxy::Current()->getNotifyMessage()->size(), 1u);

    ASSERT_TRUE(Click(button + "/BtnClose"));
    ASSERT_TRUE(FramesUntil([&] { return Said("notify strip: the reminder for 江湖跑酷 is gone"); }))
        << AllSaid();
    Frames(2);
    EXPECT_EQ(Buttons(), 0u);
    EXPECT_TRUE(QOVActivityProxy::Current()->getNotifyMessage()->empty());
}

}  // namespace
}  // namespace world_road
