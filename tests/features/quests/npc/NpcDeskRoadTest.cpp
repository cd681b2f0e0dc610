// The sect envoy's "领取师门" over the loopback realm: the press sends the errand request byte for
// byte and closes the dialog, and the realm's answer lists the sect task.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "NpcDialogFixture.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/quests/TaskMessage.h"
#include "host/widgets/Selectable.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/quests/QuestDesk.h"

namespace npc_dialog_test {
namespace {

// The dialog fixture with a real connection to a realm in the same process. The server has to
// listen before the client connects, because its port is known only then, and SetUp returns once
// both ends have seen the connection.
class NpcDeskRoadTest : public NpcDialogTest {
protected:
    void SetUp() override {
        NpcDialogTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        const CommandManager::Registration decoders[] = {&Message::TaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        bool reported = false;
        // The flag takes the result itself, so a refused connection leaves it false and the wait
        // below fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, login_test::kPatience));
    }
    void TearDown() override {
        // The server stops while the desk attached to it still exists; as the later member, the
        // desk is destroyed before the server.
        server.Stop();
        NpcDialogTest::TearDown();
    }
    realm::GameServer server;
    realm::QuestDesk desk;
};

TEST_F(NpcDeskRoadTest, TheSectErrandIsAskedForAndTheRealmListsTheSectTask) {
    OpenNpc(30001);
    ASSERT_EQ(Menu(), (std::vector<std::string>{"领取师门"}));
    ActivityMenuItem& menu = *Panel()->m_ActivityMenu.Get();
    // The handler is called directly with the button's object, as a press would call it, so no
    // pointer position is involved.
    menu.OnClickHandler(&menu.m_BtnMenu[0].button->GetGameObject());
    EXPECT_TRUE(WindowGone());

    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::CommandIdOf(payload) == ProtocolIn::CMD_TASK_SHIMEN) return true;
            return false;
        },
        login_test::kPatience));
    const std::vector<realm::Bytes> sent = server.ReceivedWithId(ProtocolIn::CMD_TASK_SHIMEN);
    // One press may send one request. The comparison below covers the whole frame, so an added
    // field would fail it as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(realm::Frame(sent[0]), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xA1, 0x3A}));

    // The answer reaches the task list while frames run, so the test keeps running them until the
    // task appears. Empty entries in the list are passed over.
    ASSERT_TRUE(FramesUntil([] {
        const NewTaskProxy* tasks = NewTaskProxy::Current();
        for (const auto& task : tasks->TaskList())
            if (task && task->GetID() == realm::QuestDesk::kSect) return true;
        return false;
    }));
}

}  // namespace
}  // namespace npc_dialog_test
