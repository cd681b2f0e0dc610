#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/circle/photo/filter/TakePhotoFilterType.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

// On the main world camera's object: the screen effects of each colour filter, as groups that
// are switched together. A switch first turns every group off, so at most one filter shows; the
// filter chosen last is kept for the process (the template export stores it).
class TakePhotoCameraFilterCtrl : public host::Component {
public:
    static constexpr const char* kType = "TakePhotoCameraFilterCtrl";

    // A group may be missing, empty, or hold references to effects that are gone.
    using Group = std::optional<std::vector<host::Handle<host::Component>>>;

    Group m_BlackWhite;
    Group m_Cartoon;
    Group m_MagicmirrorThin;
    Group m_MagicmirrorFat;
    Group m_Warm;
    Group m_Gray;
    Group m_Pale;
    Group m_OldMovie;
    Group m_OpenEye;
    Group m_DreamLand;
    Group m_Recall;
    Group m_OldPhoto;

    // On the main world camera's controller, added when it has none; nothing at all without a
    // main camera.
    static void SetFilterType(TakePhotoFilterType type);
    // Every group off, then the type's group on, then the type kept; a value outside the table
    // only turns every group off, and is kept all the same.
    void ApplyFilterType(TakePhotoFilterType type);
    void DisableAllFilter();
    // None for None and for any value outside 31001 to 31012.
    Group* GetMonosByType(TakePhotoFilterType type);
    static void SetFilterEnable(Group* group, bool value);

    // Authored with the camera: each group is then the camera object's colour filter effects whose
    // look is the group's name ("Warm" for m_Warm), gathered at the first switch.
    void UseGroupsFromLooks() { groupsFromLooks_ = true; }

    static TakePhotoFilterType s_FilterType;
    static void ResetForTests() { s_FilterType = TakePhotoFilterType::None; }

private:
    std::array<Group*, 12> Groups();
    void GatherGroups();

    bool groupsFromLooks_ = false;
};
