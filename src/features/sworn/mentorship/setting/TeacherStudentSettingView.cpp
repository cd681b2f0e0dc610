/*
 * Fills the question screen from two inputs: how many questions are answered and whether the
 * player is on the teacher side. showView sets the progress marks, then the texts, then the one
 * visible panel. Each public method calls DeclareWidgets itself, so it can also be called alone.
 */
#include "features/sworn/mentorship/setting/TeacherStudentSettingView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

host::Text& QuestionText(host::GameObject& content, const char* panel) {
    return WidgetOn<host::Text>(CellObject(content, std::string(panel) + "/TxtQuestion"));
}

// Writes to the button's child named Text; a null button is left alone.
void Caption(host::Button* button, const char* text) {
    if (button) WidgetOn<host::Text>(CellObject(button->GetGameObject(), "Text")).text = text;
}

}  // namespace

void TeacherStudentSettingView::showView(const TeacherStudentProxy::Setting& answers, bool teacherSide) {
    DeclareWidgets();
    showProgress(answers.size());
    showContent(teacherSide);
    setContent(answers.size());
}

void TeacherStudentSettingView::showProgress(std::size_t answered) {
    DeclareWidgets();
    // Lights the answered questions and the current one: with two answers, children 0, 1 and 2 are
    // active.
    for (std::size_t i = 0; i < tranProgress->ChildCount(); ++i)
        tranProgress->GetChild(i).SetActive(i <= answered);
}

void TeacherStudentSettingView::showContent(bool teacherSide) {
    DeclareWidgets();
    host::GameObject& content = *tranTSContent;
    QuestionText(content, "WishTSGender").text = teacherSide ? "你希望的徒弟性别" : "你希望的师傅性别";
    QuestionText(content, "WishTSType").text = teacherSide ? "你希望的徒弟类型" : "你希望的师傅类型";
    // Only the captions depend on the side. The first button reads 小鸟依人 for a teacher and 温柔体贴 for
    // a student, yet the mediator stores Type1 for both.
    const std::array<const char*, 4> types =
        teacherSide ? std::array<const char*, 4>{"小鸟依人", "英俊潇洒", "幽默健谈", "勤奋刻苦"}
                    : std::array<const char*, 4>{"温柔体贴", "战力达人", "颜值爆表", "认真负责"};
    const std::array<host::Button*, 4> typeButtons = {btnTSType1, btnTSType2, btnTSType3, btnTSType4};
    for (std::size_t i = 0; i < types.size(); ++i) Caption(typeButtons[i], types[i]);
    QuestionText(content, "WishTSAge").text = teacherSide ? "你希望的徒弟年纪" : "你希望的师傅年纪";
    Caption(btnTSAge1, "80后暖心男");
    Caption(btnTSAge2, "90后小鲜肉");
    Caption(btnTSAge3, "我随意");
    QuestionText(content, "WishGPS").text = teacherSide ? "为你推荐附近的徒弟" : "为你推荐附近的师傅";
    QuestionText(content, "Announcement").text = teacherSide ? "写下你的收徒宣言" : "写下你的拜师宣言";
    // Runs on each showView, so text typed earlier does not survive a redraw.
    inputAnnouncement->SetText("");
}

void TeacherStudentSettingView::setContent(std::size_t answered) {
    DeclareWidgets();
    // Exactly one child matches while answers are missing; once the count reaches the number of
    // children, all panels are hidden.
    for (std::size_t i = 0; i < tranTSContent->ChildCount(); ++i)
        tranTSContent->GetChild(i).SetActive(i == answered);
}

std::string TeacherStudentSettingView::Question(std::size_t panel) {
    DeclareWidgets();
    // Panel 0 gets no text from showContent, so it gives an empty string, as does an index past
    // the last panel.
    if (panel == 0 || panel >= kPanels.size()) return {};
    return QuestionText(*tranTSContent, kPanels[panel]).text;
}
