#pragma once

#include <array>
#include <memory>

#include "features/team/model/TeamSVO.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

class NewHeadView;
namespace host {
class Button;
class Text;
}  // namespace host

// The screen both members of a two-player team see while the teacher takes the other as student:
// the captain drawn as the teacher, each side's confirmation, and the one confirm button of the
// player's own side.
class TeacherStudentAcceptStudentView : public DeclaredView<TeacherStudentAcceptStudentView> {
public:
    static constexpr const char* kAssetName = "TeacherStudentAcceptStudentView";
    static constexpr const char* kScreen = "TSAcceptStudentTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSAcceptStudentTemplate";

    host::Button* btnStudentConfirm = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* txtTeacherName = nullptr;
    host::Text* txtStudentName = nullptr;
    host::Text* txtTeacherConfirm = nullptr;
    host::Text* txtStudentConfirm = nullptr;
    host::Text* txtTwoName = nullptr;
    host::Button* btnTeacherConfirm = nullptr;
    NewHeadView* teacherHead = nullptr;
    NewHeadView* studentHead = nullptr;

    static auto Widgets() {
        using V = TeacherStudentAcceptStudentView;
        return std::array{
            Widget<&V::btnStudentConfirm>("BtnStudentConfirm"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::txtTeacherName>("Teacher/TxtName"),
            Widget<&V::txtStudentName>("Student/TxtName"),
            Widget<&V::txtTeacherConfirm>("Teacher/TxtConfirm"),
            Widget<&V::txtStudentConfirm>("Student/TxtConfirm"),
            Widget<&V::txtTwoName>("TxtTwoName"),
            Widget<&V::btnTeacherConfirm>("BtnTeacherConfirm"),
        };
    }

    // The side's button, then the two members and their confirmations when the team is a pair.
    void showView(const std::shared_ptr<TeamSVO>& team, bool teacherSide, bool teacherConfirmed,
                  bool studentConfirmed);
    void showHead(const TeamSVO& team, bool teacherConfirmed, bool studentConfirmed);
};
