#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;
namespace host {
class Button;
class GameObject;
}  // namespace host

// The mentorship screen's panel for a player without a relation: the want-teacher or the
// want-student button by level band, what both sides earn, and the rules and location texts.
class TeacherStudentBeforeGetTeacherView : public DeclaredCell<TeacherStudentBeforeGetTeacherView> {
public:
    static constexpr const char* kType = "TeacherStudentBeforeGetTeacherView";

    host::Button* btnIWantTeacher = nullptr;
    host::Button* btnGPS = nullptr;
    // Not bound: nothing reads them.
    host::Button* btnCheckDetail = nullptr;
    host::Button* btnGPSHelp = nullptr;
    host::Button* btnIWantStudent = nullptr;
    host::GameObject* teacherRewardRoot = nullptr;
    host::GameObject* studentRewardRoot = nullptr;
    host::Button* btnCheckInfo = nullptr;
    host::Button* btnCheckGPS = nullptr;
    host::Button* btnCloseTip = nullptr;
    host::GameObject* infoTips = nullptr;
    host::GameObject* GPSTips = nullptr;
    host::Button* btnOpenGPS = nullptr;
    host::GameObject* canGetStudentTip = nullptr;

    static auto Widgets() {
        using V = TeacherStudentBeforeGetTeacherView;
        return std::array{
            Widget<&V::btnIWantTeacher>("BtnIWantTeacher"),
            Widget<&V::btnGPS>("BtnGPS"),
            Widget<&V::btnIWantStudent>("BtnIWantStudent"),
            ObjectAt<&V::teacherRewardRoot>("TeacherRewardRoot"),
            ObjectAt<&V::studentRewardRoot>("StudentRewardRoot"),
            Widget<&V::btnCheckInfo>("BtnCheckInfo"),
            Widget<&V::btnCheckGPS>("BtnCheckGPS"),
            Widget<&V::btnCloseTip>("BtnCloseTip"),
            ObjectAt<&V::infoTips>("InfoTips"),
            ObjectAt<&V::GPSTips>("GPSTips"),
            Widget<&V::btnOpenGPS>("BtnGPS"),
            ObjectAt<&V::canGetStudentTip>("CanGetStudentTip"),
        };
    }

    // The buttons and the level tip of the band; `studentLevel` is the level that takes students.
    void showRelation(TSLVState band, std::int32_t studentLevel);
    void showCity(const std::string& city);
    // Builds the reward cells once per panel object, the student's first.
    void showRewards();
    void showReawrd(host::GameObject& root, const std::vector<const NewItemPo*>& items);
    void closeTips();

protected:
    void OnBound() override;

private:
    bool rewardsBuilt_ = false;
};
