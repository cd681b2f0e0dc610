/*
 * Finishes the wiring of the leaderboard screen after the declared widgets are found: containers,
 * numbered column titles and podium parts are looked up by name, then the template objects are
 * switched off. It relies on the widget list in the header, because some containers and all the
 * templates come from it.
 */
#include "features/circle/leaderboard/RankView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

void RankView::BindParts() {
    // Runs on every call, ahead of the guard, because the lines below dereference pointers it
    // fills, such as RankFilterGroup and the templates.
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    RankFilterParent = &RankFilterGroup->GetGameObject();
    TabLevelParent = &CellObject(GetGameObject(), "TabLevelParent");
    RankListParent = &CellObject(GetGameObject(), "Scroll/RankListParent");
    // Object names count from 1 while the array counts from 0, so entry 0 takes "RankListTitle1"
    // and entry 4 "RankListTitle5".
    for (std::size_t n = 0; n < RankListTitle.size(); ++n)
        RankListTitle[n] = &DeclareWidget<host::Text>("RankListTitle" + std::to_string(n + 1));
    for (std::size_t n = 0; n < podium.size(); ++n) {
        const std::string k = std::to_string(n + 1);
        Slot& slot = podium[n];
        slot.HeadBg = &DeclareWidget<host::Button>("HeadBg" + k);
        slot.HeadIcon = &DeclareWidget<host::Image>("HeadIcon" + k);
        slot.Camp = &DeclareWidget<host::Image>("Camp" + k);
        slot.RoleLevelBg = &DeclareWidget<host::Image>("RoleLevelBg" + k);
        slot.RoleLevelText = &DeclareWidget<host::Text>("RoleLevelText" + k);
        slot.RoleName = &DeclareWidget<host::Text>("RoleName" + k);
        slot.RoleSore = &DeclareWidget<host::Text>("RoleSore" + k);
        slot.RankBg = &DeclareWidget<host::Image>("RankBg" + k);
        slot.RankIcon = &DeclareWidget<host::Image>("RankIcon" + k);
    }
    const host::Component* templates[] = {
        TabLevel1,   TabLevel2, RankFilterItemArrowLeft, RankFilterItemMid, RankFilterItemArrowRight,
        RankListItem};
    for (const host::Component* kept : templates) kept->GetGameObject().SetActive(false);
}
