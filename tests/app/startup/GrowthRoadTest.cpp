// The growth guides through the client as the executable builds it against the realm on
// 127.0.0.1: the growth desk's chapters, score and time left arrive once the HUD is ready and the
// HUD's entry reads them; the scripted finish pops up and the popup is gone 3 s later; a claim
// goes out and comes back claimed; a bag update runs the grow-up check.

#include "ClientWorldRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/guides/finish/GrowthTaskFinishView.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/StrongItem.h"
#include "features/temperament/guides/tasks/screen/StrongView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "realm/items/ItemDesk.h"
#include "realm/temperament/GrowthDesk.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace world_road {
namespace {

// Notes the grow-up button's notifications as the HUD hears them.
class GrowUpEar : public host::Mediator {
public:
    explicit GrowUpEar(std::vector<std::string>& heard) : host::Mediator("GrowUpEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::SHOW_GROW_UP_BTN, NotificationConstant::HIDE_GROW_UP_BTN};
    }
    void HandleNotification(const host::Notification& n) override { heard_.push_back(n.Name()); }

private:
    std::vector<std::string>& heard_;
};

class GrowthRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        items.AttachTo(server);
        growth.FinishLater(7, 1.0);
        growth.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            const ChengZhangProxy* tasks = ChengZhangProxy::Current();
            return tasks && tasks->openZhangJieList.size() == 2 && tasks->getTaskIdList();
        })) << AllSaid();
    }
    static GrowthTaskFinishView* Popup() {
        return dynamic_cast<GrowthTaskFinishView*>(UIManager::GetUI(GrowthTaskFinishView::kAssetName));
    }

    realm::ItemDesk items{realm::ItemDesk::Demo()};
    realm::GrowthDesk growth;
    // What the ear heard; the ear stays with the facade until the fixture ends.
    std::vector<std::string> heard;
};

TEST_F(GrowthRoad, TheChaptersArriveTheFinishPopsUpForThreeSecondsAndAClaimComesBack) {
    const ChengZhangProxy& tasks = *ChengZhangProxy::Current();
    EXPECT_EQ(tasks.openZhangJieList, (std::vector<std::int32_t>{48230, 48231}));
    EXPECT_TRUE(tasks.AllData.at(48231).ChengZhangVoList.empty())
        << "the closed chapter is present without rows";
    EXPECT_EQ(tasks.getScore(), 20);
    const std::int64_t left = tasks.getLeftTime();
    EXPECT_GT(left, 590);
    EXPECT_LE(left, 600);

    // The realm's loop sends the desk's later messages; here the test steps it.
    ASSERT_TRUE(FramesUntil([&] {
        growth.Step();
        return Popup() != nullptr;
    })) << AllSaid();
    EXPECT_TRUE(Said("growth: task 7 finished: 强化装备")) << AllSaid();
    EXPECT_EQ(tasks.AllData.at(48230).ChengZhangVoList[0].finishState, 1);
    const double opened = clock.Now();
    ASSERT_TRUE(FramesUntil([] { return Popup() == nullptr; })) << AllSaid();
    EXPECT_NEAR(clock.Now() - opened, 3.0, 0.1);

    ChengZhangProxy::Current()->ResponsLingQuData(48230, 1, 8);
    ASSERT_TRUE(FramesUntil([&] {
        return ChengZhangProxy::Current()->AllData.at(48230).ChengZhangVoList[1].rewardStat == 1;
    })) << AllSaid();
    EXPECT_EQ(growth.Claims(), (std::vector<realm::GrowthDesk::Claim>{{48230, 1, 8}}));
}

TEST_F(GrowthRoad, ABagUpdateRunsTheGrowUpCheck) {
    GameFacade::Instance().RegisterMediator(std::make_unique<GrowUpEar>(heard));
    realm::ItemDesk::Item stone;
    stone.itemId = 105401;
    stone.num = 1;
    for (const realm::Bytes& payload : items.Gain(stone)) server.Send(payload);
    ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); })) << AllSaid();
    EXPECT_TRUE(heard.back() == "SHOW_GROW_UP_BTN" || heard.back() == "HIDE_GROW_UP_BTN");
    const std::vector<std::int32_t>& reasons = GrowUpProxy::Current()->list;
    EXPECT_EQ(heard.back() == "SHOW_GROW_UP_BTN", !reasons.empty());
}

TEST_F(GrowthRoad, TheTaskScreenClaimsARowAndTheRealmsAnswerTicksIt) {
    NotifyFacade(NotificationConstant::STRONG_OPEN);
    const auto row = [](std::int32_t taskId) -> StrongItem* {
        auto* view = dynamic_cast<StrongView*>(UIManager::GetUI(StrongView::kAssetName));
        if (!view || !view->content) return nullptr;
        host::GameObject& content = view->content->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* item = content.GetChild(i).GetComponent<StrongItem>(); item && item->TaskID == taskId)
                return item;
        return nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return row(8) != nullptr; })) << AllSaid();
    // Task 8 is finished and waits for its claim.
    host::GameObject& claim = row(8)->Button_LingQu->GetGameObject();
    ASSERT_TRUE(claim.ActiveSelf());
    host::PointerEventData data;
    data.pointerPress = &claim;
    PointerClickListener::Get(claim).OnPointerClick(data);
    ASSERT_TRUE(FramesUntil([&] {
        const StrongItem* ticked = row(8);
        return ticked && ticked->gou->ActiveSelf() && !ticked->Button_LingQu->GetGameObject().ActiveSelf();
    })) << AllSaid();
    EXPECT_EQ(growth.Claims(), (std::vector<realm::GrowthDesk::Claim>{{48230, 1, 8}}));
    EXPECT_TRUE(Said("growth: task 8 claimed")) << AllSaid();
}

}  // namespace
}  // namespace world_road
