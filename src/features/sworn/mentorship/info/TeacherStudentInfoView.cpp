/*
 * Draws the pair's panel from values the caller hands in: the person shown, the task rows, the
 * grade and the buttons of one side. showStudentInfo and showTeacherInfo are the two full redraws;
 * each sets its buttons, fills the avatar, rows and grade, and ends with its side's graduate
 * button. The finished count and the grade thresholds are not worked out here but come through two
 * callbacks, so these must be set before a redraw for a grade to appear. Methods that reach for
 * the panel's own widgets call Bind first.
 */
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"

#include <algorithm>
#include <optional>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "features/sworn/formation/NewHeadView.h"
#include "features/sworn/mentorship/ApprenticePo.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"

namespace {

host::Text& TextAt(host::GameObject& root, std::string_view path) {
    return CellWidget<host::Text>(root, path);
}

std::string Trimmed(float value) {
    // Distances come as whole kilometres; a fraction keeps one decimal.
    const auto whole = static_cast<long long>(value);
    if (static_cast<float>(whole) == value) return std::to_string(whole);
    std::string text = std::to_string(value);
    // to_string gives six decimals, so the text is cut just behind the first one: 3.25 becomes
    // "3.250000" and then "3.2". The rest is dropped, not rounded.
    return text.substr(0, text.find('.') + 2);
}

const std::vector<ApprenticePo>& Tasks() {
    return StaticDataManager::Instance().GetStaticData<ApprenticePo>();
}

}  // namespace

void TeacherStudentInfoView::OnBound() {
    // The rules text opens and closes with its own button; nothing else reads it.
    const host::Handle<TeacherStudentInfoView> self(this);
    // The close button is switched separately from the text, so both handlers have to change the
    // two together or one would stay on screen without the other.
    BindButton(btnTips, self, [](TeacherStudentInfoView& view) {
        view.tips->SetActive(true);
        SetShown(view.btnCloseTips, true);
    });
    BindButton(btnCloseTips, self, [](TeacherStudentInfoView& view) {
        view.tips->SetActive(false);
        SetShown(view.btnCloseTips, false);
    });
}

// Every relation other than Student gets the teacher's side. That side comes up with both student
// buttons and both recommend buttons; setStudentBtns has to run afterwards to narrow them to the
// real number of students.
void TeacherStudentInfoView::setBtnByRelation(TSRelation relation) {
    Bind();
    const bool student = relation == TSRelation::Student;
    for (host::Button* teacherSide :
         {btnStudent1, btnStudent2, btnQualification, btnTeacherQuit, btnInviteStudentGraduate,
          btnInviteGivePower, btnCheckRecommend1, btnCheckRecommend2})
        SetShown(teacherSide, !student);
    for (host::Button* studentSide :
         {btnTeacher, btnStudentQuit, btnRequestTeacherGraduate, btnRequestGivePower})
        SetShown(studentSide, student);
}

// With a null history the rows and grade keep what was last drawn, while the graduate button is
// switched off, because canGraduate answers false for null.
void TeacherStudentInfoView::showStudentInfo(const TeacherStudentInfoVO& teacher, const History* history) {
    setBtnByRelation(TSRelation::Student);
    showAvatar(teacher);
    showHistory(history);
    showMiniAvatar(*btnTeacher, teacher);
    showProgressState(history);
    SetGraduateButton(btnRequestTeacherGraduate, canGraduate(history));
}

// Sets the buttons itself instead of calling setBtnByRelation, which would show all student and
// recommend buttons again and undo the choice made by setStudentBtns. Those four are left
// untouched here.
void TeacherStudentInfoView::showTeacherInfo(const TeacherStudentInfoVO& student, const History* history,
                                             TSTeacherQualificationType qualification) {
    Bind();
    for (host::Button* shown :
         {btnQualification, btnTeacherQuit, btnInviteStudentGraduate, btnInviteGivePower})
        SetShown(shown, true);
    for (host::Button* hidden : {btnTeacher, btnStudentQuit, btnRequestTeacherGraduate, btnRequestGivePower})
        SetShown(hidden, false);
    showAvatar(student);
    showHistory(history);
    showProgressState(history);
    showQualification(qualification);
    SetGraduateButton(btnInviteStudentGraduate, canGraduate(history));
}

void TeacherStudentInfoView::setStudentGivePowerPoint(std::int32_t points) {
    Bind();
    TextAt(btnRequestGivePower->GetGameObject(), "Text").text = "申请传功\n传功点:" + std::to_string(points);
}

void TeacherStudentInfoView::setTeacherGivePowerPoint(std::int32_t points) {
    Bind();
    TextAt(btnInviteGivePower->GetGameObject(), "Text").text = "邀请传功\n传功点:" + std::to_string(points);
}

// An index other than 0 or 1 clears both outlines.
void TeacherStudentInfoView::highlightOutLine(std::int32_t index) {
    Bind();
    CellObject(btnStudent1->GetGameObject(), "OutLine").SetActive(index == 0);
    CellObject(btnStudent2->GetGameObject(), "OutLine").SetActive(index == 1);
}

// A null list counts as no students. With none, both recommend buttons show; with one, the first
// student button and the second recommend button; with two, only the student buttons. A null entry
// still counts towards the number, but its button is not redrawn.
void TeacherStudentInfoView::setStudentBtns(const std::vector<TeacherStudentInfoRef>* students) {
    Bind();
    const std::size_t count = students ? students->size() : 0;
    SetShown(btnStudent1, count >= 1);
    SetShown(btnStudent2, count >= 2);
    SetShown(btnCheckRecommend1, count == 0);
    SetShown(btnCheckRecommend2, count < 2);
    if (count >= 1 && (*students)[0]) showMiniAvatar(*btnStudent1, *(*students)[0]);
    if (count >= 2 && (*students)[1]) showMiniAvatar(*btnStudent2, *(*students)[1]);
}

void TeacherStudentInfoView::showCity(const std::string& city) {
    Bind();
    TextAt(btnGPS->GetGameObject(), "Text").text = city;
}

// The head component is added on the first draw of a button and reused on later ones, so repeated
// redraws do not pile up components.
void TeacherStudentInfoView::showMiniAvatar(host::Button& button, const TeacherStudentInfoVO& info) {
    host::GameObject& root = button.GetGameObject();
    TextAt(root, "TxtLv").text = std::to_string(info.lv) + "级";
    TextAt(root, "TxtName").text = info.name;
    CellObject(root, "NewHeadTemplate").GetOrAddComponent<NewHeadView>().showView(info.clan, info.gender);
}

void TeacherStudentInfoView::showAvatar(const TeacherStudentInfoVO& info) {
    Bind();
    host::GameObject& root = *tranAvatar;
    if (!info.birth.empty()) {
        if (const std::optional<std::int32_t> age =
                TeacherStudentProxy::getAgeByBirth(info.birth, GameApp::getDateTime()))
            TextAt(root, "TxtAge").text = std::to_string(*age) + "岁";
    }
    TextAt(root, "TxtBirth").text = info.birth;
    TextAt(root, "TxtName").text = info.name;
    // A distance of -1 is a marker and reads as not enabled; other values are printed, so 3 gives
    // "3km".
    TextAt(root, "TxtDistance").text =
        info.distance == -1 ? std::string("未开启") : Trimmed(info.distance) + "km";
    TextAt(root, "TxtGuild").text = "帮会：" + info.guild;
    TextAt(root, "TxtAnnouncement").text = info.announcement;
    CellWidget<host::Image>(root, "Image").sprite =
        host::Sprite{"SpriteSheet/bust_ui", "clan_" + std::to_string(info.clan)};
}

// Keeps one row per task, in the order of the task table, and writes progress into rows that
// already exist where there are enough of them. A null history neither builds nor changes rows.
void TeacherStudentInfoView::showHistory(const History* history) {
    Bind();
    const std::vector<ApprenticePo>& tasks = Tasks();
    std::vector<host::GameObject*> rows;
    // A row whose destruction was requested may still be among the children. Counting it would
    // make the list look complete and send text into a row about to vanish.
    for (std::size_t i = 0; i < tranProgressRoot->ChildCount(); ++i)
        if (host::GameObject& child = tranProgressRoot->GetChild(i); !child.IsDestroyRequested())
            rows.push_back(&child);
    // Too few rows means a full rebuild, not a top-up: with 2 rows and 6 tasks both rows go and 6
    // new ones are made.
    if (history && rows.size() < tasks.size()) {
        for (host::GameObject* row : rows) host::Engine::Destroy(*row);
        rows.clear();
        // The template is loaded once and kept for later rebuilds. If it can't be loaded, plain
        // objects take its place, so the row count still matches the tasks.
        if (!progressItemTemplate)
            progressItemTemplate = host::Resources::Instance().LoadTemplate(kProgressItemPath);
        for (std::size_t i = 0; i < tasks.size(); ++i)
            rows.push_back(progressItemTemplate
                               ? &progressItemTemplate->Instantiate(tranProgressRoot)
                               : &host::GameObject::Create("TSProgressItem", tranProgressRoot));
    }
    if (!history) return;
    for (std::size_t i = 0; i < tasks.size() && i < rows.size(); ++i) {
        const ApprenticePo& task = tasks[i];
        // Progress is capped at the need, so 14 of 10 reads "10/10".
        const std::int32_t progress = std::min(task.needValue, getProgressByTaskType(task.taskType, history));
        TextAt(*rows[i], "TxtName").text = task.taskDescription;
        TextAt(*rows[i], "TxtProgress").text =
            std::to_string(progress) + "/" + std::to_string(task.needValue);
    }
}

// If several entries share the type, the last one in the list wins; a type without an entry gives
// 0.
std::int32_t TeacherStudentInfoView::getProgressByTaskType(std::int32_t taskType, const History* history) {
    if (!history) return 0;
    std::int32_t progress = 0;
    for (const TeacherStudentHistoryVO& entry : *history)
        if (entry.type == taskType) progress = entry.progress;
    return progress;
}

// Without the callback the count is 0.
std::int32_t TeacherStudentInfoView::Completed(const History* history) const {
    return onCalGraduatedProgress ? onCalGraduatedProgress(history) : 0;
}

// Tests the thresholds from the highest grade down, because a count that reaches the top grade
// also passes the lower ones. With thresholds of 3, 5 and 8, a count of 6 fails the first test and
// gets the middle grade. This relies on the thresholds rising from Graduate_1 to Graduate_3. An
// empty history has no grade, whatever the callbacks would return.
std::string TeacherStudentInfoView::GradeText(const History* history) const {
    if (!history || history->empty() || !onCalGraduateCondition) return "不满足出师条件";
    const std::int32_t done = Completed(history);
    if (done >= onCalGraduateCondition(TSGraduateType::Graduate_3)) return "完美出师";
    if (done >= onCalGraduateCondition(TSGraduateType::Graduate_2)) return "优秀出师";
    if (done >= onCalGraduateCondition(TSGraduateType::Graduate_1)) return "及格出师";
    return "不满足出师条件";
}

void TeacherStudentInfoView::showProgressState(const History* history) {
    Bind();
    if (!history) return;
    // The total is the size of the task table, not of the history, which may lack entries for some
    // tasks.
    txtProgress->text = std::to_string(Completed(history)) + "/" + std::to_string(Tasks().size());
    txtProgressState->text = GradeText(history);
}

// More than a query: for a non-null history it also writes the progress text, with the same value
// as showProgressState. The lowest threshold is enough to graduate.
bool TeacherStudentInfoView::canGraduate(const History* history) {
    Bind();
    if (!history) return false;
    const std::int32_t done = Completed(history);
    txtProgress->text = std::to_string(done) + "/" + std::to_string(Tasks().size());
    return !history->empty() && onCalGraduateCondition &&
           done >= onCalGraduateCondition(TSGraduateType::Graduate_1);
}

// Picture and clickability change together, so a button that looks disabled can't be pressed.
void TeacherStudentInfoView::SetGraduateButton(host::Button* button, bool enabled) {
    if (!button) return;
    CellWidget<host::Image>(button->GetGameObject(), "").sprite =
        host::Sprite{"SpriteSheet/common_ui", enabled ? "img_big_btn_0" : "img_big_btn_1"};
    button->interactable = enabled;
}

// Types without a case keep the defaults, the "not obtained" title on blue. Type_1 and Type_2
// change only the text; Type_3 also changes the background.
void TeacherStudentInfoView::showQualification(TSTeacherQualificationType type) {
    Bind();
    const char* text = "未获得";
    const char* sprite = "tittle_bg_blue";
    switch (type) {
        case TSTeacherQualificationType::Type_1:
            text = "高级教师";
            break;
        case TSTeacherQualificationType::Type_2:
            text = "特级教师";
            break;
        case TSTeacherQualificationType::Type_3:
            text = "天选名师";
            sprite = "tittle_bg_brown";
            break;
        default:
            break;
    }
    host::GameObject& root = btnQualification->GetGameObject();
    CellWidget<host::Image>(root, "Image").sprite = host::Sprite{"SpriteSheet/teacher_student", sprite};
    TextAt(root, "TxtTittle").text = text;
}
