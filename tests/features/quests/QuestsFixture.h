#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace quests_test {

using N = NotificationConstant;

// One task row with the columns the model and the executors read.
inline std::string TaskRow(std::int32_t id, std::int32_t type, std::int32_t condition, std::int32_t para1,
                           std::int32_t endNpc, std::int32_t order = 1, std::int32_t autoExec = 0,
                           std::int32_t showFinish = 0, std::int32_t target = 1, std::int32_t mode = 1,
                           const std::string& disguise = "") {
    auto n = [](std::int32_t value) { return std::to_string(value); };
    return "<R id=\"" + n(id) + "\" name=\"任务" + n(id) + "\" taskDesc=\"\" taskMode=\"" + n(mode) +
           "\" minLv=\"1\" maxLv=\"100\" taskType=\"" + n(type) + "\" taskCondition=\"" + n(condition) +
           "\" taskCondtionNum=\"" + n(target) + "\" para1=\"" + n(para1) + "\" isAutoExec=\"" + n(autoExec) +
           "\" endNpcId=\"" + n(endNpc) + "\" showFinish=\"" + n(showFinish) + "\" orderNum=\"" + n(order) +
           "\" changeResource=\"" + disguise + "\"/>";
}

// The fixture's tasks: the main line (10001, then 10002 that starts by itself and shows the finish
// banner), a branch (10010), a choice (10011), the sect errand (10020), a bounty (10030), the three
// fortune quests (10040 to 10042), two plain tasks (5, 7), two whose end NPC is missing (8) or not
// in the monster table (9), one of a condition no executor serves (10099) and a disguised
// main-line story task (10050), and a ring (10060) and a fire-soldier task (10061).
inline const std::string kTaskRows =
    TaskRow(10001, 1, 716, 10001, 212000102) + TaskRow(10002, 1, 716, 10002, 212000101, 1, 1, 1) +
    TaskRow(10010, 2, 716, 10010, 212000101, 5) + TaskRow(10011, 2, 795, 3, 212000102, 6) +
    TaskRow(10020, 4, 716, 10020, 212000101, 3) + TaskRow(10030, 5, 702, 300001, 0, 4, 0, 0, 5) +
    TaskRow(10040, 6, 702, 300001, 0, 2, 0, 0, 5) + TaskRow(10041, 6, 716, 10041, 212000101, 2, 0, 0, 3) +
    TaskRow(10042, 6, 716, 10042, 212000101, 2, 0, 0, 1) + TaskRow(5, 2, 716, 5, 212000101) +
    TaskRow(7, 2, 716, 7, 212000101) + TaskRow(8, 2, 716, 8, 0) + TaskRow(9, 2, 716, 9, 999) +
    TaskRow(10099, 2, 704, 0, 0) + TaskRow(10050, 1, 701, 0, 212000102, 1, 0, 0, 1, 1, "npc_disguise") +
    TaskRow(10060, 7, 716, 10060, 212000101) + TaskRow(10061, 8, 716, 10061, 212000101, 1, 1);

inline const std::string kMonsterRows = R"(<R id="212000101" name="村长" sceneId="1001"/>)"
                                        R"(<R id="212000102" name="村民" sceneId="1001"/>)";

// A bare facade with the role and task models hearing the quest notifications, the fixture's
// tables, and the task decoders in a table of its own. Requests go to a realm game server on the
// loopback once Connect ran.
class QuestsTest : public RoleTestBase {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        WriteTables({{"NewTask", Records(kTaskRows)},
                     {"NewMonster", Records(kMonsterRows)},
                     {"SystemParam", Records(R"(<R id="153" param="702|703"/><R id="366" param="1010"/>)")}});
        std::vector<std::string> names{N::CLEAR_ALL_TASKS,          N::UPDATA_NEWUNSUMBITEDTASKLISTS,
                                       N::ADD_ONE_NEWTASK,          N::ONRESPONSE_PERSONLUCK_FORTUNE,
                                       N::OPEN_PERSONLUCKPANEL,     N::TASK_COMPLETE,
                                       N::OPEN_TASKFINISHPANEL,     N::OPEN_CAMPFIGHTRESULTPANEL,
                                       N::OPEN_CAMPKILLCOUNTPANEL,  N::UPDATA_CAMPFIGHTINFO,
                                       N::OPEN_NPCDIALOGPANEL,      N::ROLE_CONTROL_SWITCH_AUTO_BATTLE,
                                       N::SHOW_SKILLS_UI,           N::ROLE_ATTRIBUTE_TAB_SHOW,
                                       N::EQUIPMAKEVIEW_OPEN,       N::OPEN_TOVAN_SOMEONE_TAB,
                                       N::GANG_VIEW_OPEN_CREATE_UI, N::FACTION_GANG_TASK_VIEW_SHOW,
                                       N::OPEN_RUSHFINISHPANEL};
        names.insert(names.end(), alsoHeard.begin(), alsoHeard.end());
        capture = std::make_unique<NotificationCapture>(std::move(names));
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<NewTaskProxy>());
        tasks = capture->RetrieveProxy<NewTaskProxy>();
        Message::TaskMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        NewTaskFinishCondi::Reset();
        capture.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // The int bodies of the notifications of that name heard so far.
    std::vector<std::int32_t> IntsOf(const std::string& name) const {
        std::vector<std::int32_t> values;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name)
                if (const auto* value = n.BodyAs<std::int32_t>()) values.push_back(*value);
        return values;
    }
    std::vector<std::int32_t> HeldIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& task : tasks->TaskList()) ids.push_back(task->GetID());
        return ids;
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void Advance(double seconds) {
        clock_.Advance(seconds);
        engine_.Step();
    }

    // The network manager on the realm's loopback server, the frame loop stepping it and the task
    // decoders in the client's table.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        const CommandManager::Registration decoders[] = {&Message::TaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    CommandManager table;
    // Further names a suite's capture notes (set before SetUp).
    std::vector<std::string> alsoHeard;
    std::unique_ptr<NotificationCapture> capture;
    NewTaskProxy* tasks = nullptr;
    realm::GameServer server;
};

}  // namespace quests_test
