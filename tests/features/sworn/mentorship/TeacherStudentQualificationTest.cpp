// The teacher qualification screen: the configuration asked for on opening, the thresholds of
// the titles and the graduate counts, redrawn only while open, and the mount preview.

#include <gtest/gtest.h>

#include "MentorshipScreensFixture.h"
#include "core/data/StaticDataManager.h"
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationMedtor.h"
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationView.h"
#include "host/widgets/Selectable.h"

namespace mentorship_test {
namespace {

// Drives the teacher qualification screen from notification to widget text. Tables writes the
// parameter rows first, then Open sends the show notification and waits until the mediator holds a
// view. After that the tests change counts in the model, send the update notification or invoke
// the screen's own buttons, and compare the texts, the messages sent and the notifications told.
// The mediator is shared by the helpers and holds a null view once the screen has closed.
class TeacherStudentQualificationTest : public MentorshipScreensTest {
protected:
    void SetUp() override {
        MentorshipScreensTest::SetUp();
        mediator = &Add<TeacherStudentTeacherQualificationMedtor>();
    }
    // The mount text is spliced as it stands into the param attribute of row 322, so a quote or an
    // angle bracket in it would break the row.
    void Tables(const char* mount) {
        // Reward thresholds 5, 3, 4, 2 as the model's tests have them, and the mount's row.
        WriteTables({{"SystemParam", Records(std::string(R"(<R id="192" param="15|40|50|0|0|0|20|0|60"/>)"
                                                         R"(<R id="201" param="a|5,b|3,c|4,d|2"/>)"
                                                         R"(<R id="322" param=")") +
                                             mount + R"("/>)")}});
        // Read again from the new tables.
        StaticDataManager::ResetForTests();
    }
    // The wait ends as soon as the mediator has a view. With a screen still open it would end at
    // once on that one, so a test that wants a fresh screen closes the old one first.
    TeacherStudentTeacherQualificationView* Open() {
        capture->SendNotification(N::TS_SHOW_QUALIFICTION);
        Until([this] { return mediator->view(); });
        return mediator->view();
    }
    // Four pairs of threshold line and title, then the three graduate counts. Expected lists must
    // keep this order.
    static std::vector<std::string> Texts(const TeacherStudentTeacherQualificationView& v) {
        return {v.txtGraduate1->text,        v.txtGraduateTittle1->text, v.txtGraduate2->text,
                v.txtGraduateTittle2->text,  v.txtGraduate3->text,       v.txtGraduateTittle3->text,
                v.txtGraduate4->text,        v.txtGraduateTittle4->text, v.txtGraduateType1Num->text,
                v.txtGraduateType2Num->text, v.txtGraduateType3Num->text};
    }

    TeacherStudentTeacherQualificationMedtor* mediator = nullptr;
};

TEST_F(TeacherStudentQualificationTest, OpeningAsksForTheConfigurationAndDrawsThresholdsAndCounts) {
    Tables("3001");
    Model().addGraduateNum(TSGraduateType::Graduate_1, 2);
    Model().addGraduateNum(TSGraduateType::Graduate_3, 7);
    TeacherStudentTeacherQualificationView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x09, 0x19}}));
    // The number after each bar in row 201 fills one line in turn, so "b|3" gives the second line
    // its 3人. The last three texts are the model's counts: 2 and 7 were added, and the untouched
    // middle type reads 0.
    EXPECT_EQ(Texts(*view),
              (std::vector<std::string>{"及格出师5人", "高级教师", "及格出师3人", "特技教师", "完美出师4人",
                                        "专属坐骑", "完美出师2人", "天选名师", "2", "0", "7"}));

    // The answer to the request redraws the open screen.
    Model().addGraduateNum(TSGraduateType::Graduate_2, 4);
    capture->SendNotification(N::TS_TEACHER_STUDENT_CONFIG_UPDATE);
    EXPECT_EQ(view->txtGraduateType2Num->text, "4");
}

TEST_F(TeacherStudentQualificationTest, AMapOfTwoCountsLeavesTheCountTextsAsTheyWere) {
    Tables("3001");
    TeacherStudentTeacherQualificationView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtGraduateType1Num->text, "0");
    // The nines differ from the 0 on screen, so a partial write from this short map would show.
    const std::map<TSGraduateType, std::int32_t> two = {{TSGraduateType::Graduate_1, 9},
                                                        {TSGraduateType::Graduate_2, 9}};
    view->showGraduated(&two);
    view->showGraduated(nullptr);
    EXPECT_EQ(view->txtGraduateType1Num->text, "0");
    EXPECT_EQ(view->txtGraduateType2Num->text, "0");
}

TEST_F(TeacherStudentQualificationTest, WhileClosedAnswersDrawNothingAndTheNextOpeningDrawsTheCurrentCounts) {
    Tables("3001");
    TeacherStudentTeacherQualificationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->btnClose->onClick.Invoke();
    EXPECT_EQ(mediator->view(), nullptr);
    Frames(3);
    Model().addGraduateNum(TSGraduateType::Graduate_1, 6);
    // Sent while the mediator has no view. The 6 added above must wait in the model until the next
    // opening draws it.
    capture->SendNotification(N::TS_TEACHER_STUDENT_CONFIG_UPDATE);

    TeacherStudentTeacherQualificationView* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtGraduateType1Num->text, "6");
    EXPECT_EQ(again->btnClose->onClick.ListenerCount(), 1u) << "each opening binds the fresh screen once";
}

TEST_F(TeacherStudentQualificationTest, ThePreviewOpensTheMountsWithTheRewardMountWhenItsRowIsANumber) {
    struct Case {
        const char* mount;
        std::vector<std::string> told;
    };
    // Only "3001" parses as a number and adds the item notification after the opening one. Plain
    // text and an empty param still open the mounts, but without an item.
    const Case cases[] = {
        {"3001", {N::DRESS_VIEW_OPEN, N::DRESS_VIEW_OPEN_ITEM}},
        {"mount", {N::DRESS_VIEW_OPEN}},
        {"", {N::DRESS_VIEW_OPEN}},
    };
    for (const Case& c : cases) {
        Tables(c.mount);
        TeacherStudentTeacherQualificationView* view = Open();
        ASSERT_NE(view, nullptr) << c.mount;
        // Drops what was recorded before the click, so the comparison covers the click alone.
        told.clear();
        view->btnPreview->onClick.Invoke();
        ASSERT_EQ(Told(), c.told) << c.mount;
        EXPECT_EQ(mediator->view(), nullptr) << "the screen closes";
        Frames(3);
    }
    Tables("3001");
    Open()->btnPreview->onClick.Invoke();
    // The loop compared names only; this pass checks the bodies, and the size is asserted first
    // because both entries are indexed below.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(*told[0].BodyAs<std::int32_t>(), 2) << "the mounts";
    EXPECT_EQ(*told[1].BodyAs<std::int32_t>(), 3001);
}

}  // namespace
}  // namespace mentorship_test
