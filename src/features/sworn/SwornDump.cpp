/*
 * Prints the sworn state to a stream without changing it. Write finds the model through the facade
 * it is given, prints both groups and the votes, then passes the stream on to the mentorship's
 * dump. Without a model it stops after one line, so the mentorship is not printed either.
 */
#include "features/sworn/SwornDump.h"

#include <ostream>

#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/mentorship/TeacherStudentDump.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "host/mvc/Facade.h"

namespace {

void Group(std::ostream& out, const char* which, const NewSwornRef& group) {
    out << "sworn " << which;
    if (!group) {
        out << " none\n";
        return;
    }
    out << " id=" << group->GroupID << " name=\"" << group->GetNameTitle() << "\" formed=" << group->IsTrue
        << " canImg=" << group->CanImg << " members=";
    bool first = true;
    for (const NewSwornSVO::Member& m : *group->Members) {
        out << (first ? "" : ",") << m.ID << ":" << m.Idx;
        first = false;
    }
    out << "\n";
}

}  // namespace

void SwornDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* model = facade.RetrieveProxy<NewSwornProxy>(NewSwornProxy::NAME);
    if (!model) {
        out << "sworn: none\n";
        return;
    }
    Group(out, "current", model->GetSworn());
    Group(out, "confirmed", model->GetDataBaseSworn());
    out << "sworn votes=";
    bool first = true;
    // With no votes the line reads "votes=" followed directly by the VAR part.
    for (const auto& [role, agreed] : model->m_DictMemberVote) {
        out << (first ? "" : ",") << role << ":" << agreed;
        first = false;
    }
    // Any value other than UP is printed as CREATE.
    out << " VAR=" << (NewSwornMode::VAR == NewSwornOpenVar::UP ? "UP" : "CREATE") << "\n";
    TeacherStudentDump::Write(out, facade);
}
