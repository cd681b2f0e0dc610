#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

struct KnightIslandPo;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The island map window's main panel: the island found with its ordinary and rare rewards, the
// price of searching again and the way into comprehension.
class Panel_Main_KnightIsland : public DeclaredCell<Panel_Main_KnightIsland> {
public:
    static constexpr const char* kType = "Panel_Main_KnightIsland";
    static constexpr std::int32_t kGoldIngots = 100004;
    static constexpr float kFlySeconds = 1.0f;

    host::GameObject* Template_KnightIsland = nullptr;
    host::GameObject* Template_Item = nullptr;
    host::Button* Btn_Enter = nullptr;
    host::Button* Btn_Rerandom = nullptr;
    host::GameObject* Grid01 = nullptr;
    host::GameObject* Grid02 = nullptr;
    host::Text* Text_Num = nullptr;

    std::int32_t id = 0;
    const KnightIslandPo* mPo = nullptr;
    std::vector<std::int32_t> List_NormalID;
    std::vector<std::int32_t> List_RareID;
    std::vector<host::Handle<host::GameObject>> List_NormalItem;
    std::vector<host::Handle<host::GameObject>> List_RareItem;
    // The card's place in the panel, kept as a local position: the screen's layout may still move
    // the panel after the component is made, and the card flies back to its place wherever that is.
    glm::vec3 Pos_Default{0};

    static auto Widgets() {
        using V = Panel_Main_KnightIsland;
        return std::array{
            ObjectAt<&V::Template_KnightIsland>("Template_KnightIsland"),
            ObjectAt<&V::Template_Item>("Template_Item"),
            Widget<&V::Btn_Enter>("Btn_Enter"),
            Widget<&V::Btn_Rerandom>("Btn_Rerandom"),
            ObjectAt<&V::Grid01>("Grid01"),
            ObjectAt<&V::Grid02>("Grid02"),
            Widget<&V::Text_Num>("Text_Num"),
        };
    }

    // Shows island `id`; a non-zero `pos` is where the card flies in from.
    void ShowUI(std::int32_t islandId, const glm::vec3& pos);
    void UpdateTemplate_KnigthIslan();
    void OnClick_Btn_Enter();
    void OnClick_Btn_Rerandom();

protected:
    void OnBound() override;

private:
    void UpdateList(const char* column, std::vector<std::int32_t>& ids,
                    std::vector<host::Handle<host::GameObject>>& cells, host::GameObject& grid);
};
