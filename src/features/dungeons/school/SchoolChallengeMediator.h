#pragma once

#include <array>
#include <memory>

#include "features/dungeons/school/SchoolChallengeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class SchoolChallengeGradeItemView;
class SchoolChallengeItemView;
class SchoolChallengeProxy;
struct SchoolChallengeVO;

// The school challenge screen, built anew at each opening: the grades with their medals and
// unlocks, the opponents to challenge, the treasure boxes, and the links to the shop, the
// assistant and the leaderboards.
class SchoolChallengeMediator : public host::TableMediator<SchoolChallengeMediator> {
public:
    static constexpr const char* NAME = "SchoolChallengeMediator";
    static constexpr std::size_t kChiefRows = 6;
    static constexpr std::size_t kTeacherRows = 3;

    SchoolChallengeMediator();
    ~SchoolChallengeMediator() override;
    static host::InterestTable<SchoolChallengeMediator> Interests();

    void OnOpen();
    void OnUpdate();
    void OnClose();
    void OnBox(std::int32_t box);

    SchoolChallengeView* View() const { return view_.Get(); }
    SchoolChallengeGradeItemView* GradeRow(std::int32_t grade) const;
    SchoolChallengeItemView* ChiefRow(std::size_t i) const { return chiefs_[i].Get(); }
    SchoolChallengeItemView* TeacherRow(std::size_t i) const { return teachers_[i].Get(); }
    SchoolChallengeItemView* ProfessionRow() const { return profession_.Get(); }

    // Fetched at construction; the current facade's when there was none then.
    SchoolChallengeProxy* schoolProxy = nullptr;

private:
    SchoolChallengeProxy* School() const;
    void Init(SchoolChallengeView& view);
    void BuildRows(SchoolChallengeView& view);
    void SelectGrade(std::int32_t grade, bool on);
    void Report(const SchoolChallengeProxy& school);

    host::Handle<SchoolChallengeView> view_;
    std::array<host::Handle<SchoolChallengeGradeItemView>, 3> grades_{};
    std::array<host::Handle<SchoolChallengeItemView>, kChiefRows> chiefs_{};
    std::array<host::Handle<SchoolChallengeItemView>, kTeacherRows> teachers_{};
    host::Handle<SchoolChallengeItemView> profession_;
    std::shared_ptr<SchoolChallengeMediator*> self_;
};
