/*
 * Keeps the HUD's strip of reminder buttons, one for each reminder id. On attaches and builds the
 * strip, updateItemView refreshes a button or copies one from a hidden template, and delItemView
 * removes it. dicItemView finds the button for an id, while Items reads the scene children
 * instead, so both have to be considered when buttons are added or removed.
 */
#include "features/activity/ActivityGroupView.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityGroupItemView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"

namespace {

constexpr glm::vec3 kTeamButtonAt{0, 50, 0};

// Names a reminder for the log lines; an id without a static row appears as its number.
std::string Named(std::int32_t id) {
    if (id == ActivityNotifyMessageVo::kTeamId) return "the team's applicants";
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(id);
    return row ? row->name : std::to_string(id);
}

// The active flag applies only to a child made here; one from the layout keeps its own state.
host::GameObject& ChildOrMade(host::GameObject& group, const char* name, bool active) {
    if (host::GameObject* found = group.FindChild(name)) return *found;
    host::GameObject& made = host::GameObject::Create(name, &group);
    made.SetActive(active);
    return made;
}

}  // namespace

// Repeated calls for the same group return the same strip, and Build runs here only when the
// component is new.
ActivityGroupView& ActivityGroupView::On(host::GameObject& group) {
    if (ActivityGroupView* strip = group.GetComponent<ActivityGroupView>()) return *strip;
    ActivityGroupView& strip = group.AddComponent<ActivityGroupView>();
    strip.Build();
    return strip;
}

void ActivityGroupView::Build() {
    host::GameObject& group = GetGameObject();
    // Has to be read before the next line, which makes the parent if it is missing.
    const bool laidOut = group.FindChild(kParent) != nullptr;
    parent = &ChildOrMade(group, kParent, true);
    // Without a layout the buttons line up side by side.
    if (!laidOut) host::Template::AddWidget(*parent, "HorizontalLayout");
    // The two templates stay hidden; their copies are what the player sees.
    activityChild = &ChildOrMade(group, kActivityChild, false);
    teamChild = &ChildOrMade(group, kTeamChild, false);
}

// A button like the template, placed under the strip's parent with the template's local layout;
// the button's parts come from its own list where the template has none.
ActivityGroupItemView& ActivityGroupView::CopyOf(host::GameObject& templ) {
    host::GameObject& copy = host::GameObject::Create(templ.Name(), parent.Get());
    host::Transform& at = copy.GetTransform();
    at.SetLocalPosition(templ.GetTransform().LocalPosition());
    at.SetLocalRotation(templ.GetTransform().LocalRotation());
    at.SetLocalScale(templ.GetTransform().LocalScale());
    ActivityGroupItemView& item = copy.AddComponent<ActivityGroupItemView>();
    item.Build();
    return item;
}

void ActivityGroupView::setData(const std::vector<ActivityNotifyMessageVo>& datas) {
    // Adds and refreshes only: a button whose id isn't in the list stays until delItemView is
    // called for it.
    for (const ActivityNotifyMessageVo& vo : datas) updateItemView(vo);
}

void ActivityGroupView::updateItemView(const ActivityNotifyMessageVo& vo) {
    if (!parent) Build();
    if (auto found = dicItemView.find(vo.id); found != dicItemView.end()) {
        // The button may have been destroyed elsewhere, leaving an empty handle. The stale entry
        // is dropped and a new button made below.
        if (found->second) {
            found->second->SetData(vo);
            return;
        }
        dicItemView.erase(found);
    }
    ActivityGroupItemView* item = nullptr;
    if (vo.notifyType == NotifyMessageType::Team) {
        item = &CopyOf(*teamChild);
        // Replaces the position copied from the template, so the team button's place doesn't
        // depend on it.
        item->GetGameObject().GetTransform().SetLocalPosition(kTeamButtonAt);
    } else {
        item = &CopyOf(*activityChild);
    }
    // Activates the copy itself; the template stays hidden.
    item->GetGameObject().SetActive(true);
    item->SetData(vo);
    dicItemView[vo.id] = item;
    host::UserLines::Say("notify strip: a reminder for " + Named(vo.id) + " shows");
}

void ActivityGroupView::delItemView(std::int32_t id) {
    const auto found = dicItemView.find(id);
    if (found == dicItemView.end()) return;
    // The handle is copied out first, because erasing the entry invalidates found.
    host::Handle<ActivityGroupItemView> item = found->second;
    dicItemView.erase(found);
    // The entry goes even if the button is already gone, so a later reminder with this id starts
    // afresh.
    if (item) host::Engine::Destroy(item->GetGameObject());
    host::UserLines::Say("notify strip: the reminder for " + Named(id) + " is gone");
}

std::vector<ActivityGroupItemView*> ActivityGroupView::Items() const {
    std::vector<ActivityGroupItemView*> items;
    if (!parent) return items;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        host::GameObject& child = parent->GetChild(i);
        // A destroyed button can still be a child for a while after delItemView, so those marked
        // for destruction are left out.
        if (child.IsDestroyRequested()) continue;
        if (auto* item = child.GetComponent<ActivityGroupItemView>()) items.push_back(item);
    }
    return items;
}
