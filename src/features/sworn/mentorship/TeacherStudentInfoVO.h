#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One player on the other side of a relation or in a recommendation list, as the relation list,
// the recommendations and the personal details fill it.
struct TeacherStudentInfoVO {
    std::int64_t roleID = 0;
    bool isTeacher = false;
    std::string pic;
    std::int32_t gender = 0;
    // In km as the server reports it; -1 for none.
    float distance = 0;
    std::int32_t lv = 0;
    std::string name;
    std::int32_t clan = 0;
    std::string announcement;
    bool isOnline = false;
    std::string birth;
    std::string guild;
    // The relation's creation, in seconds since 1970-01-01 00:00 UTC.
    std::int32_t createSec = 0;
    std::string city;
    float x = 0;
    float y = 0;
};

using TeacherStudentInfoRef = std::shared_ptr<TeacherStudentInfoVO>;
