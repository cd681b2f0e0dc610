/*
 * Switches camera filters through the static SetFilterType, which finds the main camera, turns all
 * groups of its controller off and then the chosen group on. A group is a list of components that
 * are enabled together. The chosen value is kept in the static s_FilterType even when no group
 * belongs to it, but stays unchanged when there is no main camera. The tests use hand-filled
 * groups first and then a camera read from a template.
 */
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"

#include <gtest/gtest.h>

#include "base/singleton/TestReset.h"
#include "features/circle/photo/RegisterPhotoComponents.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/ColorFilterEffect.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"

namespace {

// An empty component; its enabled flag is all the tests look at.
class Effect : public host::Component {};

class TakePhotoCameraFilterCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The filter type is static and would carry over from one test to the next, so everything
        // is reset both before and after.
        TestReset::All();
        cameraObject = &host::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<host::Camera>();
        ctrl = &cameraObject->AddComponent<TakePhotoCameraFilterCtrl>();
        warm = &cameraObject->AddComponent<Effect>();
        warmToo = &cameraObject->AddComponent<Effect>();
        gray = &cameraObject->AddComponent<Effect>();
        // The empty reference stands in the middle on purpose: warmToo is reached only if the
        // switching goes on past it.
        ctrl->m_Warm = TakePhotoCameraFilterCtrl::Group{{warm, nullptr, warmToo}};
        ctrl->m_Gray = TakePhotoCameraFilterCtrl::Group{{gray}};
        // A group that is present but holds no components, in contrast to the groups that are not
        // assigned here at all.
        ctrl->m_Pale = TakePhotoCameraFilterCtrl::Group{std::vector<host::Handle<host::Component>>{}};
        // Starts with the three effects off, so that one found enabled later was enabled by the
        // test's own switch.
        ctrl->DisableAllFilter();
    }
    void TearDown() override { TestReset::All(); }

    // Declared before the engine because the engine is constructed from it; members are also
    // destroyed in reverse order, so the clock outlives the engine.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    host::GameObject* cameraObject = nullptr;
    TakePhotoCameraFilterCtrl* ctrl = nullptr;
    Effect* warm = nullptr;
    Effect* warmToo = nullptr;
    Effect* gray = nullptr;
};

TEST_F(TakePhotoCameraFilterCtrlTest, SwitchingIsExclusiveAndNoneOnlyTurnsEveryGroupOff) {
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::None);
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Warm);
    // The empty reference in the group is passed over; the rest is switched.
    EXPECT_TRUE(warm->IsEnabled());
    EXPECT_TRUE(warmToo->IsEnabled());
    EXPECT_FALSE(gray->IsEnabled());
    // No None in between: switching straight from one filter to another has to turn the old group
    // off by itself.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Gray);
    EXPECT_FALSE(warm->IsEnabled());
    EXPECT_FALSE(warmToo->IsEnabled());
    EXPECT_TRUE(gray->IsEnabled());
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::Gray);

    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    EXPECT_FALSE(gray->IsEnabled());
    // None is not 0 but 31000, the value below the filters' own range.
    EXPECT_EQ(static_cast<int>(TakePhotoCameraFilterCtrl::s_FilterType), 31000);

    // Missing and empty groups switch nothing; a value outside the table is kept all the same.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Warm);
    // 31099 has no group, yet choosing it still turns Warm off and is stored as the current type.
    TakePhotoCameraFilterCtrl::SetFilterType(static_cast<TakePhotoFilterType>(31099));
    EXPECT_FALSE(warm->IsEnabled());
    EXPECT_EQ(static_cast<int>(TakePhotoCameraFilterCtrl::s_FilterType), 31099);
    // Pale has an empty group and OldPhoto was never assigned in SetUp. Neither has anything to
    // enable, and the type still changes.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Pale);
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::OldPhoto);
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::OldPhoto);
}

TEST_F(TakePhotoCameraFilterCtrlTest, EachFilterValueNamesItsOwnGroup) {
    // Pairs each value with a pointer to the member that should answer for it, so a swapped pair
    // in GetMonosByType shows up with its number.
    const std::pair<TakePhotoFilterType, TakePhotoCameraFilterCtrl::Group TakePhotoCameraFilterCtrl::*>
        table[] = {
            {TakePhotoFilterType::BlackWhite, &TakePhotoCameraFilterCtrl::m_BlackWhite},
            {TakePhotoFilterType::Cartoon, &TakePhotoCameraFilterCtrl::m_Cartoon},
            {TakePhotoFilterType::MagicmirrorThin, &TakePhotoCameraFilterCtrl::m_MagicmirrorThin},
            {TakePhotoFilterType::MagicmirrorFat, &TakePhotoCameraFilterCtrl::m_MagicmirrorFat},
            {TakePhotoFilterType::Warm, &TakePhotoCameraFilterCtrl::m_Warm},
            {TakePhotoFilterType::Gray, &TakePhotoCameraFilterCtrl::m_Gray},
            {TakePhotoFilterType::Pale, &TakePhotoCameraFilterCtrl::m_Pale},
            {TakePhotoFilterType::OldMovie, &TakePhotoCameraFilterCtrl::m_OldMovie},
            {TakePhotoFilterType::OpenEye, &TakePhotoCameraFilterCtrl::m_OpenEye},
            {TakePhotoFilterType::DreamLand, &TakePhotoCameraFilterCtrl::m_DreamLand},
            {TakePhotoFilterType::Recall, &TakePhotoCameraFilterCtrl::m_Recall},
            {TakePhotoFilterType::OldPhoto, &TakePhotoCameraFilterCtrl::m_OldPhoto},
        };
    // Addresses are compared, not contents: most groups here are equally empty, so comparing
    // contents could not tell them apart.
    for (const auto& [type, group] : table)
        EXPECT_EQ(ctrl->GetMonosByType(type), &(ctrl->*group)) << int(type);
    EXPECT_EQ(ctrl->GetMonosByType(TakePhotoFilterType::None), nullptr);
    EXPECT_EQ(ctrl->GetMonosByType(static_cast<TakePhotoFilterType>(31013)), nullptr);
}

TEST_F(TakePhotoCameraFilterCtrlTest,
       WithoutAMainCameraNothingChangesAndACameraWithoutOneGetsABareController) {
    // The camera object still exists with its controller, but without the tag it is no longer
    // found as the main camera.
    cameraObject->SetTag("Untagged");
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Warm);
    EXPECT_FALSE(warm->IsEnabled());
    // The stored type stays None as well, so it does not claim a filter that no camera is showing.
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::None);

    host::GameObject& other = host::GameObject::Create("World Camera");
    // A second camera takes the tag but has no controller. SetFilterType adds one on demand; its
    // groups are not filled, and the type is stored all the same.
    other.SetTag("MainCamera");
    other.AddComponent<host::Camera>();
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Recall);
    EXPECT_NE(other.GetComponent<TakePhotoCameraFilterCtrl>(), nullptr);
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::Recall);
}

TEST_F(TakePhotoCameraFilterCtrlTest, ACameraAuthoredWithItsTwelveFiltersSwitchesThemByLook) {
    // Comes before the parsing, so that the template can refer to the controller by its type name.
    RegisterPhotoComponents();
    // The fixture's camera gives up its tag so that the one from the template is the main camera.
    cameraObject->SetTag("Untagged");
    // The JSON array is left open here; the loop appends one disabled effect per look, and "]}"
    // closes it when it is parsed. No groups are written, so the controller has to match effects
    // to filters by their look.
    std::string components = R"([{"type": "TakePhotoCameraFilterCtrl"})";
    for (const char* look : {"BlackWhite", "Cartoon", "MagicmirrorThin", "MagicmirrorFat", "Warm", "Gray",
                             "Pale", "OldMovie", "OpenEye", "DreamLand", "Recall", "OldPhoto"})
        components +=
            std::string(R"(, {"type": "ColorFilterEffect", "enabled": false, "look": ")") + look + "\"}";
    const auto rig = host::Template::Parse(R"({"name": "WorldCamera", "components": )" + components + "]}");
    host::GameObject& world = rig->Instantiate(nullptr);
    world.SetTag("MainCamera");
    world.AddComponent<host::Camera>();
    const auto effects = world.GetComponents<host::ColorFilterEffect>();
    // Without this count the loops below would pass on an empty list.
    ASSERT_EQ(effects.size(), 12u);

    // Each effect is compared with its own look, so exactly the matching one may be on and the
    // other eleven must be off.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::MagicmirrorThin);
    for (host::ColorFilterEffect* effect : effects)
        EXPECT_EQ(effect->IsEnabled(), effect->look == "MagicmirrorThin") << effect->look;
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::OldPhoto);
    for (host::ColorFilterEffect* effect : effects)
        EXPECT_EQ(effect->IsEnabled(), effect->look == "OldPhoto") << effect->look;
    // After two switches the last effect is on, so None has something to turn off.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    for (host::ColorFilterEffect* effect : effects) EXPECT_FALSE(effect->IsEnabled()) << effect->look;
}

}  // namespace
