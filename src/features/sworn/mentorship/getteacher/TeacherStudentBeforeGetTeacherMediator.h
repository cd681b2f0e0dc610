#pragma once

#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentBeforeGetTeacherView;
class TeacherStudentEntryView;
class TeacherStudentProxy;

// The find-a-teacher panel of the mentorship screen: taken from the entry screen once, bound once,
// and drawn for the player's level band each time it is shown.
class TeacherStudentBeforeGetTeacherMediator
    : public host::TableMediator<TeacherStudentBeforeGetTeacherMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentBeforeGetTeacherMediator";

    TeacherStudentBeforeGetTeacherMediator();
    ~TeacherStudentBeforeGetTeacherMediator() override;
    static host::InterestTable<TeacherStudentBeforeGetTeacherMediator> Interests();

    TeacherStudentBeforeGetTeacherView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void showView(TeacherStudentEntryView& entry);

private:
    // The body is the entry screen, as a pointer.
    void OnShow(const host::Notification& notification);
    void OnAddress(const std::string& city);
    void bindEvent(TeacherStudentBeforeGetTeacherView& panel);

    host::Handle<TeacherStudentBeforeGetTeacherView> view_;
    std::shared_ptr<TeacherStudentBeforeGetTeacherMediator*> self_;
};
