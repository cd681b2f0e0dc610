/*
 * Switches a camera's colour effects in groups, with one group for each filter value. The static
 * entry takes the main camera, gets or adds the controller on its object and hands the value over;
 * the controller gathers its groups if asked to, disables them all and enables the chosen one. The
 * last value applied is static, so it outlives the camera and its controller.
 */
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"

#include <string>
#include "base/singleton/TestReset.h"

#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/ColorFilterEffect.h"
#include "host/widgets/RenderTexture.h"

TakePhotoFilterType TakePhotoCameraFilterCtrl::s_FilterType = TakePhotoFilterType::None;

namespace {
[[maybe_unused]] const bool kTakePhotoCameraFilterCtrlResetFiled =
    TestReset::File(&TakePhotoCameraFilterCtrl::ResetForTests);
}  // namespace

// The order must match both the enumeration from BlackWhite to OldPhoto and the names in
// GatherGroups, because both index this array by position.
std::array<TakePhotoCameraFilterCtrl::Group*, 12> TakePhotoCameraFilterCtrl::Groups() {
    return {&m_BlackWhite, &m_Cartoon,  &m_MagicmirrorThin, &m_MagicmirrorFat, &m_Warm,   &m_Gray,
            &m_Pale,       &m_OldMovie, &m_OpenEye,         &m_DreamLand,      &m_Recall, &m_OldPhoto};
}

void TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType type) {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // Read before the switch, since ApplyFilterType overwrites it and the comparison below would
    // then never see a change.
    const TakePhotoFilterType before = s_FilterType;
    camera->GetGameObject().GetOrAddComponent<TakePhotoCameraFilterCtrl>().ApplyFilterType(type);
    if (type != before)
        host::UserLines::Say("photo: filter " + std::to_string(static_cast<std::int32_t>(type)));
}

void TakePhotoCameraFilterCtrl::ApplyFilterType(TakePhotoFilterType type) {
    DisableAllFilter();
    SetFilterEnable(GetMonosByType(type), true);
    s_FilterType = type;
}

void TakePhotoCameraFilterCtrl::GatherGroups() {
    if (!groupsFromLooks_) return;
    // Cleared before the work, so later switches reuse the groups; an effect added to the object
    // afterwards joins none until UseGroupsFromLooks is called again.
    groupsFromLooks_ = false;
    static constexpr const char* kLooks[] = {
        "BlackWhite", "Cartoon",  "MagicmirrorThin", "MagicmirrorFat", "Warm",   "Gray",
        "Pale",       "OldMovie", "OpenEye",         "DreamLand",      "Recall", "OldPhoto"};
    const auto groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Group& group = *groups[i];
        group.emplace();
        for (host::ColorFilterEffect* effect : GetGameObject().GetComponents<host::ColorFilterEffect>())
            if (effect->look == kLooks[i]) group->emplace_back(effect);
    }
}

void TakePhotoCameraFilterCtrl::DisableAllFilter() {
    GatherGroups();
    for (Group* group : Groups()) SetFilterEnable(group, false);
}

TakePhotoCameraFilterCtrl::Group* TakePhotoCameraFilterCtrl::GetMonosByType(TakePhotoFilterType type) {
    const auto value = static_cast<std::int32_t>(type);
    const auto first = static_cast<std::int32_t>(TakePhotoFilterType::BlackWhite);
    const auto last = static_cast<std::int32_t>(TakePhotoFilterType::OldPhoto);
    if (value < first || value > last) return nullptr;
    // Warm is 31005, so 31005 - 31001 gives index 4, which is &m_Warm. The pointer is to a member,
    // so it stays valid after the temporary array is gone.
    return Groups()[static_cast<std::size_t>(value - first)];
}

void TakePhotoCameraFilterCtrl::SetFilterEnable(Group* group, bool value) {
    if (!group || !*group) return;
    for (const auto& effect : **group)
        if (host::Component* component = effect.Get()) component->SetEnabled(value);
}
