// The settings window's requests on the wire over the loopback realm, and the realm's answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/battle/compete/CompeteMessage.h"
#include "features/battle/compete/CompeteProxy.h"
#include "realm/net/GameServer.h"
#include "realm/settings/AssistantDesk.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "settings/elf/ElfMessage.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/personal/Setting_PersonageMediator.h"
#include "settings/window/SettingViewMediator.h"
#include "tests/settings/window/SettingWindowFixture.h"
#include "ui/operation/GeneralOperationBox.h"

namespace {

using N = NotificationConstant;
using realm::AssistantDesk;
using realm::Bytes;
using settings_window_test::SettingWindowTest;

// Checks the bytes of the settings requests and what the answers do to the client. The assistant
// desk's parser is first tried on its own with whole, cut and overlong payloads. The other tests
// connect the client to a realm server on the loopback address, send a request from a panel or a
// proxy, and step frames until the desk has recorded it or the answer has changed the model or
// shown a tip. The raw stream the server received is then searched for the exact frame.
TEST(AssistantDesk, ReadsWholeRequestsOnly) {
    // Two bytes name the request, then come four strings, each behind a two-byte length with the
    // low byte first. The second length is zero, which is a valid empty string.
    const Bytes form{0x85, 0x17, 0x01, 0x00, 'a', 0x00, 0x00, 0x01, 0x00, 'c', 0x01, 0x00, 'd'};
    // A payload must end exactly where its request ends: one byte too many fails just like one too
    // few. The length 0xFF, 0xFF promises 65535 bytes that do not follow, and the last row carries
    // the gift code's number, which this desk does not read.
    const std::pair<Bytes, bool> cases[] = {
        {{0x5A, 0x04}, true},
        {{0x5A, 0x04, 0x00}, false},
        {{0xC3, 0x4C, 0x01, 0x00, 0x00, 0x00}, true},
        {{0xC3, 0x4C, 0x01, 0x00}, false},
        {form, true},
        {Bytes(form.begin(), form.end() - 1), false},
        {{0x85, 0x17, 0xFF, 0xFF}, false},
        {{0x4D, 0x71, 0x00, 0x00}, false},
    };
    for (const auto& [payload, whole] : cases) EXPECT_EQ(AssistantDesk::Parse(payload).has_value(), whole);
    const std::optional<AssistantDesk::Request> read = AssistantDesk::Parse(form);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->texts, (std::vector<std::string>{"a", "", "c", "d"}));
    // The server tells the state as a varint.
    EXPECT_EQ(AssistantDesk::Answer(*AssistantDesk::Parse({0xC3, 0x4C, 0x02, 0x00, 0x00, 0x00})),
              (Bytes{0xC3, 0x4C, 0x02}));
    EXPECT_EQ(AssistantDesk::Answer(*read), (Bytes{0x85, 0x17}));
}

// Joins the window's client side to a server with two desks that record requests. TearDown stops
// the server before the desks attached to it are destroyed as members.
class SettingsWire : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterProxy(std::make_unique<CompeteProxy>());
            f.RegisterMediator(std::make_unique<SettingViewMediator>());
            f.RegisterMediator(std::make_unique<Setting_PersonageMediator>());
            f.RegisterMediator(std::make_unique<Setting_CouponMediator>());
        });
        // The decoders and desks are in place before the client connects, so the first request
        // finds a desk and its answer finds a decoder.
        Message::ElfMessage::RegisterDecoders(CommandManager::Instance());
        CompeteMessage::RegisterDecoders(CommandManager::Instance());
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        settingDesk.AttachTo(server);
        assistantDesk.AttachTo(server);
        bool connected = false;
        // The callback writes to a local of SetUp, so SetUp has to wait for the result before it
        // returns.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        // The client hangs up first and the server stops last, after the screens have been taken
        // down.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        GeneralOperationBox::ResetForTests();
        SettingWindowTest::TearDown();
        server.Stop();
    }
    // Searches everything received so far, at any offset. A frame sent earlier in the test still
    // counts, so a check that something was not sent has to come before the step that sends it.
    bool Sent(const Bytes& frame) const {
        const Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    template <class M>
    M* OpenTab(std::int32_t tab) {
        // Gives null when the tab's view does not appear in time, so callers must check the result
        // before using the view.
        Say(N::SETTINGUI_OPEN, tab);
        M* mediator = facade->RetrieveMediator<M>(M::NAME);
        return FramesUntil([&] { return mediator->View() != nullptr; }) ? mediator : nullptr;
    }

    realm::GameServer server;
    realm::SettingRequestsDesk settingDesk{3};
    AssistantDesk assistantDesk;
};

TEST_F(SettingsWire, TheGiftCodeGoesOutWithoutBlanks) {
    Open({5314});
    auto* coupon = OpenTab<Setting_CouponMediator>(2);
    ASSERT_NE(coupon, nullptr);
    // There are blanks at both ends and inside the code, so trimming the ends alone would not give
    // ABC.
    coupon->View()->input->SetText(" AB C ");
    Tap(coupon->View()->Btn_get);
    ASSERT_TRUE(FramesUntil([&] { return !settingDesk.Requests().empty(); }));
    // The frame opens with a four-byte length, high byte first, that counts what follows it: 2
    // bytes of request number, 2 of string length and 3 letters make 7. The string length inside
    // has its low byte first.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x07, 0x4D, 0x71, 0x03, 0x00, 0x41, 0x42, 0x43}));
    EXPECT_EQ(settingDesk.Requests().front().text, "ABC");
    // The code is the player's: it is not logged.
    EXPECT_FALSE(Logged("ABC"));
}

TEST_F(SettingsWire, TheStuckHeroButtonSendsItsRequestAfterItsOneSecondBar) {
    auto* personage = OpenTab<Setting_PersonageMediator>(1);
    ASSERT_NE(personage, nullptr);
    Tap(personage->View()->m_BtnJump);
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
    TickFor(0.5);
    // The extra frames give a request sent too early time to reach the server, so that the check
    // below would notice it.
    Frames(10);
    EXPECT_FALSE(Sent({0x00, 0x00, 0x00, 0x02, 0x5A, 0x04}));
    // Together with the first half second this makes 1.2 seconds, past the end of the bar.
    TickFor(0.7);
    ASSERT_TRUE(FramesUntil([&] {
        const auto requests = assistantDesk.Requests();
        return !requests.empty();
    }));
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x02, 0x5A, 0x04}));
}

TEST_F(SettingsWire, TheGmFormGoesOutAsFourStringsAndTheAnswerClearsAndTips) {
    ElfProxy::SendRequest("卡", "d", "n", "1");
    ASSERT_TRUE(FramesUntil([&] { return Tipped("提交成功"); }));
    // The string length counts UTF-8 bytes, not characters: 卡 takes 3. The body is 2 + 5 + 3 + 3 +
    // 3 = 16 bytes, the 0x10 in front.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x10, 0x85, 0x17, 0x03, 0x00, 0xE5, 0x8D,
                      0xA1, 0x01, 0x00, 'd',  0x01, 0x00, 'n',  0x01, 0x00, '1'}));
    // No window is open in this test: the notification and the tip come from the answer itself.
    EXPECT_EQ(Count(N::REFLUSHGMDATA), 1u);
}

TEST_F(SettingsWire, TheRingDuelStateIsStoredWhenTheServerAnswers) {
    CompeteProxy::requestCompeteSetState(CompeteState::ON);
    // Waits on the model, which changes when the answer comes back and not when the request
    // leaves.
    ASSERT_TRUE(FramesUntil([&] { return Model().bZhenJiangCompete; }));
    // The state travels as four bytes with the low byte first, so with the request number the
    // length is 6.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x06, 0xC3, 0x4C, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CompeteProxy::getCompeteState(), CompeteState::ON);
    CompeteProxy::requestCompeteSetState(CompeteState::OFF);
    ASSERT_TRUE(FramesUntil([&] { return !Model().bZhenJiangCompete; }));
    EXPECT_EQ(CompeteProxy::getCompeteState(), CompeteState::OFF);
}

}  // namespace
