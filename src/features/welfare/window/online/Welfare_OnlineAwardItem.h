#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/tween/Tween.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One online reward: its item, its threshold in minutes, its state text, the taken mask and the
// breathing take image, whose tap hands its threshold index on.
class Welfare_OnlineAwardItem : public DeclaredCell<Welfare_OnlineAwardItem> {
public:
    static constexpr const char* kType = "Welfare_OnlineAwardItem";
    // The states of an online reward, as the model keeps them.
    enum class Look { Received = 0, CanReceived = 1, UnReceived = 2 };

    host::GameObject* itemCellView = nullptr;
    host::Image* img_mask = nullptr;
    host::Text* text_time = nullptr;
    host::Text* text_isget = nullptr;
    host::Image* img_get = nullptr;
    int id = 0;
    host::TweenHandle breathAnim;

    static auto Widgets() {
        using C = Welfare_OnlineAwardItem;
        return std::array{
            ObjectAt<&C::itemCellView>("ItemCellView"), Widget<&C::img_mask>("Image_mask"),
            Widget<&C::text_time>("Text_time"),         Widget<&C::text_isget>("Text_get"),
            Widget<&C::img_get>("Image_get"),
        };
    }

    // Draws the reward of the threshold (seconds) in the state; the reward is the item id and
    // count joined by "|".
    void IninSatae(int time, Look state, const std::string& reward);

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
