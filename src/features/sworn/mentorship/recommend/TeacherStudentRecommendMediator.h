#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentEntryView;
class TeacherStudentProxy;
class TeacherStudentRecommendView;

// The recommendations panel of the mentorship tab: the server's candidates for the player's
// side, redrawn as each answer comes, and contacting one of them.
class TeacherStudentRecommendMediator : public host::TableMediator<TeacherStudentRecommendMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentRecommendMediator";
    static constexpr const char* kContactLine = "拜我为师？三天内我包你出师";
    static constexpr std::int32_t kPrivateChannel = 1010;

    TeacherStudentRecommendMediator();
    ~TeacherStudentRecommendMediator() override;
    static host::InterestTable<TeacherStudentRecommendMediator> Interests();

    TeacherStudentRecommendView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void showListRecommend();
    void rebindInforItemEvent();
    void onRoleClick(const TeacherStudentInfoVO& record);

    // Shared with the stand-alone screen. The candidates of the player's side: the teachers while
    // seeking one, the students on the teacher side, none otherwise.
    static const std::vector<TeacherStudentInfoRef>* ChosenList(const TeacherStudentProxy& model);
    // Opens the conversation with the candidate; a teacher also sends him the fixed line.
    static void Contact(const TeacherStudentProxy& model, const TeacherStudentInfoVO& record);

private:
    void OnShow(const host::Notification& n);
    void OnListUpdate();
    void OnInfoUpdate(const TeacherStudentInfoRef& record);
    void OnAddress(const std::string& city);
    void BindButtons(TeacherStudentRecommendView& panel);

    host::Handle<TeacherStudentRecommendView> view_;
    std::shared_ptr<TeacherStudentRecommendMediator*> self_;
};
