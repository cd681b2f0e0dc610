// The growth tasks' five messages from literal bytes into the model: chapters stored and replaced,
// finishes and task states patched in every chapter that holds the task, claims answered, the
// score boxes and a count-down that never goes below 0; a short message changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/net/CommandManager.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "realm/net/Frames.h"
#include "role/RoleDecoderFeed.h"
#include "world/RealmReports.h"

namespace cheng_zhang_model_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Le32(std::int32_t value) {
    // The cast to unsigned comes before the shifts, so a negative value is cut up by its bit
    // pattern: -1 gives FF FF FF FF, and 48230 (0xBC66) gives 66 BC 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Message ids travel low byte first: DC 50 is 0x50DC, or 20700, so the five constants stand for
// 20700 to 20704 in this order.
const Bytes kChapterInfo{0xDC, 0x50};
const Bytes kReward{0xDD, 0x50};
const Bytes kFinish{0xDE, 0x50};
const Bytes kTaskState{0xDF, 0x50};
const Bytes kBoxInfo{0xE0, 0x50};

// Chapter 48230 open with tasks 7 (unfinished, 1 done) and 8 (finished, unclaimed), and an empty
// row between them.
Bytes OpenChapter(std::int32_t chapter = 48230) {
    // After the chapter id come the open flag, two more values and the row count 3, then four
    // int32s a row: task id, finish state, reward state and number done. The rows are (7, 0, 0,
    // 1), (0, 1, 1, 4) and (8, 1, 0, 1). The middle one has task id 0 but non-zero values behind
    // it, so a reader that stopped at the id without consuming the rest of the row would misread
    // task 8.
    return Cat({kChapterInfo, Le32(chapter), Le32(1), Le32(9), Le32(9), Le32(3), Le32(7), Le32(0), Le32(0),
                Le32(1), Le32(0), Le32(1), Le32(1), Le32(4), Le32(8), Le32(1), Le32(0), Le32(1)});
}

class ChengZhangModelTest : public growth_test::GrowthTest {
protected:
    // The base class sets itself up first. The proxy has to be registered before a test calls
    // Model(), which dereferences Current() without a check.
    void SetUp() override {
        GrowthTest::SetUp();
        facade.RegisterProxy(std::make_unique<ChengZhangProxy>());
        Message::ChengZhangMessage::RegisterDecoders(table);
    }
    // The record of heard notifications is emptied first, so Names() and Bodies() afterwards tell
    // about this one message. A failed ASSERT in here leaves only Feed itself; the calling test
    // goes on.
    void Feed(Bytes bytes) {
        facade.ClearHeard();
        ASSERT_TRUE(FeedMessage(table, std::move(bytes)));
    }
    ChengZhangProxy& Model() { return *ChengZhangProxy::Current(); }
    // Lists the task ids in stored order, which lets a test check rows kept, rows dropped and
    // their sequence in one comparison. The chapter must be stored already, as at() does not add a
    // missing one.
    std::vector<std::int32_t> TaskIds(std::int32_t chapter) {
        std::vector<std::int32_t> ids;
        for (const ChengZhangRengWuVo& task : Model().AllData.at(chapter).ChengZhangVoList)
            ids.push_back(task.taskId);
        return ids;
    }
    // Collects the bodies of the notifications with this name, in the order heard. One whose body
    // is not a T is left out, so comparing with a full expected list also catches a body of the
    // wrong type.
    template <class T>
    std::vector<T> Bodies(const std::string& name) {
        std::vector<T> bodies;
        for (const host::Notification& n : facade.Heard())
            if (n.Name() == name)
                if (const T* body = n.BodyAs<T>()) bodies.push_back(*body);
        return bodies;
    }

    CommandManager table;
};

TEST_F(ChengZhangModelTest, ChaptersAreStoredOnceAndReplacedWhole) {
    Feed(OpenChapter());
    ASSERT_EQ(Model().openZhangJieList, std::vector<std::int32_t>{48230});
    // This reference is read only before the next Feed; the checks after a replacement look the
    // chapter up again.
    const ChengZhangZhangJieVO& chapter = Model().AllData.at(48230);
    EXPECT_EQ(chapter.open, 1);
    EXPECT_EQ(chapter.rewardState, 1);
    EXPECT_EQ(TaskIds(48230), (std::vector<std::int32_t>{7, 8})) << "the empty row is read past, not kept";
    EXPECT_EQ(chapter.ChengZhangVoList[1].finishState, 1);
    EXPECT_EQ(chapter.ChengZhangVoList[1].rewardStat, 0);

    // A closed chapter ends at its flag and is present without rows.
    Feed(Cat({kChapterInfo, Le32(48231), Le32(0)}));
    // The list names chapters in order of arrival, and a closed one is entered as well.
    EXPECT_EQ(Model().openZhangJieList, (std::vector<std::int32_t>{48230, 48231}));
    EXPECT_TRUE(Model().AllData.at(48231).ChengZhangVoList.empty());
    EXPECT_EQ(Model().AllData.at(48231).rewardState, 0);

    // The same chapter again replaces its record in place.
    Feed(Cat(
        {kChapterInfo, Le32(48230), Le32(1), Le32(0), Le32(0), Le32(1), Le32(9), Le32(0), Le32(0), Le32(0)}));
    // 48230 keeps its first place and is not listed twice, while its rows 7 and 8 give way to the
    // single row 9. Merging the rows instead would leave three.
    EXPECT_EQ(Model().openZhangJieList, (std::vector<std::int32_t>{48230, 48231}));
    EXPECT_EQ(TaskIds(48230), std::vector<std::int32_t>{9});
}

TEST_F(ChengZhangModelTest, FinishesAndStatesPatchEveryChapterHoldingTheTask) {
    Feed(OpenChapter(48230));
    Feed(OpenChapter(48231));
    // The notifications of the last Feed are still recorded here, so finding exactly one red point
    // also shows that storing a chapter announces none by itself.
    Model().isHaveRedPoint();
    EXPECT_EQ(Bodies<std::int32_t>("GROWTASK_RED_POINT"), std::vector<std::int32_t>{1}) << "task 8 waits";

    Feed(Cat({kFinish, Le32(7)}));
    // The same three notifications go out once for each chapter patched, in this order, so two
    // chapters holding task 7 make six.
    EXPECT_EQ(Names(), (std::vector<std::string>{"GROWTASK_RED_POINT", "TABALLDOWN", "GROWTHTASK_FINISH",
                                                 "GROWTASK_RED_POINT", "TABALLDOWN", "GROWTHTASK_FINISH"}));
    EXPECT_EQ(Bodies<std::int32_t>("GROWTHTASK_FINISH"), (std::vector<std::int32_t>{7, 7}));
    for (std::int32_t chapter : {48230, 48231})
        EXPECT_EQ(Model().AllData.at(chapter).ChengZhangVoList[0].finishState, 1);

    // 20703: the state of task 8 in both chapters, claimed.
    Feed(Cat({kTaskState, Le32(48230), Le32(8), Le32(1), Le32(1), Le32(3)}));
    // The message names chapter 48230, yet 48231 is patched too: the task id decides which rows
    // change, and the chapter id does not narrow them down. That is why later messages in this
    // test can carry chapter 0.
    EXPECT_EQ(Names(), (std::vector<std::string>{"TABALLDOWN", "TABALLDOWN"}));
    for (std::int32_t chapter : {48230, 48231}) {
        const ChengZhangRengWuVo& task = Model().AllData.at(chapter).ChengZhangVoList[1];
        EXPECT_EQ(task.rewardStat, 1);
        EXPECT_EQ(task.finishNum, 3);
    }

    // A task no chapter holds changes nothing.
    Feed(Cat({kFinish, Le32(55)}));
    Feed(Cat({kTaskState, Le32(0), Le32(55), Le32(1), Le32(1), Le32(1)}));
    EXPECT_TRUE(facade.Heard().empty());

    // Only claimed or unfinished tasks: no red point.
    Feed(Cat({kTaskState, Le32(0), Le32(7), Le32(1), Le32(1), Le32(1)}));
    // The patch above has sent its own notifications; clearing them leaves just the answer to the
    // direct call. With tasks 7 and 8 both claimed, that answer is a notification with body 0, not
    // silence, so a listener can take the red point away.
    facade.ClearHeard();
    Model().isHaveRedPoint();
    EXPECT_EQ(Bodies<std::int32_t>("GROWTASK_RED_POINT"), std::vector<std::int32_t>{0});
}

TEST_F(ChengZhangModelTest, ClaimAnswersTellTheTaskOrTheBox) {
    // The three values are chapter, type and id. Type 1 is a task's reward, and the notification
    // carries the task id 8.
    Feed(Cat({kReward, Le32(48230), Le32(1), Le32(8)}));
    EXPECT_EQ(Names(), std::vector<std::string>{"STRONGAWARDLINGQU"});
    EXPECT_EQ(Bodies<std::int32_t>("STRONGAWARDLINGQU"), std::vector<std::int32_t>{8});
    EXPECT_FALSE(Model().getTaskIdList()) << "no box list before the first 20704";

    // Type -1 is a score box. The notification carries the chapter value 0 instead of the id, and
    // box 102 goes into the list of claimed boxes, which comes into being here if no 20704 has
    // made it yet.
    Feed(Cat({kReward, Le32(0), Le32(-1), Le32(102)}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"STRONZHANGJIEGAWARDLINGQU", "UPDATEGROWTASK"}));
    EXPECT_EQ(Bodies<std::int32_t>("STRONZHANGJIEGAWARDLINGQU"), std::vector<std::int32_t>{0});
    ASSERT_TRUE(Model().getTaskIdList());
    EXPECT_EQ(*Model().getTaskIdList(), std::vector<std::int32_t>{102});
}

TEST_F(ChengZhangModelTest, TheCountDownRunsOnTheGameTimeAndStopsAtZero) {
    // The game time is moved off 0 before the message, so the count-down has to run from the
    // moment of arrival. With 60 s left at 5, the time 15.5 leaves 49.5, floored to 49; counting
    // from 0 would give 44.
    Advance(5);
    // Score 20, box 101 claimed, 60 s left.
    Feed(Cat({kBoxInfo, {0x14, 0x01, 0x65, 0x3C}}));
    EXPECT_EQ(Names(), std::vector<std::string>{"UPDATEGROWTASK"});
    EXPECT_EQ(Model().getScore(), 20);
    EXPECT_EQ(*Model().getTaskIdList(), std::vector<std::int32_t>{101});
    EXPECT_EQ(Model().getLeftTime(), 60);
    Advance(10.5);
    EXPECT_EQ(Model().getLeftTime(), 49) << "floored";
    // Together with the 10.5 s before, 100 s have passed, and 60 - 100 = -40 is held at 0.
    Advance(89.5);
    EXPECT_EQ(Model().getLeftTime(), 0) << "100 s after 60 s were left";

    // The per-login reset keeps the score, boxes and time; the chapters go.
    Feed(OpenChapter());
    Model().Reset();
    EXPECT_TRUE(Model().AllData.empty());
    EXPECT_TRUE(Model().openZhangJieList.empty());
    EXPECT_EQ(Model().getScore(), 20);
}

TEST_F(ChengZhangModelTest, AShortMessageChangesNothing) {
    // Each message breaks off inside its fields. The first announces two tasks and brings one, the
    // box message announces two boxes and brings one, and the finish has two of its four id bytes.
    // Messages with a count matter most, since a decoder that stored rows while reading would
    // leave half a chapter behind.
    const std::vector<Bytes> cut = {
        Cat({kChapterInfo, Le32(48230), Le32(1), Le32(0), Le32(0), Le32(2), Le32(7), Le32(0), Le32(0),
             Le32(1)}),
        Cat({kChapterInfo, Le32(48230)}),
        Cat({kReward, Le32(0), Le32(-1)}),
        Cat({kFinish, {0x07, 0x00}}),
        Cat({kTaskState, Le32(0), Le32(7), Le32(1)}),
        Cat({kBoxInfo, {0x14, 0x02, 0x65}}),
    };
    for (const Bytes& bytes : cut) {
        facade.ClearHeard();
        // FeedMessage is called directly because Feed asserts that the message was taken, while
        // here the decoder has to throw. The model starts empty and is not reset between the
        // messages, so anything one of them left behind would fail the checks below.
        EXPECT_ANY_THROW(FeedMessage(table, bytes));
        EXPECT_TRUE(facade.Heard().empty());
        EXPECT_TRUE(Model().AllData.empty());
        EXPECT_FALSE(Model().getTaskIdList());
    }
}

TEST_F(ChengZhangModelTest, ClaimsGoOutAsThreeInt32s) {
    RealmReports loopback;
    loopback.Connect(engine);
    // The arguments go out in the order given: chapter, type, id.
    Model().ResponsLingQuData(0, -1, 7);
    Model().ResponsLingQuData(48230, 1, 8);
    // Each expected frame opens with its length, high byte first: 0x0E is 14, two id bytes and
    // three int32s of four. The id and the values behind it are low byte first, so DD 50 is 20701
    // and 66 BC 00 00 is 48230.
    std::vector<realm::Bytes> sent;
    for (const realm::Bytes& payload : loopback.UntilMarker([](std::int32_t id) { return id == 20701; }))
        sent.push_back(realm::Frame(payload));
    // Box row 7: chapter 0, type -1; then task 8's reward in chapter 48230.
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{
                        {0x00, 0x00, 0x00, 0x0E, 0xDD, 0x50, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                         0x07, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x0E, 0xDD, 0x50, 0x66, 0xBC, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                         0x08, 0x00, 0x00, 0x00},
                    }));
    loopback.Disconnect();
}

}  // namespace
}  // namespace cheng_zhang_model_test
