#pragma once

#include <array>
#include <string>

#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
}  // namespace host

// The teacher's lesson screen: the three kinds of lesson, each with its friendliness requirement
// and experience bonus, each a button of its own.
class TeacherStudentGivePowerView : public DeclaredView<TeacherStudentGivePowerView> {
public:
    static constexpr const char* kAssetName = "TeacherStudentGivePowerView";
    static constexpr const char* kScreen = "TSGivePowerTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSGivePowerTemplate";

    host::Button* tranGivePower1 = nullptr;
    host::Button* tranGivePower2 = nullptr;
    host::Button* tranGivePower3 = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = TeacherStudentGivePowerView;
        return std::array{
            Widget<&V::tranGivePower1>("TranGivePower1"),
            Widget<&V::tranGivePower2>("TranGivePower2"),
            Widget<&V::tranGivePower3>("TranGivePower3"),
            Widget<&V::btnClose>("BtnClose"),
        };
    }

    // The choice's name, friendliness and bonus; the picture is the template's own.
    void showGivePower(host::Button& node, const std::string& name, const std::string& picture,
                       int friendliness, float expBonus);
};
