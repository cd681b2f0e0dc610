#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace host

// A VIP level of the VIP page: its digits and badge, its description, its gift package and the
// button that buys it, hidden once the level's gift is bought.
class VipCellItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "VipCellItem";
    static constexpr int kItemCells = 4;

    // One gift entry of a level's `present`: an item id and a count joined by "|". None for an entry
    // that is not two numbers.
    struct Gift {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        bool operator==(const Gift&) const = default;
    };
    static std::optional<Gift> ParseGift(std::string_view entry);

    std::array<host::GameObject*, kItemCells> m_Items{};
    std::array<host::Image*, 2> m_ImgNums{};
    host::Image* m_VipBg = nullptr;
    host::Button* m_BtnGet = nullptr;
    host::Text* m_TxtBtnGet = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::GridLayoutGroup* m_LayoutGroup = nullptr;

    // Finds or builds the parts and wires the buy button; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    OnceGuard bound_;
};
