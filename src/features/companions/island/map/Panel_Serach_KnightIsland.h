#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The island map window's search panel: the search button and the row of island cards, card i
// showing island i + 1, over which the roulette runs. The five pace settings may be stored with the
// window's template.
class Panel_Serach_KnightIsland : public DeclaredCell<Panel_Serach_KnightIsland> {
public:
    static constexpr const char* kType = "Panel_Serach_KnightIsland";
    static constexpr std::size_t kCards = 6;

    host::Button* Btn_Main = nullptr;
    host::GameObject* Grid = nullptr;
    std::vector<host::GameObject*> List_Template;
    std::function<void()> Action_Update;

    std::int32_t Speed_Constant = 300;
    std::int32_t Invertal_Constant = 30;
    std::int32_t Speed = 30;
    std::int32_t Obstruction = 10;
    std::int32_t InvertalMax = 50;

    static auto Widgets() {
        using V = Panel_Serach_KnightIsland;
        return std::array{
            Widget<&V::Btn_Main>("Btn_Main"),
            ObjectAt<&V::Grid>("Grid"),
        };
    }

    // Makes the component from the window template's entry, its settings taken from there.
    static void RegisterComponent();

protected:
    void OnBound() override;
    void Update() override {
        if (Action_Update) Action_Update();
    }
};
