#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"

namespace host {
struct Material;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The drinking panel: the drinking item's slot with the drinks of the bout, and the start and
// continue buttons.
class BotView : public DeclaredView<BotView> {
public:
    static constexpr const char* kAssetName = "BotView";
    static constexpr const char* kPath = "UI/Bot/BotView";

    host::Button* btnClose = nullptr;
    host::Button* btnAddBotItem = nullptr;
    host::Button* btnStartCostItem = nullptr;
    host::Button* btnContinue = nullptr;
    host::GameObject* mask = nullptr;
    host::GameObject* add = nullptr;
    host::Text* text = nullptr;
    host::Image* itemIcon = nullptr;
    host::Image* quality = nullptr;
    const host::Material* uiGray = nullptr;

    static auto Widgets() {
        using V = BotView;
        return std::array{
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::btnAddBotItem>("BtnAddBotItem"),
            Widget<&V::btnStartCostItem>("BtnStartCostItem"),
            Widget<&V::btnContinue>("BtnContinue"),
            Widget<&V::text>("BtnAddBotItem/Text"),
            Widget<&V::itemIcon>("BtnAddBotItem/ItemIcon"),
            Widget<&V::quality>("BtnAddBotItem/Quality"),
        };
    }

    void BindParts();
    // One of the three layouts for the drinks left, the drinks of a bout and the items in the bag.
    void showView(std::int32_t left, std::int32_t perBout, std::int32_t items, std::int32_t itemId);
};
