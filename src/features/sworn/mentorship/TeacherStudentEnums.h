/*
 * Gives names to the integer codes that the mentorship model and its messages cast to and from
 * std::int32_t, so a changed value changes what is sent and how answers are read.
 */
#pragma once

#include <cstdint>

// The mentorship's enumerations; their values travel on the wire and stand in the tables.
enum class TSRelation : std::int32_t { None = -1, Student = 0, Teacher = 1 };
// The bands rise with the level: below the first threshold, the teacher-seeking range, a gap, then
// the range that may take students.
enum class TSLVState : std::int32_t {
    LV_None_1 = 1,
    LV_Can_Have_Teacher = 2,
    LV_None_2 = 3,
    LV_Can_Have_Student = 4
};
// These are selectors, not levels: getTSLV turns them into positions 0, 1, 2 and 8 of system
// parameter 192.
enum class TSLV : std::int32_t {
    Lv_Can_have_Teacher_Min = 1,
    Lv_Can_have_Teacher_Max = 2,
    Lv_Can_have_Student = 3,
    LV_Can_Graduate = 4
};
enum class TSChooseGender : std::int32_t { Male = 1, Female = 2 };
enum class TSWishTSType : std::int32_t { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };
enum class TSWishTSAge : std::int32_t { Type1 = 1, Type2 = 2, Type3 = 3 };
enum class TSWishGPS : std::int32_t { GPS = 1, None_GPS = 2 };
enum class TSPowerType : std::int32_t { Type1 = 1, Type2 = 2, Type3 = 3 };
// Keys of the settings: sendSetting sends P6 as the announcement and the others as entries.
enum class TSSettingProgress : std::int32_t { P1 = 1, P2 = 2, P3 = 3, P4 = 4, P5 = 5, P6 = 6 };
enum class TSRelationType : std::int32_t { As_Student = 0, As_Teacher = 1 };
enum class TSGraduateType : std::int32_t { Graduate_1 = 1, Graduate_2 = 2, Graduate_3 = 3 };
enum class TSSettingHistory : std::int32_t { None = 1, Stuendt_Only = 2, Teacher_Only = 3, Both = 4 };
enum class TSTeacherRewardType : std::int32_t { None = 0, Type_1 = 1, Type_2 = 2, Type_3 = 3, Type_4 = 4 };
enum class TSTeacherQualificationType : std::int32_t { None = 0, Type_1 = 1, Type_2 = 2, Type_3 = 3 };
