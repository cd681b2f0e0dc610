#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The social actions panel: the list of single actions the hero can play.
class AnimationActionView : public DeclaredView<AnimationActionView> {
public:
    static constexpr const char* kAssetName = "AnimationActionView";

    host::Button* mask = nullptr;
    host::Image* actionPanel = nullptr;
    host::Button* btnClose = nullptr;
    host::Button* btnWittyWords = nullptr;
    host::Button* btnAction = nullptr;
    host::Button* btnSingle = nullptr;
    host::Button* btnDouble = nullptr;
    host::Button* actionItem = nullptr;
    host::Image* actionListBox = nullptr;

    static auto Widgets() {
        using V = AnimationActionView;
        return std::array{
            Widget<&V::mask>("Mask"),
            Widget<&V::actionPanel>("ActionPanel"),
            Widget<&V::btnClose>("ActionPanel/BtnClose"),
            Widget<&V::btnWittyWords>("ActionPanel/BtnWittyWords"),
            Widget<&V::btnAction>("ActionPanel/BtnAction"),
            Widget<&V::btnSingle>("ActionPanel/BtnSingle"),
            Widget<&V::btnDouble>("ActionPanel/BtnDouble"),
            Widget<&V::actionItem>("ActionPanel/ActionItem"),
            Widget<&V::actionListBox>("ActionPanel/ActionListBox/Viewport/Content"),
        };
    }
};
