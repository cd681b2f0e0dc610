#pragma once

#include <memory>

#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class Character;
class TeacherStudentGivePowerView;
class TeacherStudentProxy;

// The teacher's lesson screen, opened when a lesson with a student standing close can start: a
// choice closes it and asks the model for that kind of lesson. Every exit destroys it, so each
// opening fills and binds it anew.
class TeacherStudentGivePowerMediator : public host::TableMediator<TeacherStudentGivePowerMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentGivePowerMediator";

    TeacherStudentGivePowerMediator();
    ~TeacherStudentGivePowerMediator() override;
    static host::InterestTable<TeacherStudentGivePowerMediator> Interests();

    TeacherStudentGivePowerView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    // The lesson as the scene shows it, when the server has taken it: the player and the other
    // side turn to each other and both play it. A side that is not in the scene is left out.
    void playGivePowerAnim();
    static void playGivePowerAnim(Character* c);
    static void faceToFace(Character* a, Character* b);

private:
    void OnShow();
    void OnLoaded(TeacherStudentGivePowerView& loaded);
    void Close();
    void Choose(TSPowerType kind);

    host::Handle<TeacherStudentGivePowerView> view_;
    std::shared_ptr<TeacherStudentGivePowerMediator*> self_;
};
