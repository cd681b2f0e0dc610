#pragma once

#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GameCD;
class RoleInfoProxy;
class TeacherStudentEntryView;
class TeacherStudentInfoView;
class TeacherStudentProxy;

// The pair's info panel of the mentorship screen: takes the panel from the entry screen, asks for
// the relation and the configuration, keeps asking for the configuration every 30 seconds while
// the panel is shown, and redraws the side of the relation whenever member data arrives.
class TeacherStudentInfoMediator : public host::TableMediator<TeacherStudentInfoMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentInfoMediator";
    static constexpr float kConfigRate = 30;

    TeacherStudentInfoMediator();
    ~TeacherStudentInfoMediator() override;
    static host::InterestTable<TeacherStudentInfoMediator> Interests();

    TeacherStudentInfoView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    std::shared_ptr<GameCD> gameCD;

    void showView(TeacherStudentEntryView& entry);
    void showViewByRelation();
    void showTeacherByStudentIndex();

private:
    // The body is the entry screen, as a pointer.
    void OnShow(const host::Notification& notification);
    void OnInfoUpdate();
    void OnAddress(const std::string& city);
    void bindEvent(TeacherStudentInfoView& panel);
    void OnConfigTick(GameCD& cd);
    std::int64_t Me() const;

    host::Handle<TeacherStudentInfoView> view_;
    std::shared_ptr<TeacherStudentInfoMediator*> self_;
};
