#pragma once

#include <array>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace host
class SlideSwitch;

// Which channels reach the HUD's chat bar, the team invitations, and the recruit and system line
// filters. Every value lives in the key-value store; the screen only shows and writes them.
class ChatSettingViewUI : public DeclaredView<ChatSettingViewUI> {
public:
    static constexpr const char* kAssetName = "ChatSetUITemplate";

    host::Toggle* toggleWorld = nullptr;
    host::Toggle* toggleTeam = nullptr;
    host::Toggle* toggleGuild = nullptr;
    host::Toggle* toggleCamp = nullptr;
    host::Toggle* toggleCurrent = nullptr;
    host::Toggle* toggleRecruit = nullptr;
    host::Image* recruitHolder = nullptr;
    host::Image* systemHolder = nullptr;
    host::Button* btnOther = nullptr;

    static auto Widgets() {
        using V = ChatSettingViewUI;
        return std::array{
            Widget<&V::toggleWorld>("Bg/ToggleGroup/Toggle"),
            Widget<&V::toggleTeam>("Bg/ToggleGroup/Toggle (1)"),
            Widget<&V::toggleGuild>("Bg/ToggleGroup/Toggle (2)"),
            Widget<&V::toggleCamp>("Bg/ToggleGroup/Toggle (3)"),
            Widget<&V::toggleCurrent>("Bg/ToggleGroup/Toggle (4)"),
            Widget<&V::toggleRecruit>("Bg/ToggleGroup/Toggle (5)"),
            Widget<&V::recruitHolder>("Bg/Image/Scrollbar"),
            Widget<&V::systemHolder>("Bg/Image/Scrollbar (1)"),
            Widget<&V::btnOther>("BtnOther"),
        };
    }

    // The five channel toggles, in the order of their keys.
    std::array<host::Toggle*, 5> channelToggles() const {
        return {toggleWorld, toggleTeam, toggleGuild, toggleCamp, toggleCurrent};
    }

    host::Handle<SlideSwitch> recruitSwitch;
    host::Handle<SlideSwitch> systemSwitch;
    bool bound = false;
};
