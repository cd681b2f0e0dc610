/*
 * Binds the creation screen's widgets to their paths in the prefab and runs its two delayed
 * actions. Widgets lists one row per widget, with At covering the members that are arrays.
 * PlayIdle and PlayShow share one coroutine, which waits and then calls whatever action the
 * mediator has stored in the view.
 */
#include "login/roles/CreateRoleView.h"

#include <type_traits>
#include <utility>

namespace {

// The row binding element I of an array member of widget pointers.
template <auto Member, std::size_t I>
constexpr WidgetRow<CreateRoleView> At(std::string_view path) {
    using Array = std::remove_reference_t<decltype(std::declval<CreateRoleView&>().*Member)>;
    using W = std::remove_pointer_t<typename Array::value_type>;
    return {path, WidgetKind<W>(), [](CreateRoleView& view, std::string_view at) {
                (view.*Member)[I] = &view.DeclareWidget<W>(at);
            }};
}

}  // namespace

// The size is written here and in the class and has to equal the number of rows. One row too many
// does not compile, while a missing one would leave an empty row at the end.
std::array<WidgetRow<CreateRoleView>, 42> CreateRoleView::Widgets() {
    using V = CreateRoleView;
    // Object names count from 1 and array elements from 0, so "Toggle01" is Toggles[0] and
    // "Button_Skill (3)" is Button_Skill[2].
    return {
        Widget<&V::RaidaBg>("RaidaBg"),
        At<&V::ListRadia, 0>("RaidaBg/Radia01"),
        At<&V::ListRadia, 1>("RaidaBg/Radia02"),
        At<&V::ListRadia, 2>("RaidaBg/Radia03"),
        At<&V::ListRadia, 3>("RaidaBg/Radia04"),
        At<&V::ListRadia, 4>("RaidaBg/Radia05"),
        At<&V::ListRadia, 5>("RaidaBg/Radia06"),
        Widget<&V::LeftGrid>("LeftGrid"),
        At<&V::Toggles, 0>("LeftGrid/Toggle01"),
        At<&V::Toggles, 1>("LeftGrid/Toggle02"),
        At<&V::Toggles, 2>("LeftGrid/Toggle03"),
        At<&V::Toggles, 3>("LeftGrid/Toggle04"),
        At<&V::Toggles, 4>("LeftGrid/Toggle05"),
        At<&V::Toggles, 5>("LeftGrid/Toggle06"),
        Widget<&V::Button_Back>("Button_Back"),
        Widget<&V::Image_Profession>("Image_Profession"),
        Widget<&V::Text_Profession>("Image_Profession/Text_Profession"),
        Widget<&V::Text_Characteristic>("Image_Profession/Image_Characteristic/Text_Characteristic"),
        Widget<&V::Image_Branch>("Image_Branch"),
        Widget<&V::InputField_Name>("Image_Branch/InputField_Name"),
        Widget<&V::Button_RandomName>("Image_Branch/Button_RandomName"),
        Widget<&V::Button_CreateRole>("Image_Branch/Button_CreateRole"),
        Widget<&V::CreateRoleText>("Image_Branch/Button_CreateRole/Text"),
        At<&V::Button_Branch, 0>("Image_Branch/Button_Branch01"),
        At<&V::BranchText, 0>("Image_Branch/Button_Branch01/Text"),
        At<&V::BranchIcon, 0>("Image_Branch/Button_Branch01/Icon"),
        At<&V::Button_Branch, 1>("Image_Branch/Button_Branch02"),
        At<&V::BranchText, 1>("Image_Branch/Button_Branch02/Text"),
        At<&V::BranchIcon, 1>("Image_Branch/Button_Branch02/Icon"),
        At<&V::Button_Branch, 2>("Image_Branch/Button_Branch03"),
        At<&V::BranchText, 2>("Image_Branch/Button_Branch03/Text"),
        At<&V::BranchIcon, 2>("Image_Branch/Button_Branch03/Icon"),
        Widget<&V::Image_Mask>("Image_Mask"),
        Widget<&V::Image_Tips>("Image_Tips"),
        Widget<&V::Text_content>("Image_Tips/Image_BranchDes/Text_content"),
        Widget<&V::Text_Title>("Image_Tips/Image_BranchDes/Text_Title"),
        At<&V::Button_Skill, 0>("Image_Tips/Button_Skill (1)"),
        At<&V::SkillText, 0>("Image_Tips/Button_Skill (1)/Text"),
        At<&V::Button_Skill, 1>("Image_Tips/Button_Skill (2)"),
        At<&V::SkillText, 1>("Image_Tips/Button_Skill (2)/Text"),
        At<&V::Button_Skill, 2>("Image_Tips/Button_Skill (3)"),
        At<&V::SkillText, 2>("Image_Tips/Button_Skill (3)/Text"),
    };
}

// Passes the member's address and not a copy, so an action replaced or cleared during the wait
// takes effect. The address stays good because the coroutine ends with the view.
void CreateRoleView::PlayIdle(float waitTime) { StartCoroutine(Wait(waitTime, &Action_PlayIdle)); }

void CreateRoleView::PlayShow(float waitTime) { StartCoroutine(Wait(waitTime, &Action_PlayShow)); }

// The action is read when the wait ends: the mediator may have set another by then.
host::Task CreateRoleView::Wait(float waitTime, const std::function<void()>* action) {
    // A wait of 0 takes this same path, so an immediate replay still runs through the stored
    // action.
    co_await host::WaitForSeconds{waitTime};
    if (*action) {
        // The call runs on a copy, because the action may itself replace or clear the member,
        // which would destroy the function while it is running.
        const std::function<void()> run = *action;
        run();
    }
}
