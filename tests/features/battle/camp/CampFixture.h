/*
 * Gives camp tests a client whose two directions can be checked apart. Incoming messages skip the
 * socket: Feed passes bytes to the decoders in `table`, which change the proxies' records and
 * raise the notifications and tips that Heard() and Tips() hand back. Outgoing requests do cross a
 * real connection to the local server, and Sent() reads them there. Game time moves only through
 * Frame and Seconds, while waits on the network use real time. Heard(), Tips() and Sent() each
 * consume what they return, so a call made just to discard earlier results is normal.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/camp/CampMessage.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/panel/QOVActivityPanelCampViewMediator.h"
#include "features/battle/camp/panel/QOVActivityUIPanelCampView.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

// The camp model and its windows on the manual clock: the role 逍遥子 (id 2, level 40), the rank
// table's rows 1 to 3, 108 and 109, two items, the system parameters of the stronghold bar and the
// grade list, and the client's camp requests as a server on 127.0.0.1 receives them.
class CampTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = realm::Bytes;
    // An upper limit in real time for waits on the network; a wait that succeeds ends sooner.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // The id of the request that Sent() uses as a divider. It has to stay outside 19301 to 19309,
    // or the divider would be counted as a camp request.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr std::int64_t kSelf = 2;
    static constexpr const char* kSelfName = "逍遥子";
    static constexpr double kFrame = 1.0 / 30;

    // The notifications the capture listens for; a test that expects another one needs it in this
    // list. SetUp makes the call, not a constructor, so an override in a derived fixture takes
    // effect.
    virtual std::vector<std::string> Names() const {
        return {N::CAMP_RED_POINT_INFO_UPDATE,
                N::UPDATA_CAMPFIGHTINFO,
                N::UI_CHANGE_CAMP_OPEN,
                N::ROLE_BASE_INFO_UPDATE,
                N::CHANGE_CAMP,
                N::UPDATE_CAMPPVPSCORE,
                N::OPEN_TEAMPLATPANEL,
                N::UI_ACTIVITYHALLVIEW_OPEN,
                N::OPEN_FIRSTPVP_PANEL,
                N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_KILL_COUNT,
                N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_BE_KILL_COUNT};
    }

    // The order matters: the tables are written before anything looks up a row, and RoleInfoProxy
    // is registered before role() is used, since role() fetches it from the capture. Connect comes
    // last, and if one of its assertions fails GoogleTest does not run the test body.
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteCampTables("0|0,2000|0,4000|0");
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture = std::make_unique<NotificationCapture>(Names());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role().roleid = kSelf;
        role().level = 40;
        role().clan = 2;
        role().setName(kSelfName);
        capture->RegisterProxy(std::make_unique<CampProxy>());
        capture->RegisterProxy(std::make_unique<NewTaskProxy>());
        CampMessage::RegisterDecoders(table);
        InstallCampSeams();
        UIRoot::Build();
        // Waiting tips are static state, so those of an earlier test are dropped here.
        PopTips::ResetForTests();
        Connect();
    }
    // The tables, with the stronghold positions of parameter 407.
    void WriteCampTables(const std::string& strongholds) {
        // A need of 0 at rank 1, the gap between ranks 3 and 108, and 109 as the highest rank are
        // all relied on by tests. Calling this again during a test also needs
        // StaticDataManager::ResetForTests before the new rows are seen.
        WriteTables(
            {{"PvpGrade",
              Records(
                  R"(<R id="1" groupId="1" name="初出茅庐" quality="1" needGradePoint="0" breakAward=""/>)"
                  R"(<R id="2" groupId="2" name="小有名气|一段" quality="2" needGradePoint="100" breakAward=""/>)"
                  R"(<R id="3" groupId="3" name="声名鹊起|二段" quality="3" needGradePoint="200" breakAward=""/>)"
                  R"(<R id="108" groupId="5" name="一代宗师|八段" quality="5" needGradePoint="800" breakAward=""/>)"
                  R"(<R id="109" groupId="5" name="一代宗师|九段" quality="5" needGradePoint="900" breakAward=""/>)")},
             {"NewItem",
              Records(R"(<R id="1001" name="金疮药" type="1" subType="1" quality="1" icon="i1" max="99"/>)"
                      R"(<R id="1002" name="铜钱袋" type="1" subType="1" quality="1" icon="i2" max="99"/>)")},
             {"Scene", Records(R"(<R id="1001" name="测试场景" type="1"/>)"
                               R"(<R id="5001" name="阵营战场" type="4"/>)")},
             {"SystemParam", Records(R"(<R id="177" param="1001"/>)"
                                     R"(<R id="76" param="初出茅庐|小有名气|声名鹊起|威震一方|一代宗师"/>)"
                                     R"(<R id="84" param="1|2|3|4|9"/>)"
                                     R"(<R id="402" param="5001"/>)"
                                     R"(<R id="405" param="100"/>)"
                                     R"(<R id="406" param="5"/>)"
                                     "<R id=\"407\" param=\"" +
                                     strongholds + "\"/>")}});
    }

    // The current scene is static and would carry over into the next test. Existing() is asked so
    // that a NetMgr is not made merely to be aborted, and the client lets go before the server
    // stops. The capture goes before the base fixture is torn down.
    void TearDown() override {
        SceneController::curScenePo.reset();
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        capture.reset();
        RoleTestBase::TearDown();
    }

    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Steps the engine without advancing the manual clock, so connecting uses up no game time.
        // The short sleep leaves the network time to work between steps.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report and the server's own count are separate events; waiting for both
        // means the server knows the connection before a request is sent.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // The main loop object is wanted for the connect only. It goes before the test's first
        // frame, with a step to carry out its removal.
        host::Engine::Destroy(main);
        engine_.Step();
    }

    // These three return the live objects, so a test can set fields directly. Doing so raises no
    // notification; a view that should follow has to be told.
    RoleBaseInfoVO& role() { return capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    CampProxy& camp() { return *capture->RetrieveProxy<CampProxy>(); }
    CampVO& vo() { return camp().m_campVO; }

    // Feeds one message: its command id, then its body.
    void Feed(std::int32_t id, std::vector<std::uint8_t> body) {
        // The id goes low byte first: 19301 is 0x4B65 and becomes 65 4B.
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(id & 0xFF),
                                        static_cast<std::uint8_t>(id >> 8)};
        bytes.insert(bytes.end(), body.begin(), body.end());
        ASSERT_TRUE(FeedMessage(table, bytes)) << id;
    }
    // A string as the messages carry it: its length in two bytes, low byte first, then the bytes.
    // The length counts bytes, not characters, so 刀客 in UTF-8 has length 6 and starts 06 00.
    static std::vector<std::uint8_t> Text(const std::string& text) {
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(text.size() & 0xFF),
                                        static_cast<std::uint8_t>(text.size() >> 8)};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    }

    // The scene controller with the hero standing at (x, y, z) metres in scene `sceneId`.
    Hero& HeroAt(std::int32_t sceneId, glm::vec3 at) {
        // The controller and hero are built on the first call and reused later, so further calls
        // only change the scene and the position. The frame lets the new components run before the
        // hero is placed.
        if (!controller_) {
            host::GameObject& map = host::GameObject::Create("10");
            controller_ = &host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
            host::GameObject& object = host::GameObject::Create("hero");
            hero_ = &object.AddComponent<Hero>();
            hero_->characterVo = std::make_shared<CharacterVo>();
            hero_->characterVo->type = 3;
            controller_->setHero(hero_);
            Frame();
        }
        InScene(sceneId);
        hero_->Trans().SetPosition(at);
        return *hero_;
    }
    static void InScene(std::int32_t sceneId) {
        // A scene without a row leaves the current scene as it was. The tables here have rows for
        // 1001 and 5001.
        if (const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId))
            SceneController::curScenePo = *row;
    }

    template <class M>
    M& Mediator() {
        // Registers the mediator on first use only, so repeated calls give the same one with its
        // state.
        if (!capture->RetrieveMediator(M::NAME)) capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // The activity hall's camp tab, opened in a container of its own.
    QOVActivityUIPanelCampView& OpenCampPanel() {
        auto& panel = Mediator<QOVActivityPanelCampViewMediator>();
        host::GameObject& container = host::GameObject::Create("CampTab");
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_CAMP_SKIP_OPEN, &container);
        // The panel may take some frames to appear; 30 of them are one second on the manual clock.
        for (int i = 0; i < 30 && !panel.myPanel(); ++i) Frame();
        EXPECT_NE(panel.myPanel(), nullptr);
        return *panel.myPanel();
    }
    // A click as the toolkit delivers it to the control's object.
    static void Click(host::Component* control) {
        // The click goes straight to the listener on the control's object, so no pointer position
        // or hit test takes part.
        ASSERT_NE(control, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(control->GetGameObject()).OnPointerClick(event);
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }

    void Frame(double seconds = kFrame) {
        // The clock moves first, so the step already sees the new time.
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Seconds(double seconds) {
        // Runs whole frames: 0.5 s is 15 of them. The small allowance keeps a sum that rounds to
        // just under the target from adding one more frame.
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }

    // The camp requests (whole frames) sent since the last call.
    std::vector<Bytes> Sent() {
        // The marker is sent after the requests under test on the same connection, which keeps
        // order. Once the server has it, it has those requests too, so an empty result really
        // means that nothing was sent.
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
            // The server's list covers the whole test, so the markers divide it by call. On the
            // second call marker is 2: payloads count once one marker has been seen, and the loop
            // stops at the second. Ids outside 19301 to 19309 are skipped. realm::Frame puts the
            // length prefix back on, and its qualifier keeps it apart from the fixture's own
            // Frame.
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            if (seen == marker - 1 && id >= 19301 && id <= 19309) sent.push_back(realm::Frame(payload));
        }
        return sent;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // A payload too short for an id gives -1, which matches no command, and its missing bytes
        // are not read.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    // Returns the names in the order heard and empties the capture. A test that needs the bodies
    // reads capture->Heard() instead, before calling this.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        PopTips::ResetForTests();
        return texts;
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    CommandManager table;
    // Must match the number of markers the server has been sent, so only Sent() may send one.
    int markers_ = 0;
    // Both stay null until the first HeroAt; the components belong to their game objects.
    SceneController* controller_ = nullptr;
    Hero* hero_ = nullptr;
};
