/*
 * Feeds raw server payloads to the registered decoders and checks what the player would notice:
 * floating tips, a closed busy indicator, notifications and the clock difference. A payload goes
 * through Dispatch, which finds the decoder by command id; its effects are then read from the
 * static list of waiting tips and from a vector that the mediator fills. The fixture owns that
 * vector and passes it by reference through the facade to the mediator. The error-code table is
 * checked on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "base/text/LocalizationText.h"
#include "core/errors/ServerMessage.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"
#include "session/errors/ErrorCode.h"
#include "session/errors/ErrorCodeMessage.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/LocalizedTexts.h"
#include "ui/tips/PopTips.h"

namespace {

// A facade whose one mediator notes every notification of interest, in the order raised.
class Journal : public host::Mediator {
public:
    explicit Journal(std::vector<std::string>& lines) : host::Mediator("Journal"), lines_(lines) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"FRIEND_CLOSE_WISH_UI", "TOVAND_MASK_CANCEL"};
    }
    // The number of waiting tips is read while the notification is being handled, so a line also
    // shows whether the tip came before or after it.
    void HandleNotification(const host::Notification& notification) override {
        lines_.push_back(notification.Name() +
                         " (tips waiting: " + std::to_string(PopTips::waiting().size()) + ")");
    }

private:
    std::vector<std::string>& lines_;
};

class TestFacade : public host::Facade {
public:
    // InitializeFacade runs in this constructor's body, where lines_ is already bound and the
    // virtual InitializeView resolves to this class; in the base constructor neither would hold.
    explicit TestFacade(std::vector<std::string>& lines) : lines_(lines) { InitializeFacade(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<Journal>(lines_)); }

private:
    std::vector<std::string>& lines_;
};

class ServerErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetForTests();
        TestReset::All();
        const CommandManager::Registration decoders[] = {&Message::ErrorCodeMessage::RegisterDecoders,
                                                         &Message::ServerMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        UIRoot::Build();
        engine.Step();
    }
    void TearDown() override { TestReset::All(); }

    // Dispatches one payload (command id first) as the network manager does.
    void Dispatch(std::vector<std::uint8_t> payload) {
        ByteArray message = ByteArray::Create(std::move(payload));
        // Reading the id moves the read position past its two bytes, so the decoder starts at the
        // body. The low byte comes first: 0x31 0x75 is 0x7531, or 30001.
        const std::int32_t id = message.ReadShort();
        auto decoder = CommandManager::Instance().Find(id);
        ASSERT_NE(decoder, nullptr) << id;
        decoder(message);
    }
    std::vector<std::string> Waiting() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    // Declared before the facade, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> notifications;
    TestFacade facade{notifications};
};

TEST_F(ServerErrorsTest, AlertClosesTheBusyIndicatorAndFloatsTheCodesText) {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::WITH_TXT_TIP);
    // The low seven bits come first: 0xE9 gives 105 and announces a further byte, 0x07 gives 7 *
    // 128 = 896, together 1001.
    Dispatch({0x31, 0x75, 0xE9, 0x07});  // 30001, varint 1001
    EXPECT_EQ(ActivityIndicator::activityIndicatorView(), nullptr);
    // Without a localised entry the key itself shows.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"ERR_CODE_1001"}));
    EXPECT_TRUE(notifications.empty());
    // A code outside the table shows the same way.
    Dispatch({0x31, 0x75, 0xAC, 0x02});  // 300
    EXPECT_EQ(Waiting().back(), "ERR_CODE_300");
}

TEST_F(ServerErrorsTest, AlertShowsTheLocalisedTextOfItsCode) {
    LocalizedTexts texts(std::map<std::string, std::string>{{"ERR_CODE_1001", "背包已满"}});
    Dispatch({0x31, 0x75, 0xE9, 0x07});
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"背包已满"}));
}

TEST_F(ServerErrorsTest, CodesWithTheirOwnNotificationRaiseItBeforeTheTip) {
    Dispatch({0x31, 0x75, 0xC3, 0x10});  // 2115
    Dispatch({0x31, 0x75, 0x94, 0x10});  // 2068
    // The first alert finds no tip waiting; its own tip is queued after its notification, so the
    // second alert finds one.
    EXPECT_EQ(notifications, (std::vector<std::string>{"FRIEND_CLOSE_WISH_UI (tips waiting: 0)",
                                                       "TOVAND_MASK_CANCEL (tips waiting: 1)"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"ERR_CODE_2115", "ERR_CODE_2068"}));
}

TEST_F(ServerErrorsTest, ServerTextFloatsUnchanged) {
    const std::string text = "<color=#ff0000>背包已满</color>";
    // The length is two bytes, low byte first. The text takes 35 bytes in UTF-8, so 0x23 0x00;
    // with the high byte fixed at zero it has to stay below 256 bytes.
    std::vector<std::uint8_t> payload = {0x36, 0x75, static_cast<std::uint8_t>(text.size()), 0x00};
    payload.insert(payload.end(), text.begin(), text.end());
    Dispatch(payload);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{text}));
}

TEST_F(ServerErrorsTest, TruncatedAlertFailsInItsDecoder) {
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>{0x31, 0x75, 0xE9});
    // The decoder is called directly, so the id is skipped by hand. 0xE9 announces a further byte
    // that is not there, and the decoder throws before a tip is queued.
    message.ReadShort();
    EXPECT_ANY_THROW(Message::ErrorCodeMessage::alertMsg(message));
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(ServerErrorsTest, ServerTimeMovesOnlyTheClockDifference) {
    const std::int64_t local = Message::ServerMessage::LocalNowMilliseconds();
    const std::int64_t server = local + 90'000;
    std::vector<std::uint8_t> payload = {0xE9, 0x03};
    for (int i = 0; i < 8; ++i) payload.push_back(static_cast<std::uint8_t>(server >> (8 * i)));
    Dispatch(payload);
    // The local clock moves on between the reading above and the decoding, hence a tolerance of
    // five seconds instead of equality.
    EXPECT_NEAR(static_cast<double>(Message::ServerMessage::serverClientDiff.load()), 90'000.0, 5'000.0);
    Dispatch({0xEB, 0x03, 0x01, 0x02});  // 1003: content ignored
    Dispatch({0xED, 0x03});              // 1005
}

TEST(ErrorCodeTableTest, HoldsEveryNamedCodeInOrder) {
    const auto rows = ErrorCode::Rows();
    EXPECT_EQ(rows.size(), 148u);
    // Strictly ascending, so a repeated value fails as well as a misplaced one.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].value, rows[i].value);
    EXPECT_EQ(ErrorCode::NameOf(1001), "ERR_BAGFULL");
    EXPECT_EQ(ErrorCode::NameOf(2327), "ERR_CHALLENGE_SAMETEAM");
    EXPECT_EQ(ErrorCode::NameOf(1010), "");
    EXPECT_EQ(ErrorCode::ERR_FRIEND_WISH_ERROR, 2115);
    EXPECT_EQ(ErrorCode::TextKey(-5), "ERR_CODE_-5");
}

}  // namespace
