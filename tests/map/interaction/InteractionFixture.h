/*
 * Gives the interaction tests a small game world that runs without real waiting, except where
 * sockets are involved. SetUp writes the tables, registers the proxies on a notification capture
 * and connects the client to a local server; a test then places the hero, moves the clock by
 * frames and reads back what happened. Results come out through Sent, Heard and Tips, and each of
 * these hands over its news once, so a test calls them beforehand to drop what earlier steps left.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ItemVO.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "map/revive/ReviveProxy.h"
#include "map/tavern/BotProxy.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

// The revive, the tavern and the ring duel on the manual clock: the role 逍遥子 (id 2), the tables
// of the ring's scene (201003, ring corners ±5 m, tavern point (8, 0, 8) radius 3), the arena
// (201004), a scene with two story-line areas (3002) and one without (3003), the revive ways and
// the drinking item, a hero in a scene controller, and the client's requests as a server on
// 127.0.0.1 receives them.
class InteractionTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = realm::Bytes;
    // Real time, not the manual clock: it bounds the waits for the socket threads in Connect and
    // Sent.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // An id that Sent uses as a fence between calls. It has to stay outside the ids Sent reports,
    // and below 65536 because IdOf reads two bytes.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr std::int64_t kSelf = 2;
    static constexpr const char* kSelfName = "逍遥子";
    static constexpr std::int32_t kWine = 105490;
    static constexpr double kFrame = 1.0 / 30;

    // The names the capture records. Tests compare whole lists from Heard, so a name added here
    // can lengthen the lists that existing tests expect.
    std::vector<std::string> Names() const {
        return {N::ROLE_REVIVE,
                N::ROLE_REVIVED,
                N::ROLE_CONTROL_RESUME_AUTO_ATTACK,
                N::ROLE_REVIVE_SHOW_BUTTON,
                N::COMPETE_INVITE_VIEW_SHOW,
                N::COMPETE_INVITE_VIEW_HIDE,
                N::COMPETE_START_VIEW_SHOW,
                N::COMPETE_START_VIEW_HIDE,
                N::COMPETE_RESULT_VIEW_SHOW,
                N::ROLE_OPERATION_VIEW_HIDE,
                N::ENTER_BOT_AREA,
                N::LEAVE_BOT_AREA,
                N::ENTER_BOTTING,
                N::LEAVE_BOTTING,
                N::UPDATE_BOT_TIME,
                N::HIDE_BOT_VIEW,
                N::SHOW_GET_WAY_VIEW,
                N::OPEN_NPCMINIDIALOGPANEL};
    }

    void SetUp() override {
        RoleTestBase::SetUp();
        // Parameter 248 reads as item 105490, 3 drinks a bout, 2 bouts a day, then scene, point
        // and radius. Scene 201003 names way 9, which has no Relive row, so that the skipping of
        // unknown ways can be tested.
        WriteTables(
            {{"Scene",
              Records(
                  R"(<R id="1001" name="测试场景" reliveWay="" reliveNum="0" storyLineID=""/>)"
                  R"(<R id="201003" name="镇江" reliveWay="1|2|9|8" reliveNum="5"/>)"
                  R"(<R id="201004" name="镇江擂台" reliveWay="" reliveNum="0"/>)"
                  R"(<R id="3001" name="野外" reliveWay="2" reliveNum="0"/>)"
                  R"(<R id="3002" name="山道" reliveWay="" reliveNum="0" storyLineID="10|20|5|3,0|0|1|4"/>)"
                  R"(<R id="3003" name="山谷" reliveWay="" reliveNum="0" storyLineID="0"/>)")},
             {"SystemParam", Records(R"(<R id="248" param="105490|3|2|201003|8|0|8|3"/>)"
                                     R"(<R id="468" param="201004|777"/>)"
                                     R"(<R id="469" param="-500|-500,500|-500,500|500,-500|500"/>)"
                                     R"(<R id="470" param="5"/>)")},
             {"Relive",
              Records(R"(<R id="1" type="1" time="10" manual="1" automatic="0" color="1" name="回城复活"/>)"
                      R"(<R id="2" type="2" time="0" manual="0" automatic="0" color="1" name="原地复活"/>)"
                      R"(<R id="8" type="1" time="0" manual="0" automatic="0" color="0" name="稍后复活"/>)")},
             {"AreanEvent", Records(R"(<R id="1" Descrip="擂台中央降下天雷" Rate="10" Type="2" Param1="0"/>)"
                                    R"(<R id="2" Descrip="观众喝彩" Rate="30" Type="1" Param1="0"/>)")},
             {"NewItem",
              Records(
                  R"(<R id="105490" name="青衣酒" type="1" subType="37" quality="2" icon="item_105490" max="99"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture = std::make_unique<NotificationCapture>(Names());
        // The role proxy comes first because the next lines write through role(), which
        // dereferences the registered proxy.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role().roleid = kSelf;
        role().level = 40;
        role().setName(kSelfName);
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<CompeteProxy>());
        capture->RegisterProxy(std::make_unique<ReviveProxy>());
        capture->RegisterProxy(std::make_unique<BotProxy>());
        LocalizationText::ResetForTests();
        // Both arguments are ignored, so any text file asked for yields these few keys. Expected
        // strings in the tests are built from them: "场景{0}/{1}" becomes "场景5/5".
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Revive_FreeNums"><CN>免费{0}/{1}</CN></TextKey>)"
                   R"(<TextKey name="Revive_ItemNums"><CN>道具{0}/{1}</CN></TextKey>)"
                   R"(<TextKey name="Revive_SceneNums"><CN>场景{0}/{1}</CN></TextKey>)"
                   R"(<TextKey name="Revive_Killer"><CN>被{0}击败</CN></TextKey>)"
                   R"(<TextKey name="Revive_CurSceneCounts"><CN>本场景复活次数已用完</CN></TextKey>)"
                   R"(<TextKey name="Revive_NoNums"><CN>没有可用的复活次数</CN></TextKey>)"
                   R"(<TextKey name="AreanEvent_ycfsjsj"><CN>异常发生事件：</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        UIRoot::Build();
        PopTips::ResetForTests();
        // The current scene is static and outlives a test, so it is cleared here and again in
        // TearDown.
        SceneController::curScenePo.reset();
        Connect();
    }
    void TearDown() override {
        // The client hangs up before the server stops. Existing() is asked instead of Instance(),
        // and it may give null.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        capture.reset();
        // The loader goes before the reset, so texts loaded after this test do not come from the
        // table above.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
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
        // Only a successful connection sets the flag. A failed one leaves it false and shows up as
        // the timeout of the loop below.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            // The engine steps without the manual clock moving, so connecting uses up none of the
            // game time a test measures.
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // Requests go out as they are made; the loop's connection checks would hang up on a server
        // that never answers once the manual clock runs on.
        host::Engine::Destroy(main);
        engine_.Step();
    }

    RoleBaseInfoVO& role() { return capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    CompeteProxy& compete() { return *capture->RetrieveProxy<CompeteProxy>(); }
    ReviveProxy& revive() { return *capture->RetrieveProxy<ReviveProxy>(); }
    BotProxy& bot() { return *capture->RetrieveProxy<BotProxy>(); }
    ItemProxy& items() { return *capture->RetrieveProxy<ItemProxy>(); }

    // The scene controller with the hero standing at (x, y, z) metres in scene `sceneId`.
    Hero& HeroAt(std::int32_t sceneId, glm::vec3 at) {
        // Built on the first call; later calls move the same hero, so changes a test made to its
        // characterVo stay.
        if (!controller_) {
            host::GameObject& map = host::GameObject::Create("10");
            controller_ = &host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
            host::GameObject& object = host::GameObject::Create("hero");
            hero_ = &object.AddComponent<Hero>();
            hero_->characterVo = std::make_shared<CharacterVo>();
            hero_->characterVo->type = 3;
            // No health: the hero counts as dead from the start, which the revive window needs to
            // stay open. A test of a living hero raises this itself.
            hero_->characterVo->batHp = 0;
            controller_->setHero(hero_);
            Frame();
        }
        InScene(sceneId);
        hero_->Trans().SetPosition(at);
        return *hero_;
    }
    static void InScene(std::int32_t sceneId) {
        // An id without a row leaves the previous scene in place.
        if (const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId))
            SceneController::curScenePo = *row;
    }

    void GiveWine(std::int32_t count) {
        auto item = std::make_shared<ItemVO>();
        // The slot that TavernTest's UseWine bytes carry as 07.
        item->index = 7;
        item->itemId = kWine;
        item->num = count;
        // One shared item goes into both lists, and each call appends another. A test that needs
        // an exact amount clears both lists first.
        items().m_itemList.push_back(item);
        items().parcel_itemList.push_back(item);
    }

    void Frame(double seconds = kFrame) {
        // Time moves before the step, so the timers run in this frame already see the new time.
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Seconds(double seconds) {
        // Runs whole frames and rounds up: 0.5 s is 15 frames, 4.05 s is 122. The small tolerance
        // keeps a rounding error in the sum from adding a frame.
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }

    // The requests (whole frames) of the revive, the tavern and the duel sent since the last call.
    std::vector<Bytes> Sent() {
        // The marker follows the earlier requests down the same connection, so once the server has
        // it, they have arrived too. Without it an empty result could merely mean "not yet".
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
            // The server's list starts at the first request of the test, so it is walked from the
            // start. On the second call marker is 2: the first marker raises seen to 1, what
            // follows is collected, and the second marker ends the walk.
            if (id == kMarker && ++seen == marker) break;
            // Ids outside this list are dropped silently, so a test of a new request has to add
            // its id here.
            const bool ours =
                id == 1104 || id == 7004 || id == 7034 || id == 7035 || (id >= 19651 && id <= 19654);
            // The received payload begins at the id; Frame puts the length back in front, as the
            // expected bytes have it.
            if (seen == marker - 1 && ours) sent.push_back(realm::Frame(payload));
        }
        return sent;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // The id is sent low byte first: 0x50 0x04 is 1104. A payload too short for an id gives
        // -1, which matches no request.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    std::vector<std::string> Heard() {
        // Only names are returned and the record is cleared, so bodies and types have to be read
        // through capture->Heard() beforehand.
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
    static Bytes Frame64(std::initializer_list<std::uint8_t> head, std::int64_t value) {
        Bytes bytes(head);
        // Appends the value low byte first, so 2 becomes 02 and seven zeros. The length inside
        // `head` must already count these eight bytes.
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return bytes;
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    // Decoders are registered here and FeedMessage is given this table, so a test can play a
    // server message without the socket.
    CommandManager table;
    // Null until the first HeroAt, as is hero_; tests that use hero_ directly call HeroAt first.
    SceneController* controller_ = nullptr;
    Hero* hero_ = nullptr;
    int markers_ = 0;
};
