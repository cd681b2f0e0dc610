/*
 * Runs the battle model from both ends: a test feeds message bytes to a decoder table and reads
 * the model, the notifications and the tips, or it acts on the model and reads the requests that
 * reach a real local server. SetUp writes the tables and registers the proxies before the
 * decoders, and connects last. Time is manual for the game, moved by Frame and Seconds, while
 * waits on the socket use the real clock. Heard, Tips and Sent each report what came since their
 * last call, so a call also serves to discard earlier events.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"

// The battle model and its decoder on the manual clock: a hero (role 2) in a scene controller, the
// battlefield (3103) and peach-garden (3110) scenes, the flag and monster rows the broadcasts name,
// the team model, and the client's requests as a server on 127.0.0.1 receives them.
class BattleTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = realm::Bytes;
    // Real time, not the manual clock: an upper bound for the socket waits, which end as soon as
    // their condition holds.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // The id of the request Sent uses as a divider. It must stay outside the id ranges Sent
    // collects, or the divider would be reported as a battle request.
    static constexpr std::int32_t kMarker = 30998;
    // The player's role id. The hero's scene entity has another id, 900, so a test can tell which
    // of the two a message is compared with.
    static constexpr std::int64_t kSelf = 2;
    static constexpr double kFrame = 1.0 / 30;

    // The names the capture is built with in SetUp. Heard reads that capture, so a test for a
    // further notification needs its name in this list.
    static std::vector<std::string> Names() {
        return {N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI,
                N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI,
                N::UI_QOVACTIVITY_PANEL_BATTLE_READY,
                N::UI_QOVACTIVITY_PANEL_BATTLE_START_MATCHING,
                N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_START_MATCHING,
                N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING,
                N::UI_QOVACTIVITY_PANEL_BATTLE_SSD_REFRESH_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME,
                N::UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME,
                N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_READY,
                N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO,
                N::BATTLE_ARENA_EVENT,
                N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_READY,
                N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI,
                N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_REFRESH_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_LIST_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_SELF_ACCOUNT_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_ENDORSE_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA,
                N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD,
                N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA,
                N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK,
                N::UI_QOVACTIVITY_PANEL_BATTLE_MING_GUANG_RESTASRT_MATCH,
                N::REFRESH_MGZD_MINI_MAP_DATA,
                N::UI_PEACH_ROBBERY_CREATURE_REF,
                N::HIDE_SECOND_RAW,
                N::OPEN_TEAMPLATPANEL};
    }

    void SetUp() override {
        RoleTestBase::SetUp();
        // Rows the tests lean on: parameter 93 names scene 201004 as the arena, 400002 and 400005
        // give the chest and the flag their names, and the two flag notices take their parts by
        // number: camp, player and flag in the first, flag and camp in the second.
        WriteTables(
            {{"Scene", Records(R"(<R id="1001" name="测试场景" type="1" subType="0"/>)"
                               R"(<R id="3103" name="明光战场" type="6" subType="0"/>)"
                               R"(<R id="3110" name="武林殇" type="6" subType="1"/>)"
                               R"(<R id="201004" name="擂台" type="6" subType="0"/>)")},
             {"SystemParam", Records(R"(<R id="93" param="201004"/>)")},
             {"NewMonster", Records(R"(<R id="400002" name="宝箱"/><R id="400005" name="战旗"/>)")},
             {"BattleQiZhi", Records(R"(<R id="1" notice1="{0}的{1}夺下了{2}" notice2="{0}已被{1}占领"/>)")},
             {"MartialBattle",
              Records(
                  R"(<R id="1" sceneId="3110" peaceTime="60000" prepareTime="30500" lastTime="600000"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // Has to exist before the proxies, which are registered with it and fetched back from it.
        capture = std::make_unique<NotificationCapture>(Names());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        // Makes the player role 2, the id the team members and the key and vote messages are
        // matched against.
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
        LocalizationText::ResetForTests();
        // Gives one table for whatever is asked. The kill texts take the player's name as {0}.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Activity_lf"><CN>蓝方</CN></TextKey>)"
                   R"(<TextKey name="Activity_hf"><CN>红方</CN></TextKey>)"
                   R"(<TextKey name="Activity_yjdpsfl"><CN>{0}连杀4</CN></TextKey>)"
                   R"(<TextKey name="Activity_yjsbyzl"><CN>{0}连杀7</CN></TextKey>)"
                   R"(<TextKey name="Activity_yjcstjl"><CN>{0}超神</CN></TextKey>)"
                   R"(<TextKey name="Activity_yjjjhszjsj"><CN>即将获胜</CN></TextKey>)"
                   R"(<TextKey name="Activity_jrywkjlb"><CN>今日已无可接</CN></TextKey>)"
                   R"(<TextKey name="Activity_idcw"><CN>ID错误</CN></TextKey>)"
                   R"(<TextKey name="Activity_jryjyrw"><CN>今日已接</CN></TextKey>)"
                   R"(<TextKey name="Activity_wddtj"><CN>未达到条件</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        UIRoot::Build();
        PopTips::ResetForTests();
        SceneController::curScenePo.reset();
        // The server's present second, from which waits are counted: a join time of 1005 is 5
        // seconds away, and 1000 has come.
        GameApp::serverSecond = 1000;
        // The decoders go into this fixture's own table, so the resets of the static command
        // manager in Connect do not touch them.
        QOVActivityBattleMessage::RegisterDecoders(table);
        Connect();
    }
    // The connection is ended before the server stops, and the static state goes after both. That
    // state would otherwise carry over into the next test: the scene, the server second and the
    // text loader.
    void TearDown() override {
        // Existing gives null when there is no network manager, and then there is nothing to
        // abort.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        GameApp::serverSecond = 0;
        capture.reset();
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleTestBase::TearDown();
    }
    // Starts the server, connects the client and returns once both sides have seen the connection.
    // The port is read after the start and handed to the client, so no fixed port is needed.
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
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            // Steps the engine without moving the manual clock, so connecting costs no game time;
            // the short real sleep gives the socket time to work.
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report covers its own end only; this waits for the server to have the
        // connection too.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // The loop object serves the connecting alone. The tests afterwards hand their messages to
        // the table themselves.
        host::Engine::Destroy(main);
        engine_.Step();
    }

    // Looked up on each call and dereferenced unchecked, so it may be used only between SetUp's
    // registration and TearDown.
    QOVActivityBattleProxy& battle() { return *capture->RetrieveProxy<QOVActivityBattleProxy>(); }
    TeamProxy& teams() { return *capture->RetrieveProxy<TeamProxy>(); }

    // The hero (role kSelf, scene entity 900) in scene `sceneId`.
    Hero& HeroIn(std::int32_t sceneId) {
        // The controller and hero are built on the first call; later calls change the scene and
        // return the same hero.
        if (!controller_) {
            host::GameObject& map = host::GameObject::Create("10");
            controller_ = &host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
            host::GameObject& object = host::GameObject::Create("hero");
            hero_ = &object.AddComponent<Hero>();
            hero_->characterVo = std::make_shared<CharacterVo>();
            hero_->characterVo->type = 3;
            hero_->characterVo->id = 900;
            hero_->characterVo->roleId = kSelf;
            controller_->setHero(hero_);
            // One frame for the new components before a test uses them.
            Frame();
        }
        InScene(sceneId);
        return *hero_;
    }
    static void InScene(std::int32_t sceneId) {
        // Keeps a copy of the row. An id without a row leaves the current scene as it was.
        if (const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId))
            SceneController::curScenePo = *row;
    }
    // The player's team: the members in order, the first the captain; `self` the player's place.
    void Team(const std::vector<std::pair<std::int64_t, std::string>>& members, std::size_t self) {
        // Drops the previous team first, so a test can change teams midway.
        teams().Reset();
        auto team = std::make_shared<TeamSVO>();
        team->ID = 5;
        // Needs at least one member: at() throws on an empty list. A place past the end marks no
        // member as the player.
        team->CaptainID = members.at(0).first;
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = members[i].first;
            member->Name = members[i].second;
            member->IsCaptain = i == 0;
            member->IsSelf = i == self;
            team->Members.push_back(member);
        }
        teams().OnResponseCreateTeam(team);
    }

    void Frame(double seconds = kFrame) {
        // The clock moves first, so the step already sees the new time.
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Seconds(double seconds) {
        // The small tolerance keeps rounding from adding a frame: 30 sums of 1/30 may end just
        // below 1, and without it one second could take 31 frames.
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }

    // The battle requests (whole frames: 1110, 17451-17458, 19470-19491, 20201-20212) sent since
    // the last call.
    std::vector<Bytes> Sent() {
        // Requests travel in order on one connection, so once this marker has arrived, whatever
        // was sent before it has arrived as well. This lets a test state that nothing was sent
        // without waiting for a fixed time.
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
        // The server keeps the payloads of the whole test, so the wanted ones lie between the
        // previous marker and this one. On the second call, with A, marker, B, marker, A is passed
        // over at seen 0, B is taken at seen 1, and the second marker ends the loop.
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            const bool ours = id == 1110 || (id >= 17450 && id <= 17458) || (id >= 19470 && id <= 19492) ||
                              (id >= 20200 && id <= 20212);
            // Puts the length back in front, so that tests compare whole frames.
            if (seen == marker - 1 && ours) sent.push_back(realm::Frame(payload));
        }
        return sent;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // The id is the first two bytes, low byte first: 0xF2 0x4E is 20210. A payload too short
        // for an id gives -1, which matches no range.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        // Forgets them with their bodies, so a test that needs a body must read capture->Heard()
        // before calling this.
        capture->ClearHeard();
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        PopTips::ResetForTests();
        return texts;
    }

    // How a name looks once escaped for rich text.
    static std::string Escaped(const std::string& tag) {
        // The three bytes are the UTF-8 form of the full-width "＜". The argument is the name
        // without its own opening bracket: "b>x" for a player called "<b>x".
        return "\xEF\xBC\x9C" + host::RichText::Escape(tag);
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    CommandManager table;
    // Null until HeroIn is called. The objects belong to the engine; these are plain pointers to
    // their components.
    SceneController* controller_ = nullptr;
    Hero* hero_ = nullptr;
    // The number of dividers sent so far. It has to match what the server has received, so nothing
    // but Sent may send kMarker.
    int markers_ = 0;
};
