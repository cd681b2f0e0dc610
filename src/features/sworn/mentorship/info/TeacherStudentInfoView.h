#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "features/sworn/mentorship/TeacherStudentHistoryVO.h"
#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Text;
class Template;
}  // namespace host

// The pair's info panel of the mentorship screen: the person shown (the teacher to a student,
// the chosen one of up to two students to a teacher), the graduation tasks with their progress,
// the grade reached, the teacher's title and the buttons of each side. It keeps no state: the
// controller draws it from the mentorship model each time member data arrives.
class TeacherStudentInfoView : public DeclaredCell<TeacherStudentInfoView> {
public:
    static constexpr const char* kType = "TeacherStudentInfoView";
    static constexpr const char* kProgressItemPath = "UI/TeacherStudent/TSProgressItemTemplate";

    using History = std::vector<TeacherStudentHistoryVO>;
    using DelegateInt_TSGraduateType = std::function<std::int32_t(TSGraduateType)>;
    using DelegateCalGraduatedProgress = std::function<std::int32_t(const History*)>;

    host::Button* btnStudent1 = nullptr;
    host::Button* btnStudent2 = nullptr;
    host::Button* btnQualification = nullptr;
    host::Button* btnTeacherQuit = nullptr;
    host::Button* btnInviteStudentGraduate = nullptr;
    host::Button* btnInviteGivePower = nullptr;
    host::Button* btnCheckRecommend1 = nullptr;
    host::Button* btnCheckRecommend2 = nullptr;
    host::Button* btnTeacher = nullptr;
    host::Button* btnStudentQuit = nullptr;
    host::Button* btnRequestTeacherGraduate = nullptr;
    host::Button* btnRequestGivePower = nullptr;
    host::Button* btnGPS = nullptr;
    host::GameObject* tranAvatar = nullptr;
    host::Text* txtProgress = nullptr;
    host::Text* txtProgressState = nullptr;
    host::Button* btnProgressTip = nullptr;
    host::GameObject* tranProgressRoot = nullptr;
    std::shared_ptr<const host::Template> progressItemTemplate;
    DelegateInt_TSGraduateType onCalGraduateCondition;
    DelegateCalGraduatedProgress onCalGraduatedProgress;
    host::Button* btnCloseTips = nullptr;
    host::Button* btnTips = nullptr;
    host::GameObject* tips = nullptr;

    static auto Widgets() {
        using V = TeacherStudentInfoView;
        return std::array{
            Widget<&V::btnStudent1>("BtnStudent1"),
            Widget<&V::btnStudent2>("BtnStudent2"),
            Widget<&V::btnQualification>("BtnQualification"),
            Widget<&V::btnTeacherQuit>("BtnTeacherQuit"),
            Widget<&V::btnInviteStudentGraduate>("BtnInviteStudentGraduate"),
            Widget<&V::btnInviteGivePower>("BtnInviteGivePower"),
            Widget<&V::btnCheckRecommend1>("BtnCheckRecommend1"),
            Widget<&V::btnCheckRecommend2>("BtnCheckRecommend2"),
            Widget<&V::btnTeacher>("BtnTeacher"),
            Widget<&V::btnStudentQuit>("BtnStudentQuit"),
            Widget<&V::btnRequestTeacherGraduate>("BtnRequestTeacherGraduate"),
            Widget<&V::btnRequestGivePower>("BtnRequestGivePower"),
            Widget<&V::btnGPS>("BtnGPS"),
            ObjectAt<&V::tranAvatar>("TranAvatar"),
            Widget<&V::txtProgress>("TxtProgress"),
            Widget<&V::txtProgressState>("TxtProgressState"),
            Widget<&V::btnProgressTip>("BtnProgressTip"),
            ObjectAt<&V::tranProgressRoot>("TranProgressRoot"),
            Widget<&V::btnCloseTips>("BtnCloseTips"),
            Widget<&V::btnTips>("BtnTips"),
            ObjectAt<&V::tips>("Tips"),
        };
    }

    // A student's view of the teacher, with the pair's progress.
    void showStudentInfo(const TeacherStudentInfoVO& teacher, const History* history);
    // A teacher's view of a student, with the pair's progress and the teacher's title.
    void showTeacherInfo(const TeacherStudentInfoVO& student, const History* history,
                         TSTeacherQualificationType qualification);
    void setStudentGivePowerPoint(std::int32_t points);
    void setTeacherGivePowerPoint(std::int32_t points);
    void highlightOutLine(std::int32_t index);
    void setStudentBtns(const std::vector<TeacherStudentInfoRef>* students);
    void showCity(const std::string& city);
    void setBtnByRelation(TSRelation relation);

    void showMiniAvatar(host::Button& button, const TeacherStudentInfoVO& info);
    void showAvatar(const TeacherStudentInfoVO& info);
    void showHistory(const History* history);
    void showProgressState(const History* history);
    bool canGraduate(const History* history);
    void showQualification(TSTeacherQualificationType type);

    static std::int32_t getProgressByTaskType(std::int32_t taskType, const History* history);
    // The grade text for a completed count, as the thresholds give it.
    std::string GradeText(const History* history) const;

protected:
    void OnBound() override;

private:
    std::int32_t Completed(const History* history) const;
    void SetGraduateButton(host::Button* button, bool enabled);
};
