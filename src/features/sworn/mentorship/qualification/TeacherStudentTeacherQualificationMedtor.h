#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentProxy;
class TeacherStudentTeacherQualificationView;

// The teacher qualification screen opened from the info panel: the thresholds of the titles and
// rewards beside the player's graduate counts, and the preview of the reward mount.
class TeacherStudentTeacherQualificationMedtor
    : public host::TableMediator<TeacherStudentTeacherQualificationMedtor> {
public:
    static constexpr const char* NAME = "TeacherStudentTeacherQualificationMedtor";
    // The mount the fashion screen previews.
    static constexpr std::int32_t kMountDressType = 2;
    static constexpr std::int32_t kMountParam = 322;

    TeacherStudentTeacherQualificationMedtor();
    ~TeacherStudentTeacherQualificationMedtor() override;
    static host::InterestTable<TeacherStudentTeacherQualificationMedtor> Interests();

    TeacherStudentTeacherQualificationView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void showView();

private:
    void OnShow();
    void OnConfigUpdate();
    void OnLoaded(TeacherStudentTeacherQualificationView& loaded);
    void Draw();
    void OnPreview();
    void Close();

    host::Handle<TeacherStudentTeacherQualificationView> view_;
    std::shared_ptr<TeacherStudentTeacherQualificationMedtor*> self_;
};
