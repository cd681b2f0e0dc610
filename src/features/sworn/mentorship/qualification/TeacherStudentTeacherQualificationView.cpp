/*
 * Fills the text widgets of the teacher qualification screen: one method writes the four
 * thresholds with their fixed titles, the other the player's own counts by grade. Both call
 * DeclareWidgets before they write through a widget pointer, and neither needs the other to have
 * run.
 */
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationView.h"

#include <string>

#include "host/widgets/Graphic.h"

void TeacherStudentTeacherQualificationView::showGraduate(std::int32_t num1, std::int32_t num2,
                                                          std::int32_t num3, std::int32_t num4) {
    DeclareWidgets();
    txtGraduate1->text = "及格出师" + std::to_string(num1) + "人";
    txtGraduateTittle1->text = "高级教师";
    txtGraduate2->text = "及格出师" + std::to_string(num2) + "人";
    txtGraduateTittle2->text = "特技教师";
    txtGraduate3->text = "完美出师" + std::to_string(num3) + "人";
    txtGraduateTittle3->text = "专属坐骑";
    txtGraduate4->text = "完美出师" + std::to_string(num4) + "人";
    txtGraduateTittle4->text = "天选名师";
}

void TeacherStudentTeacherQualificationView::showGraduated(
    const std::map<TSGraduateType, std::int32_t>* graduateNum) {
    // The test is on the number of entries, not on which grades they are: with three entries that
    // lack one of the grades below, that grade reads 0.
    if (!graduateNum || graduateNum->size() <= 2) return;
    DeclareWidgets();
    const auto count = [graduateNum](TSGraduateType grade) {
        const auto found = graduateNum->find(grade);
        return std::to_string(found == graduateNum->end() ? 0 : found->second);
    };
    txtGraduateType1Num->text = count(TSGraduateType::Graduate_1);
    txtGraduateType2Num->text = count(TSGraduateType::Graduate_2);
    txtGraduateType3Num->text = count(TSGraduateType::Graduate_3);
}
