#pragma once

#include <memory>

#include "core/records/IdValueVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentAcceptStudentView;
class TeacherStudentProxy;

// Opens the accept-student screen on either member of the pair, redraws it on every further
// record of the two confirmations, and closes it only when the server's answer says so.
class TeacherStudentAcceptStudentMediator : public host::TableMediator<TeacherStudentAcceptStudentMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentAcceptStudentMediator";
    using Confirmations = IdValueVO<bool, bool>;

    TeacherStudentAcceptStudentMediator();
    ~TeacherStudentAcceptStudentMediator() override;
    static host::InterestTable<TeacherStudentAcceptStudentMediator> Interests();

    TeacherStudentAcceptStudentView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void showViewByType(const Confirmations& state);

private:
    void OnShow(const Confirmations& state);
    void OnClose();
    void OnLoaded(TeacherStudentAcceptStudentView& loaded);

    host::Handle<TeacherStudentAcceptStudentView> view_;
    // The last record of the two confirmations.
    Confirmations latest_{false, false};
    // Whether the screen should be open: shown and not closed since.
    bool wanted_ = false;
    std::shared_ptr<TeacherStudentAcceptStudentMediator*> self_;
};
