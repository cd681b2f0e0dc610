/*
 * Runs the client's task model, task window and banners against a realm server on the loopback.
 * SetUp writes the tables, registers the proxies and mediators, starts the server and connects to
 * it. A test then sends QuestDesk payloads through the server and runs frames until the task proxy
 * holds the change. It reads the outcome from the mediators' views, from the requests the server
 * received or from the notifications the facade heard. TearDown drops the client's connection
 * before it stops the server.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/window/NewTaskHasFinishMediator.h"
#include "features/quests/window/NewTaskMediator.h"
#include "host/mvc/Facade.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/quests/QuestDesk.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace task_window_test {

using N = NotificationConstant;

// The task window and the banners on the screens' engine, with the task model, small tables of
// their own and the realm's quest desk on the loopback.
class TaskWindowTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewTask", kTasks}, {"NewMonster", kMonsters}});
        // The names at the end are the navigation notifications that the window tests count with
        // Heard.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<NewTaskMediator>());
                f.RegisterMediator(std::make_unique<NewTaskHasFinishMediator>());
            },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::OnClick_Task_Navigation});
        // Executors are found by task id through a static lookup, so one left by an earlier test
        // would be found here. TearDown resets them too.
        NewTaskFinishCondi::Reset();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        const CommandManager::Registration decoders[] = {&Message::TaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        // Attached before the client connects, so the desk is in place for the first request.
        desk.AttachTo(server);
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        // A refused connection reports false and leaves the flag unset, so the wait fails here and
        // not later in a test.
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // A TCP client can see its connect succeed before the server has accepted it. The tests
        // send from the server side first, so that side must hold the connection as well.
        ASSERT_TRUE(server.WaitForConnections(1, login_test::kPatience));
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, possibly before NetMgr was first
        // used, hence the null check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        NewTaskFinishCondi::Reset();
        RoleScreensTest::TearDown();
    }

    static NewTaskProxy& Tasks() { return *NewTaskProxy::Current(); }
    static NewTaskMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<NewTaskMediator>(NewTaskMediator::NAME);
    }
    static NewTaskHasFinishMediator& Banners() {
        return *host::Facade::Current()->RetrieveMediator<NewTaskHasFinishMediator>(
            NewTaskHasFinishMediator::NAME);
    }

    // The realm lists the tasks (ids of the table below, all running) and the client holds them.
    void ListTasks(const std::vector<std::int32_t>& ids) {
        std::vector<realm::QuestDesk::Task> tasks;
        // The 1 is the running state.
        for (const std::int32_t id : ids) tasks.push_back({id, 1});
        ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList(tasks)));
        // Checks presence only: an id the client already holds passes at once. A list adds to the
        // held tasks, so 10011 sent after 10001 and 10010 leaves all three. A failed assertion
        // leaves this helper, not the calling test.
        ASSERT_TRUE(FramesUntil([&] {
            for (const std::int32_t id : ids)
                if (!Tasks().GetTaskVO(id)) return false;
            return true;
        }));
    }
    // The framed requests of a command the realm received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // The result is not checked: after a timeout the requests that did arrive are returned,
        // and the caller's comparison fails on them.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            login_test::kPatience);
        std::vector<realm::Bytes> framed;
        // Takes every request of the command so far, even beyond count, so a surplus one shows up
        // too. The server keeps bare payloads; Frame puts the four-byte length in front, so 9F 3A
        // becomes 00 00 00 02 9F 3A.
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }

    realm::GameServer server;
    // Destroyed before the server it is attached to, which TearDown has stopped by then.
    realm::QuestDesk desk;
    SeamOverride cells;

    // Every row names the same columns, as the tables do. By orderNum: the main line 10001 (seven
    // rewards), the hidden 10003, the branch 10010 that may be given up (two rewards), the choice
    // 10011 (no rewards) and 10012 with a reward id that is no number; 10040 is the first fortune
    // quest. The main line's text carries the tables' markup.
    static constexpr const char* kTasks =
        R"x(<R id="10001" name="(color=#ff0000)初入江湖(/color)" taskDesc="去找村民\n问问山贼" taskType="1" taskMode="1" taskCondition="716" taskCondtionNum="5" para1="10001" endNpcId="212000102" canGiveUp="0" isShowTask="1" orderNum="1" iconAwardID="101|102|103|104|105|106|107" showFinish="0"/>)x"
        R"x(<R id="10003" name="隐藏" taskDesc="" taskType="2" taskMode="1" taskCondition="716" taskCondtionNum="5" para1="10003" endNpcId="212000102" canGiveUp="1" isShowTask="0" orderNum="2" iconAwardID="" showFinish="0"/>)x"
        R"x(<R id="10010" name="村民的请托" taskDesc="替村民问候村长" taskType="2" taskMode="1" taskCondition="716" taskCondtionNum="5" para1="10010" endNpcId="212000101" canGiveUp="1" isShowTask="1" orderNum="5" iconAwardID="201|202" showFinish="0"/>)x"
        R"x(<R id="10011" name="两难之选" taskDesc="村民让你做个选择" taskType="2" taskMode="2" taskCondition="795" taskCondtionNum="5" para1="3" endNpcId="212000102" canGiveUp="2" isShowTask="1" orderNum="6" iconAwardID="" showFinish="0"/>)x"
        R"x(<R id="10012" name="错账" taskDesc="" taskType="2" taskMode="4" taskCondition="716" taskCondtionNum="5" para1="10012" endNpcId="212000102" canGiveUp="0" isShowTask="1" orderNum="7" iconAwardID="301|三|303" showFinish="0"/>)x"
        R"x(<R id="10002" name="拜见村长" taskDesc="" taskType="1" taskMode="1" taskCondition="716" taskCondtionNum="5" para1="10002" endNpcId="212000101" canGiveUp="0" isShowTask="1" orderNum="1" iconAwardID="" showFinish="1"/>)x"
        R"x(<R id="10040" name="个人运势一" taskDesc="运势之一" taskType="6" taskMode="1" taskCondition="716" taskCondtionNum="5" para1="10040" endNpcId="212000101" canGiveUp="1" isShowTask="1" orderNum="3" iconAwardID="" showFinish="0"/>)x";
    // TaskQuickUseTest appends a row of its own to this string, so it must stay a plain run of R
    // elements without an enclosing one.
    static constexpr const char* kMonsters = R"(<R id="212000101" name="村长" sceneId="1001"/>)"
                                             R"(<R id="212000102" name="村民" sceneId="1001"/>)";
};

}  // namespace task_window_test
