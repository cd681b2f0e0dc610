/*
 * Writes the state of the facade's TeacherStudentProxy as lines of text that start with
 * "mentorship". Write looks the model up, prints the single values and the teacher itself, and
 * hands the three optional lists to People, one line per list. It reads what the model already
 * holds and requests nothing from the server.
 */
#include "features/sworn/mentorship/TeacherStudentDump.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "host/mvc/Facade.h"

namespace {

// "none" means the list was never created, while a created but empty list prints nothing after
// "=". Two entries print as "7:A:-1,9:B:3".
void People(std::ostream& out, const char* which, const std::optional<TeacherStudentProxy::InfoList>& list) {
    out << "mentorship " << which << "=";
    if (!list) {
        out << "none\n";
        return;
    }
    bool first = true;
    for (const TeacherStudentInfoRef& info : *list) {
        // A null entry is skipped before the separator is chosen, so it leaves no stray comma.
        if (!info) continue;
        out << (first ? "" : ",") << info->roleID << ":" << info->name << ":" << info->distance;
        first = false;
    }
    out << "\n";
}

}  // namespace

void TeacherStudentDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* model = facade.RetrieveProxy<TeacherStudentProxy>(TeacherStudentProxy::NAME);
    if (!model) {
        out << "mentorship: none\n";
        return;
    }
    out << "mentorship relation=" << static_cast<int>(model->myRelation());
    // The band reads the level table, which a run without tables lacks.
    try {
        out << " band=" << static_cast<int>(model->myLVState());
    } catch (const std::exception&) {
        out << " band=?";
    }
    out << " points=" << model->studyPoint << " city=\""
        << (model->myAddress && model->myAddress->address_detail ? model->myAddress->address_detail->city
                                                                 : std::string())
        << "\"\n";
    const TeacherStudentInfoRef& teacher = model->myTeacher();
    out << "mentorship teacher=" << (teacher ? std::to_string(teacher->roleID) + ":" + teacher->name : "none")
        << "\n";
    People(out, "students", model->students());
    People(out, "recommended teachers", model->listRecommendTeachers());
    People(out, "recommended students", model->listRecommendStudents());
}
