// The divination's record and messages from literal bytes: an all-zero record before any 17400,
// state 0 closing and the others updating, the interpretation and the screen's opening on result
// 1 only, a short message changing nothing, the per-login reset, the requests as literal bytes
// and what the realm's desk sends.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/model/DataModelManager.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/SignVO.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "realm/net/Frames.h"
#include "realm/temperament/DivinationDesk.h"
#include "role/RoleDecoderFeed.h"
#include "world/RealmReports.h"

namespace divination_model_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The ids are low byte first: F8 43 is 0x43F8, or 17400, and the other two are 17402 and 17404.
const Bytes kData{0xF8, 0x43};
const Bytes kAnswer{0xFA, 0x43};
const Bytes kRoll{0xFC, 0x43};

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Sign 2, 3 left, valid until 1000 (E8 03 00 00), in the state given.
Bytes Record(std::uint8_t state) { return Cat({kData, {0x02, 0x03, 0xE8, 0x03, 0x00, 0x00, state}}); }

class DivinationModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        facade.RegisterProxy(std::make_unique<DivinationProxy>());
        Message::DivinationMessage::RegisterDecoders(table);
    }
    // The singletons outlive a test, so they are reset after each one as well as before it.
    void TearDown() override { TestReset::All(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : facade.Heard()) names.push_back(n.Name());
        return names;
    }
    void Feed(Bytes bytes) {
        // Without this, notifications of an earlier message would still show up in Names().
        facade.ClearHeard();
        ASSERT_TRUE(FeedMessage(table, std::move(bytes)));
    }
    static DivinationProxy& Model() { return *DivinationProxy::Current(); }

    // Members are initialised in the order they are declared, so this one runs the reset before
    // the engine, the facade and the table are built. Declared further down, it would reset state
    // that those members had already set up. The value itself is of no interest.
    const bool fresh = (TestReset::All(), true);
    // The clock stands before the engine that is built on it, and so also outlives it on
    // destruction.
    host::ManualClock clock;
    host::Engine engine{clock};
    NotificationCapture facade{{"UPDATA_SIGNDATA", "CLOSE_SIGN", "SIGN_ANSWER_SUC", "SHOW_DIVINATIONVIEW"}};
    CommandManager table;
};

TEST_F(DivinationModelTest, BeforeAnyRecordThereIsNoDivinationAndTheRecordIsAllZero) {
    EXPECT_FALSE(Model().haveDivination());
    EXPECT_EQ(Model().divinationVo(), DivinationVO{});
}

TEST_F(DivinationModelTest, StateZeroClosesAndTheOtherStatesUpdateTheRecordReplacedEachTime) {
    struct Case {
        std::uint8_t state;
        const char* heard;
        bool have;
    };
    // State 0 comes last, after three states that count as a divination, so haveDivination() has
    // to turn from true to false. The closing record is stored like the others: sign, count and
    // end time stay readable with state 0.
    for (const Case c : {Case{1, "UPDATA_SIGNDATA", true}, Case{2, "UPDATA_SIGNDATA", true},
                         Case{3, "UPDATA_SIGNDATA", true}, Case{0, "CLOSE_SIGN", false}}) {
        // The state is a uint8_t, which a stream would print as a character; the cast makes the
        // trace show a number.
        SCOPED_TRACE(int(c.state));
        Feed(Record(c.state));
        EXPECT_EQ(Names(), std::vector<std::string>{c.heard});
        EXPECT_EQ(Model().divinationVo(), (DivinationVO{2, 3, 1000, c.state}));
        EXPECT_EQ(Model().haveDivination(), c.have);
    }
}

TEST_F(DivinationModelTest, OnlyResultOneGrantsTheInterpretationOrOpensTheScreen) {
    struct Case {
        Bytes bytes;
        std::vector<std::string> heard;
    };
    // Results 0 and 2 are both tried for the interpretation, so a check for "not zero" in place of
    // "equal to 1" would fail. Feed asserts that each message was taken, so the silence comes from
    // the result and not from a missing decoder.
    const Case cases[] = {
        {Cat({kAnswer, {0x01}}), {"SIGN_ANSWER_SUC"}},
        {Cat({kAnswer, {0x00}}), {}},
        {Cat({kAnswer, {0x02}}), {}},
        {Cat({kRoll, {0x01}}), {"SHOW_DIVINATIONVIEW"}},
        {Cat({kRoll, {0x00}}), {}},
    };
    for (const Case& c : cases) {
        Feed(c.bytes);
        EXPECT_EQ(Names(), c.heard) << realm::Hex(c.bytes);
    }
}

TEST_F(DivinationModelTest, AShortMessageChangesNothing) {
    // A whole record goes in first, so that a short one which cleared the record before reading to
    // its end would show as a difference.
    Feed(Record(1));
    // The first message lacks just the state byte at the very end, the second stops after the
    // sign, and the last two consist of an id with no result.
    for (const Bytes& bytes : {Cat({kData, {0x02, 0x03, 0xE8, 0x03, 0x00, 0x00}}), Cat({kData, {0x02}}),
                               Cat({kAnswer, {}}), Cat({kRoll, {}})}) {
        facade.ClearHeard();
        EXPECT_ANY_THROW(FeedMessage(table, bytes)) << realm::Hex(bytes);
        EXPECT_TRUE(facade.Heard().empty());
        EXPECT_EQ(Model().divinationVo(), (DivinationVO{2, 3, 1000, 1}));
    }
}

TEST_F(DivinationModelTest, TheResetForgetsTheRecordUntilTheNext) {
    Feed(Record(2));
    // The reset goes through the manager and not to the proxy directly, which also shows that the
    // proxy takes part in it.
    DataModelManager::ResetDataModel();
    EXPECT_FALSE(Model().haveDivination());
    EXPECT_EQ(Model().divinationVo(), DivinationVO{});
    // The model has to stay usable after the reset: the proxy and its decoders remain registered
    // and take the next record.
    Feed(Record(1));
    EXPECT_TRUE(Model().haveDivination());
}

TEST_F(DivinationModelTest, TheRequestsGoOutAsLiteralBytesAndTheRechargeSendsNothing) {
    RealmReports loopback;
    loopback.Connect(engine);
    DivinationProxy& model = Model();
    model.SendRollBarrell();
    model.SendGetSignAnswer();
    // The buy sends a bare 17403 with none of the SignVO's fields. The recharge after it leaves no
    // frame, so six calls give five frames.
    model.SendDivinationBuy(SignVO{1, 0, 103020, 500, 100002, 0});
    model.SendDivinationRecharge(SignVO{2, 0, 0, 0, 0, 60});
    model.SendSelectDivination();
    model.SendOpenBox(5);
    // The length in front is high byte first and counts the id: 2 for a bare request, 3 for 17402
    // with its one byte, 6 for 17209 with an int32. The filter lets through 17209 and the whole
    // range 17400 to 17404, so a stray divination request would show up too.
    std::vector<realm::Bytes> sent;
    for (const realm::Bytes& payload :
         loopback.UntilMarker([](std::int32_t id) { return id == 17209 || (id >= 17400 && id <= 17404); }))
        sent.push_back(realm::Frame(payload));
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{
                        {0x00, 0x00, 0x00, 0x02, 0xF9, 0x43},
                        {0x00, 0x00, 0x00, 0x03, 0xFA, 0x43, 0x01},
                        {0x00, 0x00, 0x00, 0x02, 0xFB, 0x43},
                        {0x00, 0x00, 0x00, 0x02, 0xF8, 0x43},
                        {0x00, 0x00, 0x00, 0x06, 0x39, 0x43, 0x05, 0x00, 0x00, 0x00},
                    }));
    loopback.Disconnect();
}

TEST_F(DivinationModelTest, TheDeskSendsTheRecordAndTheAnswerTheDecoderReads) {
    // The desk's bytes are compared with literals first and decoded afterwards, so a mistake
    // shared by writer and reader cannot cancel itself out.
    EXPECT_EQ(realm::DivinationDesk::Data({2, 3, 1000, 2}),
              (Bytes{0xF8, 0x43, 0x02, 0x03, 0xE8, 0x03, 0x00, 0x00, 0x02}));
    EXPECT_EQ(realm::DivinationDesk::Result(17402, 1), (Bytes{0xFA, 0x43, 0x01}));
    // 70000 is 0x11170 and needs more than two bytes, unlike the 1000 used elsewhere, so a cut to
    // 16 bits on either side would be noticed.
    Feed(realm::DivinationDesk::Data({1, 0, 70000, 1}));
    EXPECT_EQ(Model().divinationVo(), (DivinationVO{1, 0, 70000, 1}));
}

}  // namespace
}  // namespace divination_model_test
