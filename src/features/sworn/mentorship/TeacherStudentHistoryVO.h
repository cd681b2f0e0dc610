#pragma once

#include <cstdint>

// One graduation task's progress in a relation: the task type of `ApprenticePo` (1 is the
// friendliness between teacher and student) and the value reached.
struct TeacherStudentHistoryVO {
    std::int32_t type = 0;
    std::int32_t progress = 0;
};
