#pragma once

#include <cstdint>
#include <memory>

#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "features/sworn/mentorship/entry/TSSelectViewType.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeacherStudentEntryView;
class TeacherStudentProxy;

// The social hub's mentorship tab: loads the tab's screen, picks the panel that fits the player's
// relation and hands the screen to that panel's mediator.
class TeacherStudentEntryMediator : public host::TableMediator<TeacherStudentEntryMediator> {
public:
    static constexpr const char* NAME = "TeacherStudentEntryMediator";

    TeacherStudentEntryMediator();
    ~TeacherStudentEntryMediator() override;
    static host::InterestTable<TeacherStudentEntryMediator> Interests();

    TeacherStudentEntryView* view() const { return view_.Get(); }
    TeacherStudentProxy* teacherStudentProxy = nullptr;

    void setView();
    void showView(TSSelectViewType type);
    void hideView(bool isDes);
    TSSelectViewType getSelectViewType(TSRelation relation) const;
    void selectView(TSSelectViewType type);
    void initView();
    void bindEvent() {}

private:
    void OnShowEntry();
    void OnSelect(std::int32_t type);
    void OnLoaded(TeacherStudentEntryView& loaded, TSSelectViewType type);

    host::Handle<TeacherStudentEntryView> view_;
    std::shared_ptr<TeacherStudentEntryMediator*> self_;
};
