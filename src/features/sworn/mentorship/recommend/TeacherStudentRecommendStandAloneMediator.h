#pragma once

#include <memory>
#include <string>

#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentProxy;
class TeacherStudentRecommendStandAloneView;

// The recommendations on a screen of their own. Every way of leaving it destroys it, so each
// opening loads it afresh and binds its buttons once.
class TeacherStudentRecommendStandAloneMediator
    : public host::TableMediator<TeacherStudentRecommendStandAloneMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentRecommendStandAloneMediator";

    TeacherStudentRecommendStandAloneMediator();
    ~TeacherStudentRecommendStandAloneMediator() override;
    static host::InterestTable<TeacherStudentRecommendStandAloneMediator> Interests();

    TeacherStudentRecommendStandAloneView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void showListRecommend();
    void rebindInforItemEvent();
    void onRoleClick(const TeacherStudentInfoVO& record);

private:
    void OnShow();
    void OnLoaded(TeacherStudentRecommendStandAloneView& loaded);
    void OnListUpdate();
    void OnInfoUpdate(const TeacherStudentInfoRef& record);
    void OnAddress(const std::string& city);
    void Redraw();
    void Close();

    host::Handle<TeacherStudentRecommendStandAloneView> view_;
    std::shared_ptr<TeacherStudentRecommendStandAloneMediator*> self_;
};
