// The welfare messages: each decoder's literal bytes reach the tab proxy or the model, a message cut
// short changes nothing, and the requests leave as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/welfare/window/model/WelfareIdList.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"
#include "tests/features/welfare/WelfareModelFixture.h"
#include "world/scene/SceneController.h"

namespace {

using welfare_test::N;
using welfare_test::WelfareModelTest;

// Stand-ins for the tab proxies and the window, each noting the calls it receives.
struct Calls {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Registered under the interface's own NAME, which is how the model finds it in place of the real
// tab. The log is held by reference and must outlive the proxy.
class SignInTab : public host::Proxy, public WelfareSignInTab {
public:
    explicit SignInTab(Calls& calls) : host::Proxy(WelfareSignInTab::NAME), calls_(calls) {}
    void initData() override {
        // Notes the flag as it stands at the moment of the call, which shows that the model sets
        // it before calling initData.
        calls_.Add(std::string("signIn.initData redPoint=") + (redPoint ? "1" : "0"));
    }
    void setData(const std::string& state, std::int32_t day) override {
        calls_.Add("signIn.setData " + state + " " + std::to_string(day));
    }
    void setContent(const std::vector<std::string>& texts) override {
        std::string line = "signIn.setContent";
        // Brackets around each text keep empty ones visible and show where one text ends.
        for (const std::string& text : texts) line += " [" + text + "]";
        calls_.Add(line);
    }
    void Refresh() override { calls_.Add("signIn.Refresh"); }

private:
    Calls& calls_;
};

class LevelGiftTab : public host::Proxy, public WelfareLevelGiftTab {
public:
    explicit LevelGiftTab(Calls& calls) : host::Proxy(WelfareLevelGiftTab::NAME), calls_(calls) {}
    void initData() override { calls_.Add(std::string("gift.initData redPoint=") + (redPoint ? "1" : "0")); }
    void setData(const std::string& idState) override { calls_.Add("gift.setData " + idState); }

private:
    Calls& calls_;
};

// Notes both directions: the model asking for the state and a decoder delivering it.
class SevenDayTab : public host::Proxy, public WelfareSevenDayTab {
public:
    explicit SevenDayTab(Calls& calls) : host::Proxy(WelfareSevenDayTab::NAME), calls_(calls) {}
    void RequestAward(std::int32_t kind, std::int32_t value) override {
        calls_.Add("sevenDay.RequestAward " + std::to_string(kind) + " " + std::to_string(value));
    }
    void ResponseAward(std::int32_t kind, const std::string& reward, std::int32_t time) override {
        calls_.Add("sevenDay.ResponseAward " + std::to_string(kind) + " " + reward + " " +
                   std::to_string(time));
    }

private:
    Calls& calls_;
};

class AwardFindTab : public host::Proxy, public WelfareAwardFindTab {
public:
    explicit AwardFindTab(Calls& calls) : host::Proxy(WelfareAwardFindTab::NAME), calls_(calls) {}
    void AwardInfo() override {
        calls_.Add(std::string("findBack.AwardInfo radPoint=") + (radPoint ? "1" : "0"));
    }
    void SetList(const std::vector<Message::AwardFindEntry>& entries) override {
        std::string line = "findBack.SetList";
        // Writes out every entry with its field names, so a swapped field shows up in the
        // comparison.
        for (const auto& e : entries) line += " " + wire::Describe(e);
        calls_.Add(line);
    }
    void RefreshData() override { calls_.Add("findBack.RefreshData"); }
    void AwardGet(std::int32_t id, std::int32_t freeState, std::int32_t itemState) override {
        calls_.Add("findBack.AwardGet " + std::to_string(id) + " " + std::to_string(freeState) + " " +
                   std::to_string(itemState));
    }
    // Answers no for every id and is not logged, so a query from the model leaves no trace in the
    // expected calls.
    bool IsHaveItemAward(std::int32_t) const override { return false; }

private:
    Calls& calls_;
};

// A mediator and not a proxy, so it goes in through RegisterMediator; it shows which tab the model
// opens.
class Window : public host::Mediator, public WelfareWindowLayout {
public:
    explicit Window(Calls& calls) : host::Mediator(WelfareWindowLayout::NAME), calls_(calls) {}
    void initView(std::int32_t tab) override { calls_.Add("window.initView " + std::to_string(tab)); }

private:
    Calls& calls_;
};

class WelfareMessageTest : public WelfareModelTest {
protected:
    // Left to each test and not done in SetUp, so that one test can run without any tab.
    void RegisterTabs() {
        capture->RegisterProxy(std::make_unique<SignInTab>(calls));
        capture->RegisterProxy(std::make_unique<LevelGiftTab>(calls));
        capture->RegisterProxy(std::make_unique<SevenDayTab>(calls));
        capture->RegisterProxy(std::make_unique<AwardFindTab>(calls));
        capture->RegisterMediator(std::make_unique<Window>(calls));
    }
    // Empties the log as it reads it, so a later check sees only the calls made since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls.lines, {}); }
    Calls calls;
};

TEST_F(WelfareMessageTest, EachTabMessageReachesItsTabProxy) {
    RegisterTabs();
    // 17205 kind 2: days "1,2", 3600 s; kind 1: "1,3" on Thursday; kind 9: nothing more.
    Feed({0x35, 0x43, 0x02, 0, 0, 0, 0x03, 0x00, '1', ',', '2', 0x10, 0x0E, 0, 0});
    // The same id as the message before, but kind 1 sends it to the sign-in tab. Kind 9 after it
    // leads to no call.
    Feed({0x35, 0x43, 0x01, 0, 0, 0, 0x03, 0x00, '1', ',', '3', 0x04, 0, 0, 0});
    Feed({0x35, 0x43, 0x09, 0, 0, 0});
    // 17204 "10,20"; 17207 seven texts; 17208.
    Feed({0x34, 0x43, 0x05, 0x00, '1', '0', ',', '2', '0'});
    // Each text has its own 16-bit length, and 00 00 is an empty one. The separators # and |
    // inside a text come through as plain characters, and "false" stays a text.
    Feed({0x37, 0x43, 0x01, 0x00, 'd', 0x01, 0x00, 'y', 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 'a',
          '#',  'b',  0x04, 0x00, '9', '|',  '1',  '0', 0x05, 0x00, 'f',  'a',  'l',  's',  'e'});
    Feed({0x38, 0x43});
    // 25000 one entry; 25001 entry 9 taken with a token.
    Feed({0xA8, 0x61, 0x01, 0x09, 0x02, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01});
    // Entry 9 with free state 0 and item state 1. The list message before it causes two calls,
    // SetList and then RefreshData, while this one causes only AwardGet.
    Feed({0xA9, 0x61, 0x09, 0x00, 0x01});
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                               "sevenDay.ResponseAward 2 1,2 3600",
                               "signIn.setData 1,3 4",
                               "gift.setData 10,20",
                               "signIn.setContent [d] [y] [] [] [a#b] [9|10] [false]",
                               "signIn.Refresh",
                               "findBack.SetList id=9 temid=2 time=16 freeState=0 itemState=1",
                               "findBack.RefreshData",
                               "findBack.AwardGet 9 0 1",
                           }));
}

TEST_F(WelfareMessageTest, WithoutTheTabProxiesTheirMessagesAreDropped) {
    Feed({0x35, 0x43, 0x01, 0, 0, 0, 0x00, 0x00, 0x04, 0, 0, 0});
    Feed({0x34, 0x43, 0x00, 0x00});
    Feed({0xA9, 0x61, 0x09, 0x00, 0x01});
    welfare->Request();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(WelfareMessageTest, TheRefreshAsksEveryTabInOrderAsABackgroundRefresh) {
    RegisterTabs();
    // A static flag shared by the whole test program, so it is put back straight after the call to
    // keep later tests unaffected.
    SceneController::loadingFinished = true;
    welfare->Request();
    SceneController::loadingFinished = false;
    // The red point flags are 1, which marks the refresh as one made in the background. The
    // seven-day tab has no such flag and is asked with kind 2 and value 0.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"signIn.initData redPoint=1", "gift.initData redPoint=1",
                                        "sevenDay.RequestAward 2 0", "findBack.AwardInfo radPoint=1"}));
}

TEST_F(WelfareMessageTest, TheQuestionnaireOfferAndItsAcknowledgement) {
    RegisterTabs();
    Feed({0x90, 0x65, 0x05});
    EXPECT_EQ(welfare->IsHaveWelfare, 1);
    EXPECT_EQ(welfare->GroupId, 5);
    Heard();
    // The acknowledgement has no payload. It withdraws the offer, clears the red point under key 4
    // and sends the window back to tab 0.
    Feed({0x91, 0x65});
    EXPECT_EQ(welfare->IsHaveWelfare, 0);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"window.initView 0"});
    EXPECT_EQ(welfare->DicTabRedPoint.at(4), 0);
}

TEST_F(WelfareMessageTest, AMessageCutShortOrOfAnUnknownKindChangesNothing) {
    RegisterTabs();
    struct Case {
        const char* what;
        // The full message with its id, cut just before a part its decoder still needs. In the
        // 17207 case twelve zero bytes make six empty texts where seven are expected.
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"17205 without its time", {0x35, 0x43, 0x01, 0, 0, 0, 0x00, 0x00}},
        {"17207 with six texts", {0x37, 0x43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"25000 one entry short", {0xA8, 0x61, 0x02, 0x09, 0x02, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01}},
        {"29002 without its list", {0x4A, 0x71, 0x01, 0x64, 0, 0, 0, 0, 0, 0, 0}},
        {"15200 bought without its taken list", {0x60, 0x3B, 0x01, 0x01}},
        {"15200 bowl without today's flag", {0x60, 0x3B, 0x02, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ByteArray msg = ByteArray::Create(c.bytes);
        // Reading the id moves the buffer on to the payload, where the decoder expects to start.
        // Calling the decoder directly lets the exact exception type be checked.
        const auto decoder = table.Find(msg.ReadShort());
        ASSERT_NE(decoder, nullptr) << c.what;
        EXPECT_THROW(decoder(msg), WireFormatError) << c.what;
    }
    // Unknown kinds and bought values are read no further and change nothing.
    Feed({0x60, 0x3B, 0x03, 0x01});
    // A bought value of 2 is neither 0 nor 1, so the fund stays as it was.
    Feed({0x60, 0x3B, 0x01, 0x02});
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(Heard().empty());
    // Both lists are still unset after the cut messages too, so no decoder applied the part it had
    // managed to read.
    EXPECT_FALSE(welfare->listFunds);
    EXPECT_FALSE(welfare->listLoginRewards);
    EXPECT_EQ(welfare->IsShowOnLineAward, 0);
}

// A bad piece drops only itself, and the pieces around it keep their order.
TEST(WelfareIdListTest, PiecesThatAreNoIntegerAreSkipped) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    } cases[] = {{"", {}},          {"1,3", {1, 3}},     {"1,,3,", {1, 3}},
                 {"7,x,2", {7, 2}}, {"1.5,-4, 2", {-4, 2}}, {"99999999999,5", {5}}};
    // In "1.5,-4, 2" the fraction is dropped, the negative number is kept and the space before 2
    // is accepted. 99999999999 does not fit in 32 bits and is skipped, not cut down.
    for (const Case& c : cases) EXPECT_EQ(ParseWelfareIds(c.text, "test"), c.ids) << c.text;
}

// The requests of the welfare tabs, framed as the server receives them.
TEST(WelfareRequestBytesTest, EachRequestRecordWritesTheAgreedBytes) {
    using Message::AwardFindGetRequest;
    using Message::CheckinRewardRequest;
    using Message::WelfareValueRequest;
    // The frame starts with a 32-bit length, high byte first, unlike the fields after it. It
    // counts the id and the payload but not itself: 2 + 4 + 4 = 0x0A.
    EXPECT_EQ(realm::Frame(wire::Encoded(ProtocolIn::CMD_CHECKIN_REWARD, CheckinRewardRequest{1, 4})),
              (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x01, 0, 0, 0, 0x04, 0, 0, 0}));
    EXPECT_EQ(realm::Frame(wire::Encoded(ProtocolIn::CMD_CHECKIN_REWARD, CheckinRewardRequest{2, 3})),
              (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x02, 0, 0, 0, 0x03, 0, 0, 0}));
    EXPECT_EQ(realm::Frame(wire::Encoded(ProtocolIn::CMD_LEVELGIFT_REWARD, WelfareValueRequest{20})),
              (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x34, 0x43, 0x14, 0, 0, 0}));
    // The request writes its id as 32 bits, whereas the server's message under the same id uses a
    // single byte for 9.
    EXPECT_EQ(realm::Frame(wire::Encoded(ProtocolIn::CMD_AWARDRETRIEVE_GET, AwardFindGetRequest{9, 2})),
              (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA9, 0x61, 0x09, 0, 0, 0, 0x02, 0, 0, 0}));
}

TEST_F(WelfareMessageTest, TheModelsRequestsReachTheServerAsItsBytes) {
    // The connection must stand before the first request, since the test reads what the server
    // received.
    Connect();
    welfare->RequestOnLineAward(0);
    welfare->RequestData();
    // Sends nothing itself; it puts the model in the state bought and not yet taken today, from
    // which the take of day 101 goes out.
    welfare->responseLoginRewardInfo(true, false, std::vector<std::int32_t>{});
    welfare->requestTakeLoginReward(101);
    welfare->GroupId = 5;
    // The answers leave as group, count, then key, 32-bit length and text for each. The entries
    // take 9, 11 and 8 bytes, so the frame length is 2 + 4 + 4 + 28 = 38, or 0x26.
    welfare->RequestData({{1, "A"}, {2, "A|C"}, {3, ""}});
    // The type is spelled out to name the overload that takes answers. An empty map is still sent,
    // as the group and a count of 0.
    welfare->RequestData(std::map<std::int32_t, std::string>{});
    // The fund and the bowl share one command; the value after the id is 1 for the fund and 2 for
    // the bowl.
    welfare->requestFundInfo();
    welfare->requestLoginRewardInfo();
    // Seven calls above send a request, and the list must match in the order they were made.
    const auto sent = Requests(
        {ProtocolIn::CMD_GET_ONLINE_AWARD, ProtocolIn::CMD_ONLINE_AWARD_INFO, ProtocolIn::CMD_FOUND_AWARD_GET,
         ProtocolIn::CMD_QUESTIONNAIRE_COMMIT, ProtocolIn::CMD_FOUND_INFO},
        7);
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{
                        {0x00, 0x00, 0x00, 0x06, 0x49, 0x71, 0x00, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x02, 0x4A, 0x71},
                        {0x00, 0x00, 0x00, 0x06, 0x61, 0x3B, 0x65, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x26, 0x91, 0x65, 0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                         0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x41, 0x02, 0x00, 0x00, 0x00, 0x03,
                         0x00, 0x00, 0x00, 0x41, 0x7C, 0x43, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x0A, 0x91, 0x65, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x06, 0x60, 0x3B, 0x01, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x06, 0x60, 0x3B, 0x02, 0x00, 0x00, 0x00},
                    }));
}

}  // namespace
