/*
 * Fills the grade list and shows the first-PvP guide, each opened by one notification. Both
 * mediators open their screen through OpenScreenFor, which gets the shared slot self_ and a
 * callback that stores the view, declares its widgets and binds its close button. The grade list
 * then goes from Build, which makes rows named by position, to MarkGroup, which finds the player's
 * row again by that name. The guide needs no rows and keeps its state in a stored preference per
 * role.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/PvpGradePo.h"
#include "core/records/SystemParamPo.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/grade/FirstPvpMediator.h"
#include "features/battle/camp/grade/GradeShowMediator.h"
#include "features/dungeons/GradeItemView.h"
#include "host/log/UserLines.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Splits the param of one system row at '|', so "a|b|c" gives three entries. A missing row gives
// an empty list, which Build takes as no rows or as no qualities.
std::vector<std::string> ParamList(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? StringUtil::Split(row->param, '|') : std::vector<std::string>{};
}

}  // namespace

// The grade list.

GradeShowMediator::GradeShowMediator()
    : TableMediator(NAME), self_(std::make_shared<GradeShowMediator*>(this)) {
    UIViewLoader::RegisterView<GradeShowView>("GradeShowView", {GradeShowView::kAssetName});
}

// Nulls the slot shared with the callbacks, so one that still holds the slot reads null and not a
// destroyed mediator.
GradeShowMediator::~GradeShowMediator() { *self_ = nullptr; }

host::InterestTable<GradeShowMediator> GradeShowMediator::Interests() {
    return {{N::UI_SHOW_GRADE_OPEN, &GradeShowMediator::Open}};
}

void GradeShowMediator::Open() {
    OpenScreenFor<GradeShowView>(self_, GradeShowView::kPath, {CanvasLayerOption::Game, true, true, false},
                                 [](GradeShowMediator& m, GradeShowView& view) {
                                     m.m_view = &view;
                                     view.DeclareWidgets();
                                     m.Build(view);
                                 });
}

// Pairs two parallel lists by index, names and qualities, and makes one row for each name. The
// widgets must be declared before this runs, since it reads m_content and m_closeBtn.
void GradeShowMediator::Build(GradeShowView& view) {
    const std::vector<std::string> names = ParamList(76);
    const std::vector<std::string> qualities = ParamList(84);
    const std::shared_ptr<const host::Template> cell = ResourcesMgr::Load(GradeShowView::kItemPath);
    if (!cell) DebugUtil::log("camp: no grade item template; the grade list stays empty", DebugUtil::WARNING);
    int count = 0;
    // Without a template the loop body never runs and count stays 0, yet the close button below is
    // still bound, so the empty list can be closed.
    for (std::size_t i = 0; cell && i < names.size(); ++i) {
        // Positions count from 1. The first name becomes GradeItem1 with icon grade1; the seventh
        // becomes GradeItem7 but takes icon grade5, as min(7, 5) is 5.
        const int position = static_cast<int>(i) + 1;
        GradeItemView* item = UIViewLoader::LoadUITemplate<GradeItemView>(
            *cell, view.m_content->GetGameObject().GetTransform());
        if (!item) continue;
        item->FindParts();
        // A quality list shorter than the names, or an entry that is not a number, falls back to
        // quality 0 for that row.
        const std::int32_t quality =
            i < qualities.size() ? StringUtil::TryParseInt(qualities[i]).value_or(0) : 0;
        if (host::Text* text = item->m_name.Get())
            text->SetMarkup(host::Markup::Own(PvpGradePo::GetQualityColorName(quality, names[i], false)));
        if (host::Image* icon = item->m_gradIcon.Get())
            icon->sprite =
                host::Sprite{"SpriteSheet/camp_ui", "grade" + std::to_string(std::min(position, kIcons))};
        item->GetGameObject().SetName("GradeItem" + std::to_string(position));
        // Holds the last position built, not the number of rows: if the second of three rows fails
        // to load, count is still 3, so MarkGroup reaches GradeItem3.
        count = position;
    }
    std::weak_ptr<GradeShowMediator*> self = self_;
    BindClick(view.m_closeBtn, self, &GradeShowMediator::Close);
    host::UserLines::Say("camp: grade list of " + std::to_string(count) + " groups");
    MarkGroup(view, count);
}

void GradeShowMediator::MarkGroup(GradeShowView& view, int count) {
    const CampProxy* camp = CampProxy::Current();
    if (!camp) return;
    const PvpGradePo* row = StaticDataManager::Instance().GetStaticData<PvpGradePo>(camp->m_campVO.m_grade);
    if (!row) return;
    host::GameObject& content = view.m_content->GetGameObject();
    // Every mark goes off first, so at most one row ends up lit. Positions without a row are
    // passed over.
    for (int i = 1; i <= count; ++i) {
        host::GameObject* item = content.FindChild("GradeItem" + std::to_string(i));
        GradeItemView* cell = item ? item->GetComponent<GradeItemView>() : nullptr;
        if (cell && cell->m_select) cell->m_select->SetActive(false);
    }
    // The grade's groupId is matched against the 1-based position in the row's name, so the order
    // of the names in the system row has to follow the group ids.
    host::GameObject* mine = content.FindChild("GradeItem" + std::to_string(row->groupId));
    GradeItemView* cell = mine ? mine->GetComponent<GradeItemView>() : nullptr;
    if (!cell) return;
    if (cell->m_select) cell->m_select->SetActive(true);
    // The part of the grade's name after '|' is appended to the row's text, so this must run only
    // once for each row built.
    const std::vector<std::string> parts = StringUtil::Split(row->name, '|');
    if (host::Text* text = cell->m_name.Get(); text && parts.size() > 1) text->text += "  " + parts[1];
    host::UserLines::Say("camp: grade list marks group " + std::to_string(row->groupId));
}

// Drops the handle before hiding the view, so a second call finds no view and returns.
void GradeShowMediator::Close() {
    GradeShowView* view = m_view.Get();
    if (!view) return;
    m_view.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}

// The first-PvP guide.

FirstPvpMediator::FirstPvpMediator() : TableMediator(NAME), self_(std::make_shared<FirstPvpMediator*>(this)) {
    UIViewLoader::RegisterView<FirstPvpBarPanel>("FirstPvpBarPanel", {FirstPvpBarPanel::kAssetName});
}

FirstPvpMediator::~FirstPvpMediator() { *self_ = nullptr; }

host::InterestTable<FirstPvpMediator> FirstPvpMediator::Interests() {
    return {{N::OPEN_FIRSTPVP_PANEL, &FirstPvpMediator::Open}};
}

// Without a role nothing is stored, so a later notification can still show the guide. The key
// carries the role id: role 42 uses "FirstPVP42", and another role has its own entry.
void FirstPvpMediator::Open() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return;
    const std::string key = Key(role->roleBaseInfo().roleid);
    if (host::Prefs::GetInt(key) == 1) return;
    host::Prefs::SetInt(key, 1);
    host::UserLines::Say("camp: first-PvP guide");
    OpenScreenFor<FirstPvpBarPanel>(
        self_, FirstPvpBarPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [](FirstPvpMediator& m, FirstPvpBarPanel& view) {
            m.panel = &view;
            view.DeclareWidgets();
            // The click is bound to the view's own handle and not to the mediator, as closing
            // touches nothing but the view.
            BindClick(view.m_BtnClose, host::Handle<FirstPvpBarPanel>(&view), &FirstPvpBarPanel::DestoryUI);
        });
}
