#pragma once

#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentProxy;
class TeacherStudentSettingView;

// The preferences screen: one question per answer, the answers kept by the mentorship model;
// the announcement sends them and asks for recommendations, closing drops them.
class TeacherStudentSettingMediator : public host::TableMediator<TeacherStudentSettingMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentSettingMediator";
    static constexpr const char* kEmptyAnnouncement = "请输入你的宣言";

    TeacherStudentSettingMediator();
    ~TeacherStudentSettingMediator() override;
    static host::InterestTable<TeacherStudentSettingMediator> Interests();

    TeacherStudentSettingView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

private:
    void OnShowSetting();
    void Open();
    void OnAddress(const std::string& city);
    void OnLoaded(TeacherStudentSettingView& loaded);
    void BindButtons(TeacherStudentSettingView& screen);
    void OnAnnouncementConfirm();
    void OnClose();
    void Destroy();

    host::Handle<TeacherStudentSettingView> view_;
    std::shared_ptr<TeacherStudentSettingMediator*> self_;
};
