#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "role/screens/talent/RoleCarrerTalentTemplateView.h"

// The career talent screen, opened from the attribute panel on the page of the role's own career
// and paged left and right.
class RoleCareerTalentMediator : public host::TableMediator<RoleCareerTalentMediator> {
public:
    static constexpr const char* NAME = "RoleCareerTalentMediator";
    static constexpr const char* kPath = "UI/RoleCareerTalentTemplate/RoleCareerTalentTemplate";

    RoleCareerTalentMediator();
    ~RoleCareerTalentMediator() override;
    static host::InterestTable<RoleCareerTalentMediator> Interests();

    // The career shown on a page of 1 to 4, and the page of a clan; 0 for none.
    static std::int32_t CareerOfPage(std::int32_t page);
    static std::int32_t PageOfClan(std::int32_t clan);

    RoleCarrerTalentTemplateView* Screen() const { return mRoleCarrerTalent.Get(); }
    std::int32_t value = 0;
    std::int32_t page = 0;
    std::int32_t id = 0;

    void ChangeType();
    void PageLeft();
    void PageRight();

private:
    void OnClan(std::int32_t clan);
    void OnOpen();
    void OnLoaded(RoleCarrerTalentTemplateView& screen);
    void ShowPage();

    host::Handle<RoleCarrerTalentTemplateView> mRoleCarrerTalent;
    std::shared_ptr<RoleCareerTalentMediator*> self_;
};
