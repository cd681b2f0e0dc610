#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The mentorship model as text: the relation and level band, the teacher or the students, the
// recommended partners, the teaching points and the located city.
class TeacherStudentDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
