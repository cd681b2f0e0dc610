// The mentorship's server messages fed as literal bytes: what each puts into the model, raises
// or tips, and the details a relation list asks for, as the realm receives them.

#include "features/sworn/mentorship/TeacherStudentMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TeacherStudentFixture.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/IdValueVO.h"
#include "core/wire/ByteArray.h"
#include "features/circle/messages/CircleMessage.h"
#include "features/sworn/RegisterSwornClasses.h"

namespace mentorship_test {
namespace {

using Message::TeacherStudentMessage;

// Hands the bytes straight to a decoder, without a message id in front. An exception from the
// decoder reaches the caller, which the test of the short list relies on.
void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
    ByteArray msg = ByteArray::Create(std::move(bytes));
    decoder(msg);
}

// 6401 of one entry: role 7002, announcement "a", name "乙", level 30, clan 2, online, 12 km.
Bytes Recommend(std::uint8_t kind, bool withEntry) {
    // The kind is one byte and the count two, low byte first. A count of 0 ends the message here.
    Bytes bytes = {kind, static_cast<std::uint8_t>(withEntry ? 1 : 0), 0x00};
    // The role takes eight bytes, low byte first: 0x1B5A is 7002. Each text has a two-byte length
    // before it, so the three bytes of the name follow 0x03 0x00.
    if (withEntry)
        bytes.insert(bytes.end(), {0x5A, 0x1B, 0,    0,    0,    0,    0,  0, 0x01, 0x00,
                                   'a',  0x03, 0x00, 0xE4, 0xB9, 0x99, 30, 2, 1,    12});
    return bytes;
}

// One relation of 6408 with the other party, the side, a creation second of 5, one progress
// entry (type 1, 200) and the announcement "h".
Bytes Relation(std::uint8_t other, std::uint8_t side) {
    // Only the low byte of the role varies: 0x5A gives 7002 and 0x5B gives 7003. The progress is
    // stored in groups of seven bits, low group first: 0xC8 0x01 is 72 + 1 * 128 = 200. A side of
    // 1 makes the other party a student, 0 the teacher.
    return {other, 0x1B, 0, 0, 0, 0, 0, 0, side, 5, 0, 0, 0, 0x01, 0x00, 0x01, 0xC8, 0x01, 0x01, 0x00, 'h'};
}

// Kind 0 fills the teachers, kinds 1 and 2 the students. The list that was not filled ends up
// empty, and a message without entries empties both.
TEST_F(TeacherStudentTest, RecommendationsFillTheListOfTheirKind) {
    struct Case {
        std::uint8_t kind;
        bool entry;
        std::size_t teachers, students;
    };
    const Case cases[] = {{0, true, 1, 0}, {1, true, 0, 1}, {2, true, 0, 1}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Both lists start with one entry, so a list that should be emptied cannot pass by having
        // been empty before.
        Model().listRecommendTeachers() = TeacherStudentProxy::InfoList{Info(1)};
        Model().listRecommendStudents() = TeacherStudentProxy::InfoList{Info(2)};
        Feed(&TeacherStudentMessage::onRecommendResponse, Recommend(c.kind, c.entry));
        EXPECT_EQ(Model().listRecommendTeachers()->size(), c.teachers);
        EXPECT_EQ(Model().listRecommendStudents()->size(), c.students);
        EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_LIST_RECOMMEND_UPDATE});
    }
    // Fed once more because the last case left both lists empty.
    Feed(&TeacherStudentMessage::onRecommendResponse, Recommend(2, true));
    const TeacherStudentInfoVO& entry = *Model().listRecommendStudents()->at(0);
    EXPECT_EQ(entry.roleID, 7002);
    EXPECT_EQ(entry.announcement, "a");
    EXPECT_EQ(entry.name, "乙");
    EXPECT_EQ(entry.lv, 30);
    EXPECT_EQ(entry.clan, 2);
    EXPECT_TRUE(entry.isOnline);
    EXPECT_FLOAT_EQ(entry.distance, 12);
}

// Three lists follow one another on the same model, so each must clear what the one before left:
// no relations, then two students, then a teacher.
TEST_F(TeacherStudentTest, TheRelationListReplacesTheRelationAndAsksForTheDetails) {
    // A teacher and a relation are in place first, so that the empty list has something to remove.
    Model().myTeacher(Info(7009));
    Model().myRelation(TSRelation::Student);
    Feed(&TeacherStudentMessage::onMentorShipResponse, {0x00, 0x00});
    EXPECT_EQ(Model().myRelation(), TSRelation::None);
    EXPECT_FALSE(Model().myTeacher());
    EXPECT_TRUE(Model().students()->empty());
    EXPECT_TRUE(Model().dicHistory().empty());
    EXPECT_TRUE(Sent().empty()) << "no details asked";

    // Two students, in message order, each with its progress key.
    Bytes two = {0x02, 0x00};
    for (const std::uint8_t other : {0x5A, 0x5B}) {
        const Bytes relation = Relation(other, 1);
        two.insert(two.end(), relation.begin(), relation.end());
    }
    Feed(&TeacherStudentMessage::onMentorShipResponse, two);
    EXPECT_EQ(Model().myRelation(), TSRelation::Teacher);
    ASSERT_EQ(Model().students()->size(), 2u);
    EXPECT_EQ(Model().students()->at(0)->roleID, 7002);
    EXPECT_EQ(Model().students()->at(1)->roleID, 7003);
    EXPECT_EQ(Model().students()->at(0)->announcement, "h");
    EXPECT_EQ(Model().students()->at(0)->createSec, 5);
    const auto& history = Model().dicHistory();
    ASSERT_EQ(history.size(), 2u);
    // The key is teacher * 10000 + student. Here the player is the teacher: 7001 * 10000 + 7002 =
    // 70017002.
    const auto& first = history.at(7002 + kSelf * 10000);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, 1);
    EXPECT_EQ(first[0].progress, 200);
    EXPECT_TRUE(history.count(7003 + kSelf * 10000));
    // One request for each student, in list order: 0x7A 0x17 is the id 6010, followed by the role
    // in eight bytes.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0},
                                          {0x7A, 0x17, 0x5B, 0x1B, 0, 0, 0, 0, 0, 0}}));

    // As a student: the teacher, keyed teacher first.
    Bytes student = {0x01, 0x00};
    const Bytes relation = Relation(0x5A, 0);
    student.insert(student.end(), relation.begin(), relation.end());
    Feed(&TeacherStudentMessage::onMentorShipResponse, student);
    EXPECT_EQ(Model().myRelation(), TSRelation::Student);
    ASSERT_TRUE(Model().myTeacher());
    EXPECT_EQ(Model().myTeacher()->roleID, 7002);
    EXPECT_TRUE(Model().students()->empty());
    // The roles are swapped, so the same rule gives 7002 * 10000 + 7001 = 70027001. The LL keeps
    // the product in 64 bits.
    EXPECT_TRUE(Model().dicHistory().count(kSelf + 7002LL * 10000));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));

    // A list cut short is refused whole: the relation stays.
    EXPECT_THROW(Feed(&TeacherStudentMessage::onMentorShipResponse, {0x01, 0x00, 0x5A, 0x1B}),
                 std::exception);
    // The bytes promise one relation but end after two bytes of its role. That the old teacher is
    // still there shows nothing is changed before the list has been read.
    EXPECT_EQ(Model().myRelation(), TSRelation::Student);
    EXPECT_TRUE(Model().myTeacher());
}

TEST_F(TeacherStudentTest, TheCirclesPersonalCardUpdatesTheStudentThroughTheRegisteredEntry) {
    ClassCatalog catalog;
    // The card goes to the circle's decoder, not to a mentorship one; this registration is the
    // link the test sets up between the two.
    RegisterSwornClasses(catalog);
    Model().resetState();
    // The list holds the same shared object, so the test can read the update through this
    // reference without asking the model again.
    const TeacherStudentInfoRef student = Info(7002);
    Model().students()->push_back(student);
    // 7002, level 33, clan 2, gender 1, born "1.2", guild "g", server 7, name "乙"; the rest empty.
    Bytes card = {0x5A, 0x1B, 0,    0,    0,    0,    0,   0,   0x21, 0x02, 0x01, 0x00,
                  0x00, 0x00, 0x00, 0x00, 0x03, 0x00, '1', '.', '2',  0x01, 0x00, 'g'};
    // Eight empty texts, each just a two-byte length of zero. Fields are read in sequence, so
    // leaving one out would shift the server and the name behind them.
    for (int text = 0; text < 8; ++text) card.insert(card.end(), {0x00, 0x00});
    card.insert(card.end(), {0x00, 0x00, 0x00, 0x07, 0x03, 0x00, 0xE4, 0xB9, 0x99});
    Feed(&Message::CircleMessage::GetCircleData, card);
    EXPECT_EQ(student->lv, 33);
    EXPECT_EQ(student->clan, 2);
    EXPECT_EQ(student->gender, 1);
    EXPECT_EQ(student->birth, "1.2");
    EXPECT_EQ(student->guild, "g");
    EXPECT_EQ(student->name, "乙");
    EXPECT_TRUE(student->isOnline);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_TEACHER_STUDENT_INFO_UPDATE});
}

TEST_F(TeacherStudentTest, TheConfigurationSetsTheHeldExpectationsCountsAndPoints) {
    // s entries as a student, t as a teacher; then the unread value, three counts and the points.
    auto config = [](std::uint8_t s, std::uint8_t t) {
        Bytes bytes = {s, 0x00};
        for (std::uint8_t i = 0; i < s; ++i) bytes.insert(bytes.end(), {0x01, 0x01, 0x00, '1'});
        bytes.insert(bytes.end(), {0x00, 0x00, t, 0x00});
        for (std::uint8_t i = 0; i < t; ++i) bytes.insert(bytes.end(), {0x02, 0x01, 0x00, '2'});
        bytes.insert(bytes.end(), {0x00, 0x00, 9, 1, 2, 3, 7});
        return bytes;
    };
    struct Case {
        std::uint8_t s, t;
        TSSettingHistory before, after;
    };
    using H = TSSettingHistory;
    // A list with entries marks its side as held, and entries on both sides give Both. The last
    // row starts from Both and gets two empty lists: nothing is taken back.
    const Case cases[] = {{0, 2, H::None, H::Teacher_Only},
                          {1, 0, H::None, H::Stuendt_Only},
                          {1, 1, H::None, H::Both},
                          {0, 0, H::Both, H::Both}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + " " + std::to_string(c.t));
        Model().alreadySetting = c.before;
        Feed(&TeacherStudentMessage::onMENTORCONFIGResponse, config(c.s, c.t));
        EXPECT_EQ(Model().alreadySetting, c.after);
        EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_TEACHER_STUDENT_CONFIG_UPDATE});
    }
    // Every message ends with the same 1, 2, 3 and 7, so these values hold after any of the rows.
    EXPECT_EQ(Model().dicGraduateNum().at(TSGraduateType::Graduate_1), 1);
    EXPECT_EQ(Model().dicGraduateNum().at(TSGraduateType::Graduate_2), 2);
    EXPECT_EQ(Model().dicGraduateNum().at(TSGraduateType::Graduate_3), 3);
    EXPECT_EQ(Model().studyPoint, 7);
}

TEST_F(TeacherStudentTest, TheBindingsAnswersTipAndMoveTheAcceptScreen) {
    // Reads the two flags of the only notification heard. They are copied before the record is
    // cleared, because the body belongs to it. Without a body the result is true and true, which
    // none of the checks expects.
    auto accept = [this] {
        EXPECT_EQ(capture->Heard().size(), 1u);
        const auto* body = capture->Heard().back().BodyAs<IdValueVO<bool, bool>>();
        std::pair<bool, bool> flags = body ? std::pair{body->id, body->value} : std::pair{true, true};
        capture->ClearHeard();
        return flags;
    };
    // Set beforehand so that the reset by the opening message can be seen.
    Model().isStudentConfirm = true;
    Feed(&TeacherStudentMessage::onStudentReceiveOpenUI, {});
    EXPECT_EQ(accept(), std::make_pair(false, false));
    EXPECT_FALSE(Model().isStudentConfirm);
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x01});
    EXPECT_EQ(accept(), std::make_pair(false, true));
    EXPECT_TRUE(Model().isStudentConfirm);
    // Only 1 counts as a confirmation; 0 and 2 are both refusals, so the check cannot be for 0
    // alone.
    for (const std::uint8_t refusal : {0x00, 0x02}) {
        Feed(&TeacherStudentMessage::onStudentConfirm, {refusal});
        EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_CLOSE_ACCEPT_STUDENT});
        EXPECT_EQ(Tips(), std::vector<std::string>{"对方点击了取消"});
        EXPECT_FALSE(Model().isStudentConfirm);
    }
    // Success and failure differ only in the tip; both close the accept screen.
    Feed(&TeacherStudentMessage::onCreate, {0x01});
    Feed(&TeacherStudentMessage::onCreate, {0x00});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"拜师成功", "拜师失败"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::TS_CLOSE_ACCEPT_STUDENT, N::TS_CLOSE_ACCEPT_STUDENT}));
}

TEST_F(TeacherStudentTest, LessonsGraduationAndDissolvingTellThePlayer) {
    // The side matters for the first answer below: as a teacher, an accepted lesson gives no tip.
    Model().myRelation(TSRelation::Teacher);
    Feed(&TeacherStudentMessage::onStudyConfirmResponse, {0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(Tips().empty()) << "accepted on the teacher side";
    Feed(&TeacherStudentMessage::onStudyConfirmResponse, {0x00, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0});
    Feed(&TeacherStudentMessage::onFinishResponse, {});
    Feed(&TeacherStudentMessage::onDisPoseAlert, {});
    Feed(&TeacherStudentMessage::onFinishAlert, {});
    // The tips are read once after four messages, so their order shows which message gave which
    // text. The accepted answer before them adds none.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"对方拒绝了传功或正在跟随状态", "出师成功！", "师徒关系解除",
                                                "出师成功"}));
    EXPECT_EQ(Model().myRelation(), TSRelation::Teacher) << "dissolving waits for the next relation list";
    Feed(&TeacherStudentMessage::onTeachResponse, {0x05});
    EXPECT_EQ(Model().studyPoint, 5);

    // The location report's answer tells the city of a whole place.
    Content place;
    // The place has both an address and a point, and city and province differ, so the body can be
    // told apart as the city.
    place.address_detail = Address_Detail{"C", 131, "", "P", "", ""};
    place.point = Point{"1.5", "2.5"};
    Model().myAddress = place;
    Feed(&TeacherStudentMessage::onLocationSet, {});
    // Nothing was cleared since the test began, so a count of one also shows that none of the
    // earlier messages raised a recorded notification.
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::string>(), "C");
}

}  // namespace
}  // namespace mentorship_test
