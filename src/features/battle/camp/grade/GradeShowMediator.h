#pragma once

#include <memory>

#include "features/battle/camp/grade/GradeShowView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Opens the grade list from the camp flag of the activity hall's camp page; the list is rebuilt
// on every opening.
class GradeShowMediator : public host::TableMediator<GradeShowMediator> {
public:
    static constexpr const char* NAME = "GradeShowMediator";
    // Rows from the fifth on share the fifth icon.
    static constexpr int kIcons = 5;

    GradeShowMediator();
    ~GradeShowMediator() override;
    static host::InterestTable<GradeShowMediator> Interests();

    void Open();
    void Close();
    GradeShowView* view() const { return m_view.Get(); }

private:
    void Build(GradeShowView& view);
    void MarkGroup(GradeShowView& view, int count);

    host::Handle<GradeShowView> m_view;
    std::shared_ptr<GradeShowMediator*> self_;
};
