#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One tab button of the welfare window: its title, icon, red dot and highlight. A click hands its
// tab index to whoever the window named.
class WelfareBtn : public DeclaredCell<WelfareBtn> {
public:
    static constexpr const char* kType = "WelfareBtn";

    host::Button* Btn = nullptr;
    host::Text* title = nullptr;
    host::Image* WelfareIcon = nullptr;
    host::Image* readPoint = nullptr;
    host::GameObject* Selected = nullptr;
    int id = 0;
    std::string titleString;
    std::function<void(int)> itemGotoOnClick;

    static auto Widgets() {
        using C = WelfareBtn;
        return std::array{
            Widget<&C::Btn>(""),
            Widget<&C::title>("Text"),
            Widget<&C::WelfareIcon>("Image_icon"),
            Widget<&C::readPoint>("readPoint"),
            ObjectAt<&C::Selected>("Selected"),
        };
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
