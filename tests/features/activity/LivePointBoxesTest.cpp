// The live-point boxes: thresholds, the taken text, a refused or full-bag take, and which box each
// take answer belongs to.

#include <gtest/gtest.h>

#include <vector>

#include "core/seam/SeamOverride.h"
#include "features/activity/QOVActivityMessage.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;
using M = Message::QOVActivityMessage;

// Drives the live-point box model directly: points and the taken text go in, updateBoxState works
// out a BoxState for each of the five boxes, and the tests read the list back. Take answers are
// fed as raw bytes to the 17307 decoder, with no server involved. An answer carries a result but
// no box id, so the model has to remember the order in which takes were sent.
class LivePointBoxes : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        PopTips::ResetForTests();
        Make();
    }
    std::vector<BoxState> States() const {
        std::vector<BoxState> states;
        // A null list gives an empty vector.
        if (const auto* list = boxes->getListActiveBox())
            for (const ActiveDegreeBoxVO& box : *list) states.push_back(box.boxState);
        return states;
    }
    // 17307 with a result.
    static void Answer(std::uint8_t result) {
        ByteArray msg(std::vector<std::uint8_t>{result});
        M::BoxGetResult(msg);
    }
};

constexpr BoxState R = BoxState::receive;
constexpr BoxState T = BoxState::received;
constexpr BoxState C = BoxState::cannotReceived;

TEST_F(LivePointBoxes, ThresholdsAndTheTakenText) {
    struct Case {
        std::int32_t today;
        const char* taken;
        std::vector<BoxState> states;
    };
    const Case cases[] = {
        {-1, "", {C, C, C, C, C}},
        {40, "", {R, R, C, C, C}},
        {39, "", {R, C, C, C, C}},
        // Taken stays taken whatever the points.
        {0, "1,3", {T, C, T, C, C}},
        // The text is searched: no separator is needed.
        {0, "25", {C, T, C, C, T}},
        {100, ",4", {R, R, R, T, R}},
    };
    for (const Case& c : cases) {
        boxes->LivePointToday = c.today;
        boxes->LiveBoxGetStr = c.taken;
        // The states are derived here from both fields, so they must be set first: 39 points open
        // box 1, and 40 open box 2 as well.
        boxes->updateBoxState();
        EXPECT_EQ(States(), c.states) << c.today << " " << c.taken;
        EXPECT_EQ(boxes->haveBoxToReceive(), c.states[0] == R || c.states[1] == R)
            << c.today << " " << c.taken;
    }
    ASSERT_NE(boxes->getActiveDegreeBoxVO(4), nullptr);
    // The last case left ",4" as the taken text, so box 4 is taken; ids run from 1 to 5, so 6
    // finds nothing.
    EXPECT_EQ(boxes->getActiveDegreeBoxVO(4)->boxState, T);
    EXPECT_EQ(boxes->getActiveDegreeBoxVO(6), nullptr);
}

TEST_F(LivePointBoxes, AResetEmptiesTheListButKeepsTheTakenText) {
    boxes->LivePointToday = 100;
    boxes->LiveBoxGetStr = "1";
    boxes->updateBoxState();
    EXPECT_TRUE(boxes->haveBoxToReceive());
    boxes->Reset();
    ASSERT_NE(boxes->getListActiveBox(), nullptr);
    EXPECT_TRUE(boxes->getListActiveBox()->empty());
    EXPECT_FALSE(boxes->haveBoxToReceive());
    // The points go back to -1, the value under which no box is due, rather than to 0.
    EXPECT_EQ(boxes->LivePointToday, -1);
    EXPECT_EQ(boxes->LiveBoxGetStr, "1");
}

TEST_F(LivePointBoxes, EachAnswerGoesToTheOldestSentTake) {
    boxes->LivePointToday = 100;
    boxes->updateBoxState();
    // A take refused by a full bag sends nothing, so no answer will come for it.
    {
        SeamOverride full(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
        // Were this take remembered, the first answer below would mark box 5 instead of box 1.
        boxes->LivePointGetRequest(5);
    }
    SeamOverride roomy(Util_ZADSeams::Instance().canPutinBackpack, [] { return true; });
    boxes->LivePointGetRequest(1);
    boxes->LivePointGetRequest(2);
    // lastBoxRequest already names box 2 here, yet the first answer must still go to box 1.
    EXPECT_EQ(boxes->lastBoxRequest, 2);
    Answer(0);
    Answer(0);
    // Taken ids are appended with a comma in front, hence the leading one.
    EXPECT_EQ(boxes->LiveBoxGetStr, ",1,2");
    EXPECT_EQ(States(), (std::vector<BoxState>{T, T, R, R, R}));
    EXPECT_EQ(Count(N::LIVE_POINT_BOX_UPDATE), 2u);
    EXPECT_EQ(Bodies<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{283, 283}));

    // A refusal names no box and changes none.
    boxes->LivePointGetRequest(3);
    Answer(1);
    EXPECT_EQ(boxes->LiveBoxGetStr, ",1,2");
    EXPECT_EQ(activity_test::ActivityTest::Tips(), std::vector<std::string>{"领取失败"});
}

}  // namespace
