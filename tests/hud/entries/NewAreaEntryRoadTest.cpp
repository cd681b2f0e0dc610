// The new-server entry on the road into the world over a real socket: the realm's event desk
// answers the game-ready request for every event, and the HUD's right-top group shows the entry at its next
// refresh; its red point follows whether the next luck draw can be paid, frame by frame, and a
// reply without events hides the entry at the refresh after.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIViewMediator.h"
#include "hud/entries/EntrysStartup.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "realm/recharge/NewAreaDesk.h"
#include "registry/NewAreaEntrySeams.h"
#include "role/ResourcePointProxy.h"
#include "support/FileText.h"
#include "tests/hud/HudRoad.h"
#include "world/messages/SceneMessage.h"

namespace {

using N = NotificationConstant;
using Top = MainUIRightTopEntrysViewMediator;

// CLIENT_SOURCE_DIR is fixed when the test is built, so the fixtures are found whatever directory
// the test runs from.
std::string Fixture(const std::string& path) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/" + path);
}

class NewAreaEntryRoadTest : public hud_test::HudRoad {
protected:
    void SetUp() override {
        HudRoad::SetUp();
        // The scene tables with the event table and one draw priced 100 beside them.
        host::BundleWriter writer;
        // The bundle is written under the name of the normal one and takes its place, so the scene
        // tables have to go in again or the road would have no map to enter.
        for (const char* table : {"Scene.xml", "Transmit.xml"})
            writer.Add(std::string("Config/Normal/") + table, Fixture(std::string("config/normal/") + table));
        writer.Add("Config/Normal/StartSLabel.xml", Fixture("resources/normal/StartSLabel.xml"));
        // With a single row there is no price for a second draw, which is what puts the dot out
        // after the first.
        writer.Add("Config/Normal/LuckDraw.xml", R"(<RECORDS><R id="1" price="100"/></RECORDS>)");
        std::string error;
        ASSERT_TRUE(writer.Write(host::BundleRegistry::Folder() / StaticDataManager::kNormalBundle, error))
            << error;
        // Released before the load, so that the tables read are those just written and not the
        // ones already in memory.
        host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;

        facade->RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        facade->RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade->RegisterProxy(std::make_unique<NewAreaProxy>());
        facade->RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade->RegisterMediator(std::make_unique<Top>());
        facade->RegisterMediator(std::make_unique<MainUIRightBottomEntryViewMediator>());
        RegisterEntrysComponents();
        InstallNewAreaEntrySeams();
        // Opens the second row and the entry's own system; the other ids stay closed.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == Top::kMainPart2 || id == Top::kNewServerChargeSystem; });
        // The desk gets the same role id, 10001, for whichever peer asks.
        events.AttachTo(server, [](realm::GameServer::PeerId) { return std::optional<std::int64_t>(10001); });
    }

    // The event decoders are handed over together with the scene ones before the login, because
    // the desk's reply comes on the way in. A failed ASSERT leaves only this helper, and the test
    // body still runs on.
    void Enter() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::NewAreaMessage::RegisterDecoders};
        ConnectToScenes(decoders);
        SendRoleLogin();
        ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }))
            << "no scene ordered";
        SceneController& controller = LoadedMap();
        ASSERT_TRUE(FramesUntil([&] { return controller.hero() != nullptr; })) << "no hero";
    }
    const MainUIRightTopEntrysView* View() const { return facade->RetrieveMediator<Top>(Top::NAME)->View(); }
    // The view is null until the HUD is bound, which counts as not shown. This lets the helper be
    // called at any point of the road.
    bool EntryShown() const {
        const MainUIRightTopEntrysView* view = View();
        return view && view->btnNewServerChargeActivity &&
               view->btnNewServerChargeActivity->GetGameObject().ActiveSelf();
    }
    bool DotShown() const {
        const MainUIRightTopEntrysView* view = View();
        return view && view->goRedPointNewServerCharge && view->goRedPointNewServerCharge->ActiveSelf();
    }
    // The clock moves first, so that the engine step sees the new time.
    void Tick() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }

    realm::NewAreaDesk events;
};

TEST_F(NewAreaEntryRoadTest, TheEntryAndItsDotFollowTheRealmsEventsAndTheDraw) {
    // Set before entering, because requests are counted from the first: the game-ready step makes
    // request 1, and the call to RequestAllActivity below makes request 2, which gets the empty
    // reply.
    events.AnswerEmptyAt(2);
    Enter();
    // The game-ready step asks for every event once the main screen is up.
    ASSERT_TRUE(
        FramesUntil([&] { return View() != nullptr && NewAreaProxy::Current()->isInRechargeActivity; }));
    // The reply alone only sets the proxy's flag. The entry's visibility is worked out again on
    // this notification.
    facade->SendNotification(N::SERVER_DAY_UPDATE);
    EXPECT_TRUE(EntryShown());
    Tick();
    EXPECT_FALSE(DotShown()) << "no jade nor silver ingot";
    // The two resources are added up: 60 + 40 = 100 meets the price exactly, while neither would
    // be enough alone.
    ResourcePointProxy::Current()->SetNumById(100005, 60, 60);
    ResourcePointProxy::Current()->SetNumById(100003, 40, 40);
    Tick();
    EXPECT_TRUE(DotShown()) << "exactly the first draw's price";
    NewAreaProxy::Current()->RequestDraw();
    // Waits for both sides, as the desk counts the draw before its answer has reached the client
    // and put out the dot.
    ASSERT_TRUE(FramesUntil([&] { return events.Draws() == 1 && !DotShown(); }))
        << "no row for a second draw";

    NewAreaProxy::Current()->RequestAllActivity();
    // The flag falls when the empty reply arrives, yet the entry stays up until the next day
    // update.
    ASSERT_TRUE(FramesUntil([] { return !NewAreaProxy::Current()->isInRechargeActivity; }));
    EXPECT_TRUE(EntryShown()) << "until the next refresh";
    facade->SendNotification(N::SERVER_DAY_UPDATE);
    EXPECT_FALSE(EntryShown());
}

}  // namespace
