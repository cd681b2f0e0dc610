/*
 * Lets a test open the team platform window against real proxies and a real local connection, then
 * check which requests the server got. SetUp builds the tables, proxies and UI, connects, and
 * registers the mediator last. A test usually puts a team or raid group straight into TeamProxy,
 * calls Open, clicks, and reads Sent. Game time moves only when Frames advances the clock, while
 * waits on the socket run on real time. Sent closes each batch with a marker request, so its
 * counter and the server's record of payloads must stay in step.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "realm/net/GameServer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

// The team platform on the manual clock, with the requests as a server on 127.0.0.1 receives them.
class TeamPlatTest : public TeamTest {
protected:
    using Bytes = realm::Bytes;
    // Real time, the limit for waits on the socket; it has nothing to do with the manual clock.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // Lies outside both request ranges that Sent collects, so a marker is never taken for a team
    // request.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr std::int64_t kMate = 7;

    void SetUp() override {
        TeamTest::SetUp();
        // The two buffs differ in specialHint, 1 and 0, so a test has one of each kind at hand.
        WriteTables(
            {{"Team", Records(kTargets)},
             {"Buff",
              Records(
                  R"(<R id="1" name="毒" shortType="102" shortName="毒" specialHint="1" say="中毒了，求五毒净化"/>)"
                  R"(<R id="2" name="盾" shortType="3" shortName="盾" specialHint="0" say="有盾"/>)")},
             {"Scene", Records(R"(<R id="1001" name="江南"/>)")},
             {"Career", Records(R"(<R id="1" name="雪山" defaultModel="1101"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::OPEN_TEAMAPPLYLISTPANEL, NotificationConstant::OPEN_TEAMCALLPANEL,
            NotificationConstant::OPEN_TEAMTARGET_SELECTPANEL, NotificationConstant::OPEN_NAVIGATION,
            NotificationConstant::CLOSE_NAVIGATION, NotificationConstant::ROLE_OPERATION_VIEW_SHOW,
            NotificationConstant::OPEN_TEAMINVITEMEMBERPANEL});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        InstallTeamSeams();
        UIRoot::Build();
        // Static state that outlives a test; TearDown clears it again.
        SceneController::curScenePo.reset();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // The loop gets an object of its own so that it can be destroyed alone further down,
        // leaving RenderTextureKit in place.
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The connect report is awaited while stepping the engine; the short sleep gives the
        // socket real time to make progress.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report and the server's accept are separate events, so both are awaited
        // before a request is sent.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // Requests go out as they are made; the loop's connection checks would hang up on a server
        // that never answers once the manual clock runs on.
        host::Engine::Destroy(main);
        engine_.Step();
        capture->RegisterMediator(std::make_unique<TeamPlatMediator>());
    }
    void TearDown() override {
        // TearDown also runs when an assertion ended SetUp early, so there may be no NetMgr yet.
        // The client lets go before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        TeamTest::TearDown();
    }

    TeamProxy& team() { return *TeamProxy::Current(); }
    TeamPlatMediator& mediator() {
        return *dynamic_cast<TeamPlatMediator*>(capture->RetrieveMediator(TeamPlatMediator::NAME));
    }
    // Null until the window has been built, which is what Open waits for.
    TeamPlatPanel* view() { return mediator().m_View(); }

    // Whether the member is the player follows from the id; being captain is up to the caller, who
    // must keep it in line with the record's CaptainID.
    static TeamSVO::Member MemberOf(std::int64_t id, const std::string& name, bool captain) {
        auto member = std::make_shared<TeamMemberSVO>();
        member->RoleID = id;
        member->Name = name;
        member->IsSelf = id == kSelf;
        member->IsCaptain = captain;
        member->Lv = 40;
        member->Clan = 1;
        return member;
    }
    // The player's team 5 with 剑客, the player captain or not.
    void JoinTeam(bool selfCaptain, std::int32_t target = 0) {
        auto record = std::make_shared<TeamSVO>();
        record->ID = 5;
        record->TargetID = target;
        record->CaptainID = selfCaptain ? kSelf : kMate;
        record->Members = {MemberOf(kSelf, "DemoHero", selfCaptain), MemberOf(kMate, "剑客", !selfCaptain)};
        // Keeps the captain first, the order a team read from the wire has.
        if (!selfCaptain) std::swap(record->Members[0], record->Members[1]);
        // Put in place directly, with no response handler run.
        team().m_MyTeam = record;
    }
    void JoinGroup() {
        auto record = std::make_shared<TeamSVO>();
        record->ID = 9;
        // 1 marks the record as a raid group; a team keeps 0.
        record->dataType = 1;
        record->CaptainID = kSelf;
        record->Members = {MemberOf(kSelf, "DemoHero", true)};
        team().m_MyGroup = record;
    }

    TeamPlatPanel* Open(TeamPlatPanel::Plat tab) {
        NotifyFacade(NotificationConstant::OPEN_TEAMPLATPANEL, static_cast<std::int32_t>(tab));
        // Runs at most 30 frames, one second of game time, and stops as soon as the view exists.
        // If it never appears the result is null, so callers should check it.
        for (int i = 0; i < 30 && !view(); ++i) Frames(1.0 / 30);
        return view();
    }

    // The team and raid-group requests sent since the last call.
    std::vector<Bytes> Sent() {
        // Requests travel in order over the one connection, so once this marker has arrived,
        // everything sent before it has too.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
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
            // On the third call marker is 3: payloads count while two markers have been seen, and
            // the third ends the loop. The first call therefore starts at the very beginning.
            if (id == kMarker && ++seen == marker) break;
            // Other requests, such as chat, are left out here; AllReceived still shows them.
            const bool teamRequest = (id >= 5000 && id <= 5036) || (id >= 5500 && id <= 5528);
            if (seen == marker - 1 && id != kMarker && teamRequest) sent.push_back(std::move(payload));
        }
        return sent;
    }
    // Every payload the server received, for texts inside other requests.
    std::vector<Bytes> AllReceived() { return server.Received(); }

    static std::int32_t IdOf(const Bytes& payload) {
        // Low byte first: 0x16 0x79 is 22 + 121 * 256 = 30998. A payload too short for an id gives
        // -1, which matches neither the marker nor a range.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    // A request of one int32 field: the id's two bytes, then the value's four.
    static Bytes Int(std::int32_t id, std::int32_t value) {
        Bytes bytes{static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8)};
        // Always four bytes, low one first: Int(5001, 7) is 0x89 0x13 0x07 0x00 0x00 0x00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
        return bytes;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so an inexact product such as 1.0 / 30 * 30
        // cannot lose one. Half a second is 15 frames; less than half a frame is none.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    static void Click(host::Button* button) {
        // A failed assertion leaves only Click, not the test that called it.
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        // Goes straight to the button's click listener, without a screen position.
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }

    realm::GameServer server;
    // Counts over the whole test, because Sent searches the server's record from its start each
    // time.
    int markers_ = 0;
};
