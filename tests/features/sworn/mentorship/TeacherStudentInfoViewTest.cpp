// The pair's info panel as the controller draws it: task rows and the grade reached, the student
// buttons by the number of students, the outline, the avatar's texts and the teacher's title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeacherStudentFixture.h"
#include "core/clock/GameApp.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

namespace mentorship_test {
namespace {

using History = TeacherStudentInfoView::History;

// The view is built on a bare object and its draw methods are called directly, with no controller
// in between; the tests then read the widgets back.
class TeacherStudentInfoViewTest : public TeacherStudentTest {
protected:
    void SetUp() override {
        TeacherStudentTest::SetUp();
        // Eight tasks of types 1 to 8, each needing 5.
        std::string tasks;
        // Id, type and the number in the description are the same, so the row at index i must show
        // task i + 1.
        for (int i = 1; i <= 8; ++i)
            tasks += "<R id=\"" + std::to_string(i) + "\" taskType=\"" + std::to_string(i) +
                     "\" needValue=\"5\" taskDescription=\"任务" + std::to_string(i) + "\"/>";
        WriteTables({{"SystemParam", Records(R"(<R id="192" param="15|40|50|0|0|0|20|0|60"/>)"
                                             R"(<R id="201" param="a|5,b|3,c|4,d|2"/>)")},
                     {"ApprenticePo", Records(tasks)}});
        view = &host::GameObject::Create("Info").AddComponent<TeacherStudentInfoView>();
        // The view gets its graduation rules through these two hooks. They are wired to the
        // model's own functions, so the expected grades rest on the real calculation and the rows
        // written above.
        view->onCalGraduateCondition = &TeacherStudentProxy::calGraduateCondition;
        view->onCalGraduatedProgress = &TeacherStudentProxy::calGraduatedProgress;
    }

    // `done` tasks complete, the others at 1.
    static History Done(int done) {
        History history;
        // A finished task stands exactly at its need of 5, which tests that reaching the need is
        // enough. Done(3) puts types 1 to 3 at 5 and types 4 to 8 at 1, which reads as 3/8.
        for (int i = 1; i <= 8; ++i) history.push_back({i, i <= done ? 5 : 1});
        return history;
    }
    static std::string Text(host::GameObject& root, const char* path) {
        return CellWidget<host::Text>(root, path).text;
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // A row whose destruction was requested can still be among the children, so such rows are
        // left out.
        for (std::size_t i = 0; i < view->tranProgressRoot->ChildCount(); ++i) {
            host::GameObject& row = view->tranProgressRoot->GetChild(i);
            if (!row.IsDestroyRequested())
                rows.push_back(Text(row, "TxtName") + " " + Text(row, "TxtProgress"));
        }
        return rows;
    }

    TeacherStudentInfoView* view = nullptr;
};

// The grade changes at 4, 6 and 8 finished tasks. The rows with 3 and 5 lie just below a step and
// must still show the lower grade.
TEST_F(TeacherStudentInfoViewTest, CompletedCountsGiveTheGradeTextsAndTheButtonOpensFromFour) {
    struct Case {
        int done;
        const char* progress;
        const char* grade;
        bool canGraduate;
    };
    const Case cases[] = {
        {0, "0/8", "不满足出师条件", false}, {3, "3/8", "不满足出师条件", false},
        {4, "4/8", "及格出师", true},        {5, "5/8", "及格出师", true},
        {6, "6/8", "优秀出师", true},        {8, "8/8", "完美出师", true},
    };
    TeacherStudentInfoVO teacher;
    teacher.name = "师";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        const History history = Done(c.done);
        // The same view is drawn again for each row, so every text, the button's state and its
        // sprite have to be rewritten each time.
        view->showStudentInfo(teacher, &history);
        EXPECT_EQ(view->txtProgress->text, c.progress);
        EXPECT_EQ(view->txtProgressState->text, c.grade);
        EXPECT_EQ(view->btnRequestTeacherGraduate->interactable, c.canGraduate);
        // The sprite changes together with the interactable flag, so a closed button also looks
        // closed.
        EXPECT_EQ(WidgetOn<host::Image>(view->btnRequestTeacherGraduate->GetGameObject()).sprite.name,
                  c.canGraduate ? "img_big_btn_0" : "img_big_btn_1");
    }

    // Without thresholds nothing is reached; without a history the texts stay and the button shuts.
    view->onCalGraduateCondition = nullptr;
    // All eight tasks are done, so only the missing hook can explain the lowest grade.
    const History all = Done(8);
    view->showStudentInfo(teacher, &all);
    EXPECT_EQ(view->txtProgressState->text, "不满足出师条件");
    EXPECT_FALSE(view->btnRequestTeacherGraduate->interactable);
    // Put back so that the missing history is the only thing absent in the next call.
    view->onCalGraduateCondition = &TeacherStudentProxy::calGraduateCondition;
    // A marker no drawing would produce: if it survives, the text was not written.
    view->txtProgress->text = "kept";
    view->showStudentInfo(teacher, nullptr);
    EXPECT_EQ(view->txtProgress->text, "kept");
    EXPECT_FALSE(view->btnRequestTeacherGraduate->interactable);
}

// Covers a type listed twice, one beyond its need and types that are absent. Rows come from the
// table, not from the history, so three reported types still give eight rows.
TEST_F(TeacherStudentInfoViewTest, TaskRowsFollowTheTableAndShowTheNeedAtMost) {
    TeacherStudentInfoVO student;
    // Type 2 twice: the later entry counts; type 3 beyond its need shows the need.
    const History history{{1, 2}, {2, 1}, {2, 4}, {3, 9}};
    // Type 2 ends at 4, since the later entry replaces the 1. Type 3 has 9 and is cut to 5/5, and
    // it is the only finished task, hence 1/8. Types 4 to 8 have no entry and show 0/5.
    view->showTeacherInfo(student, &history, TSTeacherQualificationType::None);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "任务1 2/5");
    EXPECT_EQ(rows[1], "任务2 4/5");
    EXPECT_EQ(rows[2], "任务3 5/5");
    EXPECT_EQ(rows[7], "任务8 0/5");
    EXPECT_EQ(view->txtProgress->text, "1/8");

    // Drawn again with the rows in place: no new rows, new values.
    const History more{{1, 5}};
    view->showTeacherInfo(student, &more, TSTeacherQualificationType::None);
    EXPECT_EQ(Rows().front(), "任务1 5/5");
    // Counts the children directly, with those waiting for destruction included. Eight therefore
    // means the rows were reused, not removed and built anew.
    EXPECT_EQ(view->tranProgressRoot->ChildCount(), 8u);
}

// Each student place shows either an avatar or a button for recommendations, never both. No list
// and an empty list are drawn alike.
TEST_F(TeacherStudentInfoViewTest, StudentButtonsAndOutlineFollowTheStudents) {
    struct Case {
        int students;  // -1: no list
        bool avatar1, avatar2, recommend1, recommend2;
    };
    const Case cases[] = {
        {-1, false, false, true, true},
        {0, false, false, true, true},
        {1, true, false, false, true},
        {2, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.students);
        std::vector<TeacherStudentInfoRef> list;
        for (int i = 0; i < c.students; ++i) {
            list.push_back(Info(8000 + i));
            list.back()->name = "徒" + std::to_string(i + 1);
            list.back()->lv = 20 + i;
        }
        // The null pointer stands for the missing list and is a case of its own, apart from an
        // empty vector.
        view->setStudentBtns(c.students < 0 ? nullptr : &list);
        EXPECT_EQ(Shown(view->btnStudent1), c.avatar1);
        EXPECT_EQ(Shown(view->btnStudent2), c.avatar2);
        EXPECT_EQ(Shown(view->btnCheckRecommend1), c.recommend1);
        EXPECT_EQ(Shown(view->btnCheckRecommend2), c.recommend2);
    }
    // Relies on the last case having left two students on the view: the second has index 1, so
    // level 20 + 1 and the name with the number 2.
    EXPECT_EQ(Text(view->btnStudent2->GetGameObject(), "TxtLv"), "21级");
    EXPECT_EQ(Text(view->btnStudent2->GetGameObject(), "TxtName"), "徒2");

    auto lit = [](host::Button* button) {
        return CellObject(button->GetGameObject(), "OutLine").ActiveSelf();
    };
    // Index 2 belongs to neither button, so both outlines must go dark, including the one lit in
    // the round before.
    for (const std::int32_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        view->highlightOutLine(index);
        EXPECT_EQ(lit(view->btnStudent1), index == 0);
        EXPECT_EQ(lit(view->btnStudent2), index == 1);
    }
}

TEST_F(TeacherStudentInfoViewTest, TheAvatarShowsAgeDistanceAndGuild) {
    // 2023-11-14: 2000-1-1 lies 8718 days back, 23 whole years of 365 days.
    GameApp::SetCurrentTime(1'700'000'000'000);
    TeacherStudentInfoVO info;
    info.name = "乙";
    info.birth = "2000-1-1";
    // A distance of -1 is drawn as not enabled instead of as a number; the 12 used further down
    // becomes 12km.
    info.distance = -1;
    info.guild = "青城";
    info.announcement = "hi";
    info.clan = 3;
    view->showAvatar(info);
    host::GameObject& avatar = *view->tranAvatar;
    EXPECT_EQ(Text(avatar, "TxtAge"), "23岁");
    EXPECT_EQ(Text(avatar, "TxtBirth"), "2000-1-1");
    EXPECT_EQ(Text(avatar, "TxtDistance"), "未开启");
    EXPECT_EQ(Text(avatar, "TxtGuild"), "帮会：青城");
    EXPECT_EQ(Text(avatar, "TxtAnnouncement"), "hi");
    EXPECT_EQ(CellWidget<host::Image>(avatar, "Image").sprite.name, "clan_3");

    // A text that is no date keeps the age; the rest is written all the same.
    for (const char* birth : {"", "2000-1", "2000-x-1", "2000-13-1", "1-2-3-4"}) {
        SCOPED_TRACE(birth);
        // The five texts are empty, too short, not numeric, out of range in the month and too
        // long. Each is still written to the birth label as it stands.
        info.birth = birth;
        // Changed together with the birth text, so the distance label proves that drawing went on
        // after the date was rejected.
        info.distance = 12;
        view->showAvatar(info);
        // This age comes from the first drawing above, so the loop depends on that call having
        // run.
        EXPECT_EQ(Text(avatar, "TxtAge"), "23岁");
        EXPECT_EQ(Text(avatar, "TxtBirth"), birth);
        EXPECT_EQ(Text(avatar, "TxtDistance"), "12km");
    }
}

// What other players chose (names, guild, announcement, city) shows as typed, never as markup.
TEST_F(TeacherStudentInfoViewTest, OtherPlayersTextsShowTheirMarkupAsTyped) {
    // Mixes a colour, a size and an image tag, so a label that interpreted any of them would show
    // something other than these characters.
    const std::string crafted = "<color=red>红</color><size=80><quad name=../x size=9/>";
    TeacherStudentInfoVO info;
    info.name = crafted;
    info.guild = crafted;
    info.announcement = crafted;
    info.distance = -1;
    view->showAvatar(info);
    view->showCity(crafted);
    // A copy of the same data, so the student button gets the crafted name through its own path.
    TeacherStudentInfoRef student = std::make_shared<TeacherStudentInfoVO>(info);
    const std::vector<TeacherStudentInfoRef> students{student};
    view->setStudentBtns(&students);
    host::GameObject& avatar = *view->tranAvatar;
    for (host::Text* label :
         {&CellWidget<host::Text>(avatar, "TxtName"), &CellWidget<host::Text>(avatar, "TxtGuild"),
          &CellWidget<host::Text>(avatar, "TxtAnnouncement"),
          &CellWidget<host::Text>(view->btnGPS->GetGameObject(), "Text"),
          &CellWidget<host::Text>(view->btnStudent1->GetGameObject(), "TxtName")}) {
        EXPECT_FALSE(label->RendersMarkup()) << label->text;
        // Searched for, not compared whole, because a label may add words of its own, as the
        // guild's does with its prefix.
        EXPECT_NE(label->ShownText().find(crafted), std::string::npos) << label->ShownText();
    }
}

// The text differs for every type, but the sprite changes only for Type_3. The brown row stands
// last, so the blue rows do not show a return from brown to blue.
TEST_F(TeacherStudentInfoViewTest, TheTitleFollowsTheQualification) {
    struct Case {
        TSTeacherQualificationType type;
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {TSTeacherQualificationType::None, "未获得", "tittle_bg_blue"},
        {TSTeacherQualificationType::Type_1, "高级教师", "tittle_bg_blue"},
        {TSTeacherQualificationType::Type_2, "特级教师", "tittle_bg_blue"},
        {TSTeacherQualificationType::Type_3, "天选名师", "tittle_bg_brown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->showQualification(c.type);
        host::GameObject& title = view->btnQualification->GetGameObject();
        EXPECT_EQ(Text(title, "TxtTittle"), c.text);
        EXPECT_EQ(CellWidget<host::Image>(title, "Image").sprite.name, c.sprite);
    }
}

}  // namespace
}  // namespace mentorship_test
