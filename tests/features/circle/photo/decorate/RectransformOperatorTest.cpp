/*
 * Places stickers, marks and the frame from row ids, drives them with made-up pointer gestures and
 * walks the history back and forth. A gesture changes the decoration while it runs and adds one
 * record when it ends; undo and redo then apply the neighbouring record to the decoration it
 * belongs to. Stickers and marks are children of the tickets container and appear in the shared
 * list of operators, while the frame is a single object that is filled again for each new row.
 * Selection is shared as well, so tapping one decoration affects the others.
 */
#include "features/circle/photo/decorate/RectransformOperator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "../PhotoFixture.h"
#include "features/circle/photo/TakePhotoNotifiyType.h"
#include "host/widgets/PointerEvents.h"
#include "ui/effects/DragEvents.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using Type = PhotoModificationType;

// Position and press position get the same point, so a gesture begins exactly there. Points are
// canvas coordinates in which a freshly placed single sticker sits at (0, 0).
host::PointerEventData At(glm::vec2 canvasPoint) {
    host::PointerEventData data;
    data.position = data.pressPosition = canvasPoint;
    return data;
}

// For a turn about z alone, q.z is sin(angle / 2) and q.w is cos(angle / 2), so twice their
// arctangent is the angle. A quarter turn has z = w = 0.7071: the arctangent is 45 degrees,
// doubled 90. Counter-clockwise is positive.
float TurnDegrees(const RectransformOperator& oper) {
    const glm::quat q = oper.GetTransform().LocalRotation();
    return glm::degrees(2 * std::atan2(q.z, q.w));
}

class RectransformOperatorTest : public photo_test::PhotoTest {
protected:
    // A row can make several decorations at once, so the count is checked before the first is
    // taken. The default row makes one sticker; 35001 makes one mark. The reference is of use
    // until ClearAll empties the container.
    RectransformOperator& OneSticker(std::int32_t id = 34001) {
        const auto made = RectransformOperator::CreateNew(id, *tickets);
        EXPECT_EQ(made.size(), 1u);
        return *made.front();
    }
    // Position and turn belong to the outer object, while size and mirroring belong to
    // m_TargetObject inside it. Mirroring the inner object leaves the outer one, which the
    // gestures move, unflipped.
    static glm::vec2 Position(const RectransformOperator& oper) {
        return oper.GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition();
    }
    static glm::vec2 PictureSize(const RectransformOperator& oper) {
        return oper.m_TargetObject->GetComponent<host::RectTransform>()->SizeDelta();
    }
    static float Mirror(const RectransformOperator& oper) {
        return oper.m_TargetObject->GetTransform().LocalScale().x;
    }
};

TEST_F(RectransformOperatorTest,
       AStickerPlacedMovedTurnedResizedMirroredRemovedThenUndoneAndRedoneStepByStep) {
    RectransformOperator& sticker = OneSticker();
    EXPECT_EQ(sticker.GetGameObject().Name(), "SmallTicket");
    EXPECT_EQ(sticker.PicName(), "tz_01");
    EXPECT_EQ(sticker.m_TargetImage->sprite.name, "tz_01");
    EXPECT_EQ(sticker.m_TargetImage->sprite.atlas, "SpriteSheet/takephotoicons_ui");
    EXPECT_TRUE(sticker.m_BtnScaleOper->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sticker.m_TxtDesc->GetGameObject().ActiveSelf());
    // Placing makes two records. The first stands for the moment before the sticker was there, the
    // second for the sticker at its place, so that undo can step back to a hidden sticker.
    EXPECT_EQ(RecordedTypes(), (std::vector<Type>{Type::CreateNew, Type::MovePosition}));

    // Moved: the finger takes the sticker along from where it first touched it.
    sticker.OnMoveBegin(At({10, 5}));
    sticker.OnMove(At({60, 30}));
    // The result follows from the whole way of the finger: 110 - 10 = 100 and 55 - 5 = 50. The
    // sticker's centre does not jump to the finger, which would give (110, 55).
    sticker.OnMove(At({110, 55}));
    sticker.OnMoveEnd(At({110, 55}));
    EXPECT_NEAR(Position(sticker).x, 100, 1e-3);
    EXPECT_NEAR(Position(sticker).y, 50, 1e-3);

    // Turned and resized by the corner handle (60, -60 from the centre): the finger goes a
    // quarter turn counter-clockwise and twice as far out.
    const glm::vec2 centre{100, 50};
    sticker.OnTurnBegin(At(centre + glm::vec2(60, -60)));
    // From the centre, the finger goes from (60, -60) at -45 degrees to (120, 120) at +45, a turn
    // of 90. Its distance grows from 84.85 to 169.7, a factor of 2, so the size goes from 120 to
    // 240.
    sticker.OnTurn(At(centre + glm::vec2(120, 120)));
    sticker.OnTurnEnd(At(centre + glm::vec2(120, 120)));
    EXPECT_NEAR(TurnDegrees(sticker), 90, 1e-3);
    EXPECT_NEAR(PictureSize(sticker).x, 240, 1e-3);
    EXPECT_NEAR(PictureSize(sticker).y, 240, 1e-3);

    sticker.OnMirrorTap();
    EXPECT_FLOAT_EQ(Mirror(sticker), -1);
    sticker.OnRemoveTap();
    EXPECT_FALSE(sticker.GetGameObject().ActiveSelf());
    // One record per finished gesture: the drag called OnMove twice but added a single
    // MovePosition.
    EXPECT_EQ(RecordedTypes(), (std::vector<Type>{Type::CreateNew, Type::MovePosition, Type::MovePosition,
                                                  Type::ScaleAndRotate, Type::Mirror, Type::Delete}));
    // The removal's step holds the removed state.
    EXPECT_FALSE(history->Records().back()->IsActive);

    struct Step {
        const char* what;
        bool shown;
        glm::vec2 position;
        float turn, size, mirror;
    };
    // There are six records and the history stands on the last, so five undos reach the first.
    // Each applies the complete state of the record before, which is why the first one brings back
    // the mirrored sticker and not just its visibility.
    const Step undos[] = {
        {"back to the mirrored sticker", true, {100, 50}, 90, 240, -1},
        {"back to the turned sticker", true, {100, 50}, 90, 240, 1},
        {"back to the moved sticker", true, {100, 50}, 0, 120, 1},
        {"back to where it was placed", true, {0, 0}, 0, 120, 1},
        {"back to its creation: gone", false, {0, 0}, 0, 120, 1},
    };
    for (const Step& step : undos) {
        ASSERT_TRUE(history->HasPrevModify()) << step.what;
        history->Back2StepAndApply();
        EXPECT_EQ(sticker.GetGameObject().ActiveSelf(), step.shown) << step.what;
        EXPECT_NEAR(Position(sticker).x, step.position.x, 1e-3) << step.what;
        EXPECT_NEAR(Position(sticker).y, step.position.y, 1e-3) << step.what;
        EXPECT_NEAR(TurnDegrees(sticker), step.turn, 1e-3) << step.what;
        EXPECT_NEAR(PictureSize(sticker).x, step.size, 1e-3) << step.what;
        EXPECT_FLOAT_EQ(Mirror(sticker), step.mirror) << step.what;
    }
    // The history now stands on the creation record, and there is nothing before it.
    EXPECT_FALSE(history->HasPrevModify());

    // The same records in the other direction. The steps start with the second record, as the
    // history already stands on the first.
    const Step redos[] = {
        {"placed again", true, {0, 0}, 0, 120, 1},
        {"moved again", true, {100, 50}, 0, 120, 1},
        {"turned again", true, {100, 50}, 90, 240, 1},
        {"mirrored again", true, {100, 50}, 90, 240, -1},
        {"removed again: the removal stays a removal", false, {100, 50}, 90, 240, -1},
    };
    for (const Step& step : redos) {
        ASSERT_TRUE(history->HasNextModify()) << step.what;
        history->Forward2StepAndApply();
        EXPECT_EQ(sticker.GetGameObject().ActiveSelf(), step.shown) << step.what;
        EXPECT_NEAR(Position(sticker).x, step.position.x, 1e-3) << step.what;
        EXPECT_NEAR(TurnDegrees(sticker), step.turn, 1e-3) << step.what;
        EXPECT_NEAR(PictureSize(sticker).x, step.size, 1e-3) << step.what;
        EXPECT_FLOAT_EQ(Mirror(sticker), step.mirror) << step.what;
    }
    EXPECT_FALSE(history->HasNextModify());

    // Undoing past the removal shows the sticker again, mirrored as it was.
    history->Back2StepAndApply();
    EXPECT_TRUE(sticker.GetGameObject().ActiveSelf());
}

TEST_F(RectransformOperatorTest, ATurnClockwiseShrinksAndADragThatEndsWhereItStartedStillRecords) {
    RectransformOperator& sticker = OneSticker();
    // From (60, -60) at -45 degrees to (-30, -30) at -135 is a turn of -90. The distance halves
    // from 84.85 to 42.4, so the size goes from 120 to 60.
    sticker.OnTurnBegin(At({60, -60}));
    // A quarter turn clockwise, to half the distance.
    sticker.OnTurn(At({-30, -30}));
    sticker.OnTurnEnd(At({-30, -30}));
    EXPECT_NEAR(TurnDegrees(sticker), -90, 1e-3);
    EXPECT_NEAR(PictureSize(sticker).x, 60, 1e-3);

    // A step whose last finger vector had no length leaves the size alone and turns nothing.
    sticker.OnTurnBegin(At({0, 0}));
    sticker.OnTurn(At({50, 0}));
    sticker.OnTurnEnd(At({50, 0}));
    EXPECT_NEAR(PictureSize(sticker).x, 60, 1e-3);
    // A NaN in the rotation would carry over into all later turns, so it is looked for explicitly.
    EXPECT_FALSE(std::isnan(TurnDegrees(sticker)));

    const std::size_t before = history->Records().size();
    // Begin is followed directly by end, with no OnMove between them; the gesture still counts as
    // one step of the history.
    sticker.OnMoveBegin(At({5, 5}));
    sticker.OnMoveEnd(At({5, 5}));
    ASSERT_EQ(history->Records().size(), before + 1);
    EXPECT_EQ(history->Records().back()->MType, Type::MovePosition);
}

TEST_F(RectransformOperatorTest, GesturesArriveThroughThePointerListeners) {
    RectransformOperator& sticker = OneSticker();
    host::PointerEventData data = At({0, 0});
    // From here the events go to the listeners on the objects and not to the operator's own
    // methods, so this fails if a listener was not connected when the sticker was made.
    sticker.m_TargetObject->GetComponent<PointerClickListener>()->OnPointerClick(data);
    EXPECT_TRUE(sticker.Selected());
    auto* move = sticker.m_TargetObject->GetComponent<DragImage>();
    ASSERT_NE(move, nullptr);
    move->OnBeginDrag(data);
    // The same event object is carried on with a new position, while its press position stays at
    // (0, 0).
    data.position = {30, 40};
    move->OnDrag(data);
    move->OnEndDrag(data);
    EXPECT_NEAR(Position(sticker).x, 30, 1e-3);
    EXPECT_NE(sticker.m_BtnRROper->GetGameObject().GetComponent<DragImage>(), nullptr);
    // Tapping m_BtnScaleOper mirrors the picture, whatever its name suggests. m_BtnRROper is the
    // handle that carries a DragImage of its own.
    sticker.m_BtnScaleOper->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    EXPECT_FLOAT_EQ(Mirror(sticker), -1);
    sticker.m_BtnRemoveOper->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    EXPECT_FALSE(sticker.GetGameObject().ActiveSelf());
}

TEST_F(RectransformOperatorTest, ATapSelectsOneDecorationAloneAndASecondTapDeselectsIt) {
    // One row that makes two stickers, each with its own picture, placed 50 to either side of the
    // centre. Each has its own pair of records, 2 x 2 = 4.
    const auto pair = RectransformOperator::CreateNew(34002, *tickets);
    ASSERT_EQ(pair.size(), 2u);
    RectransformOperator& a = *pair[0];
    RectransformOperator& b = *pair[1];
    EXPECT_NEAR(Position(a).x, -50, 1e-3);
    EXPECT_NEAR(Position(b).x, 50, 1e-3);
    EXPECT_EQ(a.PicName(), "tz_02");
    EXPECT_EQ(b.PicName(), "tz_03");
    EXPECT_EQ(history->Records().size(), 4u);

    // A new decoration starts unselected.
    EXPECT_FALSE(a.Selected());
    a.OnPictureTap();
    EXPECT_TRUE(a.Selected());
    // Tapping b has to deselect a, although a itself received no event.
    b.OnPictureTap();
    EXPECT_FALSE(a.Selected());
    EXPECT_TRUE(b.Selected());
    // The second tap on the same decoration clears the selection and does not hand it back to a.
    b.OnPictureTap();
    EXPECT_FALSE(a.Selected());
    EXPECT_FALSE(b.Selected());
}

TEST_F(RectransformOperatorTest, AMarkKeepsItsWordsThroughItsCreationRecordsAndItsLabelAsksForInput) {
    RectransformOperator& mark = OneSticker(35001);
    EXPECT_TRUE(mark.m_TxtDesc->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mark.m_BtnScaleOper->GetGameObject().ActiveSelf());
    EXPECT_EQ(mark.m_TxtDesc->text, "合影留念");
    // Both records already carry the words, the creation record included. If that one held no
    // text, stepping back onto it would blank the label.
    for (const auto& record : history->Records()) EXPECT_EQ(record->Txt, "合影留念");

    // Undo onto the creation hides the mark; redo shows it with its words.
    history->Back2StepAndApply();
    EXPECT_FALSE(mark.GetGameObject().ActiveSelf());
    EXPECT_EQ(mark.m_TxtDesc->text, "合影留念");
    history->Forward2StepAndApply();
    EXPECT_TRUE(mark.GetGameObject().ActiveSelf());
    EXPECT_EQ(mark.m_TxtDesc->text, "合影留念");

    // Stands in for the screen that would open the text input. asked stays null unless the tap
    // raises the notification.
    Notify::Notifier screenSide;
    host::Text* asked = nullptr;
    screenSide.Add(TakePhotoNotifiyType::ActiveInput, [&](const Notify::Notification& note) {
        // The cast must name the exact type that was put in, host::Text*, or it throws. The label
        // itself is passed, so the receiver can write into it.
        asked = std::any_cast<host::Text*>(note.Params.at(0));
    });
    mark.OnLabelTap();
    EXPECT_EQ(asked, mark.m_TxtDesc);
}

TEST_F(RectransformOperatorTest, TheFrameCoversTheCanvasTakesNoGesturesAndOutlivesClearAll) {
    // Given an operator instead of a container, CreateNew fills that existing object and returns a
    // yes or no, not a list.
    ASSERT_TRUE(RectransformOperator::CreateNew(33001, *frame));
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->PicName(), "photo_frame:frame_01");
    EXPECT_FLOAT_EQ(PictureSize(*frame).x, 1136);
    EXPECT_FLOAT_EQ(PictureSize(*frame).y, 639);  // 1136 wide at the screen's 16:9
    // The frame covers the whole canvas, so if it took pointer hits it could keep them from the
    // stickers.
    EXPECT_FALSE(frame->m_TargetImage->raycastTarget);
    EXPECT_FALSE(frame->m_BtnRemoveOper->GetGameObject().ActiveSelf());
    EXPECT_FALSE(frame->m_BtnRROper->GetGameObject().ActiveSelf());
    EXPECT_FALSE(frame->m_BtnScaleOper->GetGameObject().ActiveSelf());
    EXPECT_FALSE(frame->m_TxtDesc->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->m_TargetObject->GetComponent<PointerClickListener>(), nullptr);
    EXPECT_EQ(frame->m_TargetObject->GetComponent<DragImage>(), nullptr);
    // The frame is recorded like a sticker, with two records per creation, so changing it can be
    // undone.
    EXPECT_EQ(history->Records().size(), 2u);
    // The frame is not in the shared list of operators. ClearAll leaves it as it is, as the last
    // part of this test shows.
    EXPECT_TRUE(RectransformOperator::Operators().empty());

    // The row without a frame hides it and records nothing.
    ASSERT_TRUE(RectransformOperator::CreateNew(33000, *frame));
    EXPECT_FALSE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(history->Records().size(), 2u);

    // The frame was hidden by the row before; a row with a picture shows it again.
    ASSERT_TRUE(RectransformOperator::CreateNew(33002, *frame));
    OneSticker();
    RectransformOperator::ClearAll();
    EXPECT_EQ(tickets->ChildCount(), 0u);
    EXPECT_TRUE(RectransformOperator::Operators().empty());
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->PicName(), "photo_frame:frame_02");
}

TEST_F(RectransformOperatorTest, UnknownIdsAndBadFrameNamesFailAndRecordNothing) {
    // The container form reports an unknown id by an empty list, the operator form by false. Both
    // log the id.
    EXPECT_TRUE(RectransformOperator::CreateNew(99999, *tickets).empty());
    EXPECT_TRUE(Logged("DecoratePo null 99999"));
    EXPECT_FALSE(RectransformOperator::CreateNew(99998, *frame));
    EXPECT_TRUE(Logged("DecoratePo null 99998"));
    // The picture name has its ":", so the failure here comes from the id alone.
    EXPECT_FALSE(frame->CreateNew(99997, "a:b"));
    EXPECT_TRUE(Logged("DecoratePo null 99997"));
    EXPECT_EQ(tickets->ChildCount(), 0u);
    EXPECT_TRUE(history->Records().empty());

    // A frame picture without ":" leaves the picture as it was and records nothing.
    ASSERT_TRUE(RectransformOperator::CreateNew(33001, *frame));
    const std::size_t records = history->Records().size();
    // Kept as a copy, so that the comparison is with the picture as it was before the call.
    const host::Sprite before = frame->m_TargetImage->sprite;
    // The id is a known one this time, so the refusal comes from the name. It has to happen before
    // the picture, the size or the history is touched.
    EXPECT_FALSE(frame->CreateNew(33002, "frame_02"));
    EXPECT_EQ(frame->m_TargetImage->sprite, before);
    EXPECT_FLOAT_EQ(PictureSize(*frame).x, 1136);
    EXPECT_EQ(history->Records().size(), records);
}

TEST_F(RectransformOperatorTest, ARecordOfADestroyedStickerChangesNothingAndAnotherStickersRecordIsIgnored) {
    RectransformOperator& a = OneSticker();
    RectransformOperator& b = OneSticker();
    b.OnMoveBegin(At({0, 0}));
    b.OnMove(At({200, 0}));
    // The history now ends with b's creation, its placement and its move. One step back therefore
    // applies b's placement at (0, 0), and a has to ignore a record that is not its own.
    b.OnMoveEnd(At({200, 0}));
    // Undo lands on b's placement: a stays where it is.
    history->Back2StepAndApply();
    EXPECT_NEAR(Position(b).x, 0, 1e-3);
    EXPECT_NEAR(Position(a).x, 0, 1e-3);
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());

    // The stickers are destroyed before the history is walked back to its start. Applying their
    // records must neither fail nor create new stickers, so the container stays empty.
    RectransformOperator::ClearAll();
    while (history->HasPrevModify()) history->Back2StepAndApply();
    EXPECT_EQ(tickets->ChildCount(), 0u);
}

}  // namespace
