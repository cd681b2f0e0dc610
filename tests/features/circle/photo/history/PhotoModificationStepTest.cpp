/*
 * Sends change notifications to an undo history and checks which records it keeps and which state
 * it hands back. The fixture's sender raises the changes, the history records them, and the
 * listener collects what the history announces when it steps back or forward. The three objects
 * hold no reference to one another, so everything travels through the notification keys. Fixture
 * members are built before SetUp runs, so the reset happens with the history already alive.
 */
#include "features/circle/photo/history/PhotoModificationStep.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "base/singleton/TestReset.h"
#include "features/circle/photo/history/ModificationAction.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"
#include "host/log/Log.h"

namespace {

using Type = PhotoModificationType;

// Only type, decoration and x vary between records; the rest is fixed, so the tests tell states
// apart by Position.x. The quaternion takes w first, which makes this one the identity rotation.
ModificationDataPtr State(Type type, long long decoration, float x) {
    return std::make_shared<ModificationData>(type, decoration, 34001, "tz_01", true, glm::vec3(x, 0, 0), 1,
                                              glm::quat(1, 0, 0, 0), 96, 96, "", 1);
}

// Listens to what the history tells the decorations and the screen.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        host::Log::BindMainThread();
        listener.Add(StepModify::Apply, [this](const Notify::Notification& note) {
            applied.push_back(ModificationParam(note.Params, 0));
        });
        listener.Add(StepModify::Update, [this](const Notify::Notification&) { ++updates; });
    }
    // Leaves two records, not one: the creation and then a move that starts and ends at 0. Record
    // counts and undo steps in the tests build on this pair.
    void Create(long long decoration) {
        sender.Send(Type::CreateNew, {State(Type::CreateNew, decoration, 0)});
        sender.Send(Type::MovePosition,
                    {State(Type::MovePosition, decoration, 0), State(Type::MovePosition, decoration, 0)});
    }
    // Carries the start state first and the end state second; the history records the end.
    void Move(long long decoration, float from, float to) {
        sender.Send(Type::MovePosition,
                    {State(Type::MovePosition, decoration, from), State(Type::MovePosition, decoration, to)});
    }

    void TearDown() override { host::Log::ResetForTests(); }

    PhotoModificationStep history;
    Notify::Notifier sender;
    Notify::Notifier listener;
    // Oldest first, so back() is the latest state applied. The shared pointers keep a state
    // readable after the history has dropped its record.
    std::vector<ModificationDataPtr> applied;
    int updates = 0;
};

// Both steps are called although neither is on offer, and must do nothing. Comparing addresses
// shows that the current record is the head itself, not an equal copy.
TEST_F(HistoryTest, AFreshHistoryOffersNeitherUndoNorRedoAndNeverAppliesItsHead) {
    EXPECT_FALSE(history.HasPrevModify());
    EXPECT_FALSE(history.HasNextModify());
    history.Back2StepAndApply();
    history.Forward2StepAndApply();
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(&history.Current(), &history.Head());
}

TEST_F(HistoryTest, OneCreationIsUndoneOnceAndRedoneOnce) {
    Create(7);
    EXPECT_EQ(history.Records().size(), 2u);
    // One update for each of the two notifications Create sends.
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(history.HasPrevModify());
    history.Back2StepAndApply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0]->MType, Type::CreateNew);
    // Standing on the first real record already counts as the start, so undo never reaches the
    // head.
    EXPECT_FALSE(history.HasPrevModify());
    ASSERT_TRUE(history.HasNextModify());
    history.Forward2StepAndApply();
    EXPECT_EQ(applied.back()->MType, Type::MovePosition);
    EXPECT_FALSE(history.HasNextModify());
    // Undo and redo tell the screen nothing: it refreshes its buttons itself.
    EXPECT_EQ(updates, 2);
}

// The recorded x values run 0 (creation), 0, 10, 20. Two undos go back to 10 and then 0; the new
// move to 5 cuts off 10 and 20, leaving 0, 0, 5, which is three records.
TEST_F(HistoryTest, UndoReappliesThePreviousStateAndANewChangeDropsWhatWasUndone) {
    Create(7);
    Move(7, 0, 10);
    Move(7, 10, 20);
    history.Back2StepAndApply();
    EXPECT_FLOAT_EQ(applied.back()->Position.x, 10);  // the end of the first move, not the start
    history.Back2StepAndApply();
    EXPECT_FLOAT_EQ(applied.back()->Position.x, 0);
    Move(7, 0, 5);
    EXPECT_FALSE(history.HasNextModify());
    ASSERT_EQ(history.Records().size(), 3u);
    EXPECT_FLOAT_EQ(history.Records().back()->Position.x, 5);
    history.Back2StepAndApply();
    EXPECT_FLOAT_EQ(applied.back()->Position.x, 0);
}

TEST_F(HistoryTest, EachChangeRecordsTheParameterItsKeyNamesAndNothingElseIsRecorded) {
    struct Case {
        // The start state has x = 1 and the end state x = 2. Finding 2 in the record shows that
        // the end was taken: parameter 0 for Delete, parameter 1 for the two others.
        Type type;
        bool twoStates;
    };
    for (const Case c :
         {Case{Type::Delete, false}, Case{Type::Mirror, true}, Case{Type::ScaleAndRotate, true}}) {
        // One history serves the whole loop, so the count is taken anew for each change.
        const std::size_t before = history.Records().size();
        if (c.twoStates)
            sender.Send(c.type, {State(c.type, 3, 1), State(c.type, 3, 2)});
        else
            sender.Send(c.type, {State(c.type, 3, 2)});
        ASSERT_EQ(history.Records().size(), before + 1) << NotifyKeyName(c.type);
        EXPECT_FLOAT_EQ(history.Records().back()->Position.x, 2) << NotifyKeyName(c.type);
    }
    const std::size_t before = history.Records().size();
    sender.Send(Type::UseFilter, {});
    sender.Send(Type::UseEffect, {});
    // A stray sender without its records changes nothing.
    sender.Send(Type::Mirror, {State(Type::Mirror, 3, 1)});
    // The parameter is there but has the wrong type, and must be skipped rather than throw.
    sender.Send(Type::CreateNew, {std::string("no record")});
    EXPECT_EQ(history.Records().size(), before);
}

// Records hold pointers, so the two entries are compared by address. One step back from the second
// must land on the first and end there.
TEST_F(HistoryTest, ARecordSentTwiceJoinsAsACopySoTheChainNeverLoops) {
    const ModificationDataPtr once = State(Type::Delete, 4, 3);
    history.AddAndSetCurrent(once);
    history.AddAndSetCurrent(once);
    ASSERT_EQ(history.Records().size(), 2u);
    EXPECT_NE(history.Records()[0], history.Records()[1]);
    history.Back2StepAndApply();
    EXPECT_FALSE(history.HasPrevModify());
}

TEST_F(HistoryTest, ClearingKeepsNoRecordAndARecordBecomesAFullTemplateEntry) {
    Create(7);
    history.ClearModifyStep();
    EXPECT_TRUE(history.Records().empty());
    EXPECT_FALSE(history.HasPrevModify());
    EXPECT_FALSE(history.HasNextModify());

    // The rotation is 45 degrees about z: w = cos 22.5° = 0.9238795 and z = sin 22.5° =
    // 0.38268343. As w and z differ, swapping them on the way into the entry would show.
    const ModificationData state(Type::CreateNew, 9, 35001, "", false, glm::vec3(-12, 34, 0), -1,
                                 glm::quat(0.9238795f, 0, 0, 0.38268343f), 120, 60, "合影", 1.5f);
    const PtPhotoDecorateTemplate entry = state.Trans2PtStruct();
    // The 6 is the UTF-8 length of the two characters in the text, three bytes each.
    EXPECT_EQ(PtPhotoDecorateTemplate::Write(entry).size(), 70u + 6u);
    EXPECT_TRUE(entry.has_PicName());
    EXPECT_EQ(entry.ID(), 35001);
    EXPECT_FLOAT_EQ(entry.PosX(), -12);
    EXPECT_FLOAT_EQ(entry.PosY(), 34);
    EXPECT_FLOAT_EQ(entry.MirrorX(), -1);
    EXPECT_FLOAT_EQ(entry.QuaternionZ(), 0.38268343f);
    EXPECT_FLOAT_EQ(entry.QuaternionW(), 0.9238795f);
    EXPECT_FLOAT_EQ(entry.TargetH(), 60);
    EXPECT_EQ(entry.Txt(), "合影");
    EXPECT_FLOAT_EQ(entry.TxtScale(), 1.5f);
}

// The two ends hold different types on purpose: any_cast throws on a type mismatch, so the reads
// after Modify check the type as well as the value.
TEST_F(HistoryTest, AnEditActionKeepsItsTwoEndsAndModifiesNothing) {
    ModificationAction action;
    EXPECT_FALSE(action.m_StartObject.has_value());
    EXPECT_FALSE(action.m_EndObject.has_value());
    action.m_StartObject = glm::vec3(1, 2, 0);
    action.m_EndObject = std::string("合影");
    action.Modify();
    EXPECT_EQ(std::any_cast<glm::vec3>(action.m_StartObject), glm::vec3(1, 2, 0));
    EXPECT_EQ(std::any_cast<std::string>(action.m_EndObject), "合影");
}

}  // namespace
