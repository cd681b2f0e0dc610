#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// One chapter tab of the growth-task screen: its button and background, the side image and the
// red point. A tap tells the screen the tab's index and chapter.
class ChengZhangBtn : public DeclaredCell<ChengZhangBtn> {
public:
    host::Button* btn = nullptr;
    host::Image* BtnBg = nullptr;
    host::Image* lasheng = nullptr;
    host::GameObject* redPoint = nullptr;

    std::int32_t id = 0;
    std::int32_t taskId = 0;
    std::function<void(std::int32_t id, std::int32_t taskId)> itemGotoOnClick;

    static auto Widgets() {
        using T = ChengZhangBtn;
        return std::array{
            Widget<&T::btn>("btn"),
            Widget<&T::BtnBg>("btn/BtnBg"),
            Widget<&T::lasheng>("lasheng"),
            ObjectAt<&T::redPoint>("redPoint"),
        };
    }

    // Hooks the tap again, after a lock took it away.
    void HookClick();
    void DropClick();

protected:
    void OnBound() override { HookClick(); }
    void Awake() override { Bind(); }
};
