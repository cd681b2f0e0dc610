/*
 * Draws a two-member team as teacher and student, with names, heads and confirmation texts, and
 * activates the confirm button of the player's own side. showView switches the buttons whatever
 * the team, then leaves the rest to showHead, which draws nothing unless the team is a pair. Both
 * declare the widgets first, because the pointers start null.
 */
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentView.h"

#include <glm/vec4.hpp>

#include "features/sworn/formation/NewHeadView.h"
#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

namespace {

void Confirmation(host::Text& text, bool confirmed) {
    text.text = confirmed ? "已经确认" : "等待确认";
    text.color = confirmed ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.5f, 0.5f, 0.5f, 1);
}

}  // namespace

void TeacherStudentAcceptStudentView::showView(const std::shared_ptr<TeamSVO>& team, bool teacherSide,
                                               bool teacherConfirmed, bool studentConfirmed) {
    DeclareWidgets();
    btnTeacherConfirm->GetGameObject().SetActive(teacherSide);
    btnStudentConfirm->GetGameObject().SetActive(!teacherSide);
    if (team) showHead(*team, teacherConfirmed, studentConfirmed);
}

void TeacherStudentAcceptStudentView::showHead(const TeamSVO& team, bool teacherConfirmed,
                                               bool studentConfirmed) {
    DeclareWidgets();
    if (team.Members.size() != 2 || !team.Members[0] || !team.Members[1]) return;
    // The captain is the teacher, wherever the team lists him.
    const TeamMemberSVO& first = *team.Members[0];
    const TeamMemberSVO& second = *team.Members[1];
    // Only the first member's flag is read: for [A, captain B], B becomes the teacher and A the
    // student.
    const TeamMemberSVO& teacher = first.IsCaptain ? first : second;
    const TeamMemberSVO& student = first.IsCaptain ? second : first;
    // The heads are made on the first draw and reused when later confirmations redraw the pair.
    if (!teacherHead)
        teacherHead =
            &CellObject(GetGameObject(), "Teacher/NewHeadTemplate").GetOrAddComponent<NewHeadView>();
    if (!studentHead)
        studentHead =
            &CellObject(GetGameObject(), "Student/NewHeadTemplate").GetOrAddComponent<NewHeadView>();
    txtTeacherName->text = teacher.Name;
    teacherHead->showView(teacher.Clan, teacher.Gender);
    txtStudentName->text = student.Name;
    studentHead->showView(student.Clan, student.Gender);
    Confirmation(*txtTeacherConfirm, teacherConfirmed);
    Confirmation(*txtStudentConfirm, studentConfirmed);
    // Names stay in team order, so [A, captain B] reads "A,B" although B is the teacher.
    txtTwoName->text = first.Name + "," + second.Name;
}
