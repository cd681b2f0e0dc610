#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One task row of the growth-task screen: name, description with progress, icon, the rewards, and
// the go, claim and claimed-tick controls. The go button hands on the guide row to jump to, the
// claim button the task.
class StrongItem : public DeclaredCell<StrongItem> {
public:
    static constexpr const char* kAsset = "UI/QOVStrengthen/StrongItem";

    host::Text* Text_name = nullptr;
    host::Text* Text_des = nullptr;
    host::Text* Text_leval = nullptr;
    host::Text* Text_leval1 = nullptr;
    host::Button* Button_GO = nullptr;
    host::Image* icon = nullptr;
    host::Button* Button_LingQu = nullptr;
    host::GameObject* gou = nullptr;
    host::GameObject* TaskAwardLayOut = nullptr;
    // The reward cell each reward is a copy of; it stays hidden.
    host::GameObject* text_icon = nullptr;

    std::int32_t id = 0;
    std::int32_t TaskID = 0;
    std::function<void(std::int32_t id)> goOnClick;
    std::function<void(std::int32_t taskId)> lingquOnClick;

    static auto Widgets() {
        using T = StrongItem;
        return std::array{
            Widget<&T::Text_name>("Text_name"),
            Widget<&T::Text_des>("Text_des"),
            Widget<&T::Text_leval>("Text_leval"),
            Widget<&T::Text_leval1>("Text_leval1"),
            Widget<&T::Button_GO>("Button_GO"),
            Widget<&T::icon>("ItemCellView/ItemIcon"),
            Widget<&T::Button_LingQu>("Button_LingQu"),
            ObjectAt<&T::gou>("gou"),
            ObjectAt<&T::TaskAwardLayOut>("TaskAwardLayOut"),
            ObjectAt<&T::text_icon>("text_icon"),
        };
    }

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
