// The operations-event entry on the road into the world over a real socket: the realm's event
// desk tells its events at the role's login, and the HUD's right-top group, whose second row is
// open, shows the entry at its next refresh; an empty list hides it at the refresh after.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/operate/OperateProxy.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIViewMediator.h"
#include "hud/entries/EntrysStartup.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "realm/shops/OperateDesk.h"
#include "tests/hud/HudRoad.h"
#include "world/messages/SceneMessage.h"

namespace {

using N = NotificationConstant;

class OperateEntryRoadTest : public hud_test::HudRoad {
protected:
    void SetUp() override {
        HudRoad::SetUp();
        facade->RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        facade->RegisterProxy(std::make_unique<OperateProxy>());
        facade->RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade->RegisterMediator(std::make_unique<MainUIRightTopEntrysViewMediator>());
        facade->RegisterMediator(std::make_unique<MainUIRightBottomEntryViewMediator>());
        RegisterEntrysComponents();
        // Only the second row is open, the one this entry stands in, so no other system can
        // account for what is shown.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == MainUIRightTopEntrysViewMediator::kMainPart2; });
        std::string error;
        // The desk has to be started and attached before Enter(), because it tells its events at
        // the role's login. A start that fails ends the set-up with its message.
        ASSERT_TRUE(events.Start(error)) << error;
        events.AttachTo(server);
    }

    // OperateMessage's decoders are registered before the login for the same reason: the event
    // list arrives unasked. The two waits then see the scene ordered before the map is loaded, and
    // the hero standing before the test goes on.
    void Enter() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::OperateMessage::RegisterDecoders};
        ConnectToScenes(decoders);
        SendRoleLogin();
        ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }))
            << "no scene ordered";
        SceneController& controller = LoadedMap();
        ASSERT_TRUE(FramesUntil([&] { return controller.hero() != nullptr; })) << "no hero";
    }
    // The mediator is used unchecked because SetUp registers it. Its view may still be null before
    // the HUD is bound, and that reads as not shown.
    bool EntryShown() {
        const auto& top = *facade->RetrieveMediator<MainUIRightTopEntrysViewMediator>(
            MainUIRightTopEntrysViewMediator::NAME);
        const MainUIRightTopEntrysView* view = top.View();
        return view && view->btnOperateActivity && view->btnOperateActivity->GetGameObject().ActiveSelf();
    }

    realm::OperateDesk events{realm::OperateDesk::Demo()};
};

TEST_F(OperateEntryRoadTest, TheEntryShowsWhileTheRealmsEventsRun) {
    Enter();
    const auto& top =
        *facade->RetrieveMediator<MainUIRightTopEntrysViewMediator>(MainUIRightTopEntrysViewMediator::NAME);
    // The bound view and the event list come by separate ways and in no fixed order, so both are
    // awaited. Each poll moves the clock by a thirtieth of a second, which lets timed steps of the
    // HUD go on.
    ASSERT_TRUE(FramesUntil([&] {
        clock.Advance(1.0 / 30);
        return top.View() && OperateProxy::Current()->isInOperateActivity;
    }));
    facade->SendNotification(N::SERVER_DAY_UPDATE);
    EXPECT_TRUE(EntryShown());

    // Sent by the server without a request, like the list at login. The empty list clears the
    // proxy's flag and leaves the entry alone until the day update.
    ASSERT_TRUE(server.Send(realm::OperateDesk::List({}, 0, "")));
    ASSERT_TRUE(FramesUntil([] { return !OperateProxy::Current()->isInOperateActivity; }));
    EXPECT_TRUE(EntryShown());  // until the next refresh
    facade->SendNotification(N::SERVER_DAY_UPDATE);
    EXPECT_FALSE(EntryShown());
}

}  // namespace
