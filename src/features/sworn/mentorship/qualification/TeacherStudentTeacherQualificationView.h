#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Text;
}  // namespace host

// What a teacher needs for each title or reward, and how many students he graduated by grade.
class TeacherStudentTeacherQualificationView : public DeclaredView<TeacherStudentTeacherQualificationView> {
public:
    static constexpr const char* kAssetName = "TSQualificationtTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSQualificationtTemplate";

    host::Text* txtGraduate1 = nullptr;
    host::Text* txtGraduate2 = nullptr;
    host::Text* txtGraduate3 = nullptr;
    host::Text* txtGraduate4 = nullptr;
    host::Text* txtGraduateTittle1 = nullptr;
    host::Text* txtGraduateTittle2 = nullptr;
    host::Text* txtGraduateTittle3 = nullptr;
    host::Text* txtGraduateTittle4 = nullptr;
    host::Button* btnPreview = nullptr;
    host::Text* txtGraduateType1Num = nullptr;
    host::Text* txtGraduateType2Num = nullptr;
    host::Text* txtGraduateType3Num = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = TeacherStudentTeacherQualificationView;
        return std::array{
            Widget<&V::txtGraduate1>("TxtGraduate1"),
            Widget<&V::txtGraduate2>("TxtGraduate2"),
            Widget<&V::txtGraduate3>("TxtGraduate3"),
            Widget<&V::txtGraduate4>("TxtGraduate4"),
            Widget<&V::txtGraduateTittle1>("TxtGraduateTittle1"),
            Widget<&V::txtGraduateTittle2>("TxtGraduateTittle2"),
            Widget<&V::txtGraduateTittle3>("TxtGraduateTittle3"),
            Widget<&V::txtGraduateTittle4>("TxtGraduateTittle4"),
            Widget<&V::btnPreview>("BtnPreview"),
            Widget<&V::txtGraduateType1Num>("TxtGraduateType1Num/Text"),
            Widget<&V::txtGraduateType2Num>("TxtGraduateType2Num/Text"),
            Widget<&V::txtGraduateType3Num>("TxtGraduateType3Num/Text"),
            Widget<&V::btnClose>("BtnClose"),
        };
    }

    // The four thresholds: two pass counts and two perfect counts, each with its title.
    void showGraduate(std::int32_t num1, std::int32_t num2, std::int32_t num3, std::int32_t num4);
    // The counts by grade; a map of two entries or fewer leaves the texts as they are.
    void showGraduated(const std::map<TSGraduateType, std::int32_t>* graduateNum);
};
