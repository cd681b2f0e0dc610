/*
 * Runs the guild window mediators over a real loopback socket while the test moves the clock by
 * hand. A notification sent through the capture reaches the mediators, a few frames are stepped so
 * that the views can react, and requests leave through NetMgr for the server, where the test reads
 * them back. List data goes the other way: it is put straight into the guild model and then
 * announced. SetUp connects first, registers the mediators after that and clears the tips last, so
 * a test starts without tips left by the setup.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/NetMgr.h"
#include "features/friends/FocusParameter.h"
#include "features/guild/GuildFixture.h"
#include "features/guild/list/GangCreateView.h"
#include "features/guild/list/GangCreateViewMediator.h"
#include "features/guild/list/GangJoinInfo.h"
#include "features/guild/list/GangResponseInfo.h"
#include "features/guild/notice/GangNoticeViewMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "world/scene/SceneController.h"

// The guild windows on the manual clock, with the requests as a server on 127.0.0.1 receives them.
class GangWindowTest : public GuildTest {
protected:
    // Limits the socket waits in real time, which the manual clock does not move.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // Lies outside the range 22000 to 22028 that Sent collects, so a marker cannot be mistaken for
    // a guild request.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr double kNow = 200000;

    void SetUp() override {
        GuildTest::SetUp();
        WriteTables(
            {{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)")},
             {"GuildBuilding",
              Records(R"(<R id="2" name="厢房" resource="12" description="a|b|c" initLv="1" maxLv="5" )"
                      R"(needGuildLv="1|2|3|4" needBuildingLv="0|1|2|3" costGold="1|2|3|4" )"
                      R"(costWood="1|2|3|4" effectParam="20|30|40"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // Dropped before the new one is built. A plain assignment would construct the second
        // capture while the first, with its proxies, still existed.
        capture.reset();
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::GANG_VIEW_OPEN_GANG_UI, N::START_DO_NOVICE, N::OPEN_NAVIGATION,
                                     N::CLOSE_NAVIGATION, N::SOCIAL_CONNECTIONS_OPEN});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        role().roleid = kSelf;
        role().level = 20;
        // The same camp that Entry gives by default, so a listed guild belongs to the player's
        // camp unless the test says otherwise.
        role().camp = 1;
        ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 500, 500);
        GangProxy::s_isOnClickAllApply = false;
        GameApp::serverSecond = kNow;
        UIRoot::Build();
        SceneController::curScenePo.reset();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The connect report arrives while the engine is stepped, so the loop has to keep
        // stepping. The short sleep leaves time to the socket.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // Requests go out as they are made; the loop's connection checks would hang up on a server
        // that never answers once the manual clock runs on.
        host::Engine::Destroy(main);
        engine_.Step();
        capture->RegisterMediator(std::make_unique<GangCreateViewMediator>());
        capture->RegisterMediator(std::make_unique<GangNoticeViewMediator>());
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp stopped it early, so there may be no
        // NetMgr yet. The client end closes before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        // These are statics that outlive the fixture; a value left here would reach the next test.
        GangProxy::s_isOnClickAllApply = false;
        GameApp::serverSecond = 0;
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        GuildTest::TearDown();
    }

    // Dereferences the cast without a check, so it may be called only while the mediator is
    // registered under NAME.
    GangCreateViewMediator& mediator() {
        return *dynamic_cast<GangCreateViewMediator*>(
            capture->RetrieveMediator(GangCreateViewMediator::NAME));
    }
    GangCreateView* view() { return mediator().viewUI(); }

    // Moves the manual clock before each step, so the default of three frames makes a tenth of a
    // second pass for the code under test.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // Steps frames after sending, so that work put off to a later frame has had its turn when the
    // caller looks at the result.
    void Send(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
        Frames();
    }
    // The assertion ends this helper alone; the calling test runs on after a failure unless it
    // checks for one.
    void OpenCreate() {
        Send(N::GANG_VIEW_OPEN_CREATE_UI);
        ASSERT_NE(view(), nullptr);
    }
    // Calls the click handler directly with default event data. No pointer position or ray is
    // involved, so a passing click does not prove that the widget can be hit on screen.
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    static bool Shown(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }
    // Leaves the waiting tips in place, so a second call returns the earlier ones again, unlike
    // HeardNames, which clears what it has read.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::string> HeardNames() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }

    // The guild requests (22000 to 22028) sent since the last call, as the server read them.
    std::vector<Bytes> Sent() {
        // The marker follows the earlier requests on the same connection, so once the server has
        // read it, it has read them too. This also lets a test prove that nothing was sent,
        // without a fixed delay.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        // EXPECT rather than ASSERT, since a fatal assertion needs a void function. After a
        // timeout the requests that did arrive are still returned.
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            // Keeps what lies between the previous marker and this one. In the second call marker
            // is 2: for 22001, M, 22002, M the first request is passed over at seen 0, the second
            // is taken at seen 1, and the last marker ends the loop.
            if (seen == marker - 1 && id >= 22000 && id <= 22028) sent.push_back(std::move(payload));
        }
        return sent;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // The id is the first two bytes, low byte first: 0x16 0x79 gives 30998. A shorter payload
        // gives -1, which matches no request.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }

    // A list entry as the list answer leaves it in the model.
    static GangSimpleVO Entry(std::int32_t id, const std::string& name, std::int32_t valid,
                              std::int32_t members, std::int32_t camp = 1) {
        GangSimpleVO entry;
        entry.id = id;
        entry.name = name;
        entry.valid = valid;
        entry.memberAmount = members;
        entry.camp = camp;
        // Level and prosperity follow from the id, so entries can be told apart: id 23 gets level
        // 3 and prosperity 23.
        entry.building1Lv = id % 10;
        entry.building2Lv = 1;
        entry.prosperity = id;
        entry.createSec = static_cast<std::int32_t>(kNow) - 84600;
        return entry;
    }
    void ListArrives(const std::vector<GangSimpleVO>& entries) {
        for (const GangSimpleVO& entry : entries) {
            gang().SetGangSimpleData(entry);
            // The player's own application and response come with their relation message.
            for (const auto& stored : gang().gangInfoList)
                if (stored->id == entry.id) {
                    stored->inResponse = entry.inResponse;
                    stored->inApply = entry.inApply;
                }
        }
        // Announced once, after the last entry has its flags, so listeners do not see a
        // half-filled list.
        gang().ResponseGangSimpleInfo();
        Frames();
    }
    // Returns the ids in the order of the data provider, whether or not a cell shows them. A
    // missing list or provider gives an empty result.
    static std::vector<std::int32_t> Bound(const DynamicInfinityListRenderer* list) {
        std::vector<std::int32_t> ids;
        if (!list || !list->GetDataProvider()) return ids;
        for (const ListRecord& record : *list->GetDataProvider())
            ids.push_back(record.As<GangSimpleVO>()->id);
        return ids;
    }
    // Finds the cell that currently holds the entry. Cells without data are skipped, and null
    // comes back when no cell has the id. Unlike Bound, it needs a list that is not null.
    template <class Cell>
    static Cell* CellOf(DynamicInfinityListRenderer* list, std::int32_t id) {
        for (Cell* cell : list->GetGameObject().GetComponentsInChildren<Cell>()) {
            // The word template is required because the type of cell depends on the template
            // parameter.
            const auto entry = cell->template GetData<GangSimpleVO>();
            if (entry && entry->id == id) return cell;
        }
        return nullptr;
    }

    realm::GameServer server;
    // Counts the markers sent in this test. It must grow by one for each marker, or Sent would cut
    // the stream in the wrong place.
    int markers_ = 0;
};
