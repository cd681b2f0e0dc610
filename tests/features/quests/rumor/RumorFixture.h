/*
 * Runs the rumour tests over a real socket: a realm server on the loopback sends bytes, the
 * client's decoders fill the proxies, and the notifications that follow are gathered in
 * facade->heard. SetUp lays down tables, texts and clock first, then the facade, then the
 * connection, since each later stage relies on the earlier ones. A test pushes a frame with
 * Receive and reads the outcome through Count, BodiesOf or the proxy; in the other direction,
 * Requests shows what the client sent. Much of the state is static, so TearDown has to put it back
 * for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/rumor/RumorMediator.h"
#include "features/quests/rumor/RumorMessage.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorTalkMediator.h"
#include "features/quests/rumor/RumorV2Mediator.h"
#include "features/quests/window/NewTaskHasFinishMediator.h"
#include "host/mvc/Facade.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/quests/RumorDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "settings/novice/NoviceProxy.h"

namespace rumor_test {

using N = NotificationConstant;

// The rumour model, its three windows and the boss banner on the screens' engine, with tables of
// their own, the player's copper, and the realm's rumour desk on the loopback. Server messages are
// sent as literal frames.
class RumorTest : public role_screens_test::RoleScreensTest {
protected:
    // The resource id of copper, the same id that row 478 of SystemParam pairs with its amounts.
    static constexpr std::int32_t kCopper = 100002;
    // In seconds. The venture frames count their starts back from it: a start of 999400 is 600 s
    // ago, which leaves 1200 s of the 30 minute life. Changing it shifts every such expectation.
    static constexpr double kServerNow = 1000000;

    void SetUp() override {
        RoleScreensTest::SetUp();
        // The rows refer to each other and to the frames: HearsayNpc row 7 is the host named in
        // kThreeUnasked, its npcid 48390 is a row of kMonsters, and the sceneIds there are rows of
        // Scene. Only hearsay 48302 has a line in NewLines.
        WriteTables(
            {{"Hearsay", kHearsay},
             {"HearsayNpc",
              R"(<R id="7" npcid="48390" position="0,-1,0" rotation="0,180,0" scale="1,1,1"/>)"},
             {"NewMonster", kMonsters},
             {"NewLines",
              R"(<R id="1" eventId="48302" npcIcon="1" npcName="村民" textOrder="1" lines="货郎进山后再没回来" voice=""/>)"},
             {"Scene", R"(<R id="1001" name="清溪村"/><R id="1003" name="后山"/>)"},
             {"SystemParam", R"(<R id="465" param="30"/>)"
                             R"(<R id="478" param="100002|20,100002|500,100002|20,100003|50"/>)"}});
        // Drops texts an earlier test may have loaded before the loader is swapped for one that
        // returns kTexts whatever it is asked for.
        LocalizationText::ResetForTests();
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return std::string(kTexts);
        };
        GameApp::serverSecond.store(kServerNow);
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NoviceProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<RumorProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RumorMediator>());
                f.RegisterMediator(std::make_unique<RumorV2Mediator>());
                f.RegisterMediator(std::make_unique<RumorTalkMediator>());
                f.RegisterMediator(std::make_unique<NewTaskHasFinishMediator>());
                f.RegisterMediator(std::make_unique<NpcDialogMediator>());
            },
            {N::UPDATE_RUMORVENTUREINFO, N::UPDATE_RUMORV2INFO, N::UPDATE_ONERUMOR_ACTIVE,
             N::UPDATE_REFRESHTIME, N::UPDATE_RUMORLEFTCOUNT, N::OPEN_RUMORNEW, N::OPEN_PE_SILVER,
             N::START_DO_NOVICE, N::START_RUN2NPC_AND_DOING_ACITVITY, N::OPEN_BOSS_COMING});
        // Needs the ResourcePointProxy registered just above. 15 is less than each copper amount
        // in row 478 (20, 500, 20).
        SetCopper(15);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        const CommandManager::Registration decoders[] = {&Message::RumorMessage::RegisterDecoders,
                                                         &Message::EndlessMessage::RegisterDecoders};
        // Decoders are in place before the connection opens, so the first frame already finds one.
        // EndlessMessage is there for the corridor's boss announcement.
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        bool reported = false;
        // The callback sets reported whether or not ok is true, so the first wait only shows that
        // the attempt ended; the realm's own connection count shows that it succeeded.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, login_test::kPatience));
    }
    void TearDown() override {
        // The client goes down before the server. NetMgr may not exist yet if SetUp stopped at an
        // early assertion, hence the null check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        NewTaskFinishCondi::Reset();
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        GameApp::serverSecond.store(0);
        RoleScreensTest::TearDown();
    }

    static RumorProxy& Rumors() { return *RumorProxy::Current(); }
    template <class M>
    static M& Mediator() {
        // The pointer is dereferenced unchecked, so M must be one of the mediators registered with
        // the facade.
        return *host::Facade::Current()->RetrieveMediator<M>(M::NAME);
    }
    static void SetCopper(std::int32_t amount) {
        ResourcePointProxy::Current()->SetNumById(kCopper, amount, amount);
    }

    // Sends the literal frame and steps frames until the client heard the notification.
    void Receive(const realm::Bytes& frame, const std::string& heardAfter) {
        // Counted before sending, so a notification heard earlier cannot end the wait. Name the
        // last notification a message raises: a 17700 tells UPDATE_REFRESHTIME before the model
        // holds the list and UPDATE_RUMORV2INFO after. A failed assertion leaves only this helper,
        // and the test goes on.
        const std::size_t before = Count(heardAfter);
        ASSERT_TRUE(server.SendRaw(frame));
        ASSERT_TRUE(FramesUntil([&] { return Count(heardAfter) > before; })) << heardAfter;
    }
    std::size_t Count(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    std::vector<T> BodiesOf(const std::string& name) const {
        // The pointer form of any_cast gives null on another type instead of throwing. A body of
        // the wrong type is therefore left out, and shows as a missing entry rather than an
        // exception.
        std::vector<T> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name)
                if (const T* body = std::any_cast<T>(&h.body)) bodies.push_back(*body);
        return bodies;
    }
    // The framed requests of a command the realm received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // The result of the wait is not checked: after a timeout the list is merely shorter and
        // the caller's comparison fails. The list holds all requests of that id since the server
        // started, so it can also be longer than count.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            login_test::kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        // The received payloads lack the length prefix; Frame puts it back, so a bare 17700
        // request reads 00 00 00 02 24 45.
        return framed;
    }

    // The desk is attached to this server in SetUp and answers requests by itself, so a test that
    // sends one gets the realm's reply without calling Receive.
    realm::GameServer server;
    realm::RumorDesk desk;

    // 17700: the host 7 leaves in 30 s, 5 left, hearsays 48301 to 48303 unasked in slots 1 to 3.
    static inline const realm::Bytes kThreeUnasked = {0x00, 0x00, 0x00, 0x16, 0x24, 0x45, 0x1E, 0x07, 0x05,
                                                      0x03, 0x00, 0xAD, 0xF9, 0x02, 0x01, 0x00, 0xAE, 0xF9,
                                                      0x02, 0x02, 0x00, 0xAF, 0xF9, 0x02, 0x03, 0x00};
    // 17701: hearsay 48302 is active.
    static inline const realm::Bytes kSecondActive = {0x00, 0x00, 0x00, 0x06, 0x25,
                                                      0x45, 0xAE, 0xF9, 0x02, 0x01};

    // Hearsays 48301 to 48306; 48399 has no row. The village head lives in the village (1001), the
    // villager at the back hill (1003).
    static constexpr const char* kHearsay =
        R"(<R id="48301" name="山中异响" disposition="1" cwNpcId="212000101" cwContent="后山夜里常有异响" headPic="head_a" choiceText1="查看" choiceText2="不理" dialogueContent="48301"/>)"
        R"(<R id="48302" name="失踪的货郎" disposition="2" cwNpcId="212000102" cwContent="货郎三日未归" headPic="head_b" choiceText1="寻人" choiceText2="报官" dialogueContent="48302"/>)"
        R"(<R id="48303" name="师门旧事" disposition="1" cwNpcId="212000101" cwContent="使者似有心事" headPic="head_c" choiceText1="追问" choiceText2="作罢"/>)"
        R"(<R id="48304" name="月下红线" disposition="1" cwNpcId="212000102" cwContent="红线不见了" headPic="head_d" choiceText1="寻找" choiceText2="一笑"/>)"
        R"(<R id="48305" name="阵营密信" disposition="2" cwNpcId="212000101" cwContent="密信丢了" headPic="head_e"/>)"
        R"(<R id="48306" name="轻功秘诀" disposition="1" cwNpcId="212000102" cwContent="在找传人" headPic="head_f"/>)";
    static constexpr const char* kMonsters =
        R"(<R id="212000101" name="村长" model="1" idleText="0" function="0" sceneId="1001"/>)"
        R"(<R id="212000102" name="村民" model="2" idleText="0" function="1001" sceneId="1003"/>)"
        R"(<R id="48390" name="说书人" model="3" idleText="0" function="54" sceneId="1001"/>)";
    static constexpr const char* kTexts =
        R"(<Root><Texts>)"
        R"(<TextKey name="qianwangxunzhao"><CN>前往(color=#00ff00){0}(/color)寻找{1}</CN></TextKey>)"
        R"(<TextKey name="rumortalks"><CN>今日传闻已尽</CN></TextKey>)"
        R"(<TextKey name="open_rumortalks"><CN>客官想听什么|新鲜事不少</CN></TextKey>)"
        R"(<TextKey name="random_rumortalks"><CN>千真万确|小声些</CN></TextKey>)"
        R"(<TextKey name="rumorleftcount"><CN>还可打听{0}次</CN></TextKey>)"
        R"(<TextKey name="rumorleftcount0"><CN>打听次数已用完{0}</CN></TextKey>)"
        R"(<TextKey name="likaishijian"><CN>{0}后离开</CN></TextKey>)"
        R"(</Texts></Root>)";
};

}  // namespace rumor_test
