/*
 * Drives a paged career screen from two notifications: one carries a clan and sets the start page,
 * the other opens the screen. Once the screen has loaded, the start page becomes the current page,
 * the career id is derived from it, and both are handed to the view. The paging buttons repeat
 * that last part, so the clan must arrive before the screen loads to have an effect on it.
 */
#include "role/screens/talent/RoleCareerTalentMediator.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "role/screens/RoleViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

RoleCareerTalentMediator::RoleCareerTalentMediator()
    : TableMediator(NAME), self_(std::make_shared<RoleCareerTalentMediator*>(this)) {
    RegisterRoleViews();
}

// Nulls the pointer shared with the load and click callbacks, so that one still holding it does
// not point at a destroyed mediator.
RoleCareerTalentMediator::~RoleCareerTalentMediator() { *self_ = nullptr; }

host::InterestTable<RoleCareerTalentMediator> RoleCareerTalentMediator::Interests() {
    return {
        {NotificationConstant::ROLE_CARREER_TALENT_OPEN, &RoleCareerTalentMediator::OnOpen},
        {NotificationConstant::SEND_USERID, &RoleCareerTalentMediator::OnClan},
    };
}

std::int32_t RoleCareerTalentMediator::CareerOfPage(std::int32_t page) {
    switch (page) {
        case 1:
            return 4;
        case 2:
            return 5;
        case 3:
            return 1;
        case 4:
            return 6;
        default:
            return 0;
    }
}

// Inverse of CareerOfPage: clan 5 gives page 2, and page 2 gives career 5. The two switches must
// change together, or the screen opens on another career's page.
std::int32_t RoleCareerTalentMediator::PageOfClan(std::int32_t clan) {
    switch (clan) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 1:
            return 3;
        case 6:
            return 4;
        default:
            return 0;
    }
}

void RoleCareerTalentMediator::OnClan(std::int32_t clan) {
    // A clan without a page leaves the earlier start page in place.
    if (const std::int32_t start = PageOfClan(clan); start != 0) value = start;
}

void RoleCareerTalentMediator::OnOpen() {
    OpenScreenFor<RoleCarrerTalentTemplateView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                                &RoleCareerTalentMediator::OnLoaded);
}

void RoleCareerTalentMediator::OnLoaded(RoleCarrerTalentTemplateView& screen) {
    mRoleCarrerTalent = &screen;
    screen.DeclareWidgets();
    BindClick(screen.Btn_close, self_, [](RoleCareerTalentMediator& me) {
        if (RoleCarrerTalentTemplateView* open = me.mRoleCarrerTalent.Get())
            UIManager::HideUI(open->uiAssetName(), true, true);
    });
    BindClick(screen.Btn_left, self_, &RoleCareerTalentMediator::PageLeft);
    BindClick(screen.Btn_right, self_, &RoleCareerTalentMediator::PageRight);
    // Each load starts again from the clan's page, not from the page last paged to.
    page = value;
    ChangeType();
    ShowPage();
}

void RoleCareerTalentMediator::ChangeType() {
    // A page without a career leaves id as it was. Callers run this before ShowPage, which passes
    // id on.
    if (const std::int32_t career = CareerOfPage(page); career != 0) id = career;
}

void RoleCareerTalentMediator::PageLeft() {
    page = std::max(page - 1, 1);
    ChangeType();
    ShowPage();
}

void RoleCareerTalentMediator::PageRight() {
    page = std::min(page + 1, 6);
    ChangeType();
    ShowPage();
}

void RoleCareerTalentMediator::ShowPage() {
    if (RoleCarrerTalentTemplateView* screen = mRoleCarrerTalent.Get()) screen->setPage(page, id);
}
