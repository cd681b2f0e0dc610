#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The creation screen: the six clan toggles, the clan's picture and characteristic, the name input
// with the create and random-name buttons, the three school buttons, the school tip with its
// three core skills, and the mask that both hides the staging and takes the taps that replay
// the show.
class CreateRoleView : public DeclaredView<CreateRoleView> {
public:
    static constexpr const char* kAssetName = "CreateRoleView";
    static constexpr std::size_t kClans = 6;
    static constexpr std::size_t kSchools = 3;
    // Where the branch panel stands while the name input is not focused, and while it is.
    static constexpr glm::vec3 InitPos{440, -36, 0};
    static constexpr glm::vec3 ChangePos{440, 270, 0};

    host::Image* RaidaBg = nullptr;
    host::ToggleGroup* LeftGrid = nullptr;
    std::array<host::Toggle*, kClans> Toggles{};
    host::Button* Button_Back = nullptr;
    host::Image* Image_Profession = nullptr;
    host::Text* Text_Profession = nullptr;
    host::Text* Text_Characteristic = nullptr;
    host::Image* Image_Branch = nullptr;
    host::InputField* InputField_Name = nullptr;
    host::Button* Button_RandomName = nullptr;
    host::Button* Button_CreateRole = nullptr;
    host::Text* CreateRoleText = nullptr;
    std::array<host::Button*, kSchools> Button_Branch{};
    std::array<host::Text*, kSchools> BranchText{};
    std::array<host::Image*, kSchools> BranchIcon{};
    host::Image* Image_Mask = nullptr;
    host::Button* Image_Tips = nullptr;
    host::Text* Text_content = nullptr;
    host::Text* Text_Title = nullptr;
    std::array<host::Button*, kSchools> Button_Skill{};
    std::array<host::Text*, kSchools> SkillText{};
    // One highlight per clan; only the chosen clan's is active.
    std::array<host::Image*, kClans> ListRadia{};

    static std::array<WidgetRow<CreateRoleView>, 42> Widgets();

    std::function<void()> Action_PlayIdle;
    std::function<void()> Action_PlayShow;

    // Wait the seconds, then run the action if one is set. Both end with the view.
    void PlayIdle(float waitTime);
    void PlayShow(float waitTime);

private:
    host::Task Wait(float waitTime, const std::function<void()>* action);
};
