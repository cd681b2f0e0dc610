#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/records/ItemVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;

// A bag gem the ordinary synthesis offers: its frame, icon, name and count (2 to 999 in digit
// images, any other count as text), and a check mark when it is the selected one. A click on a cell
// that is not selected reports it to the owner.
class HaveGem : public DeclaredCell<HaveGem> {
public:
    static constexpr const char* kCheckAtlas = "SpriteSheet/common_ui";
    static constexpr const char* kSelected = "img_tab_level3_selected";
    static constexpr const char* kUnselected = "img_tab_level3_unselected";

    host::Image* Checkmark = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Text* Label = nullptr;
    host::Button* button = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* Count = nullptr;

    std::int32_t index = 0;
    std::int32_t selectIndex = 0;
    ItemVOPtr itemVO;
    const NewItemPo* itemPO = nullptr;
    std::function<void(const ItemVOPtr&, std::int32_t)> onClick;

    static auto Widgets() {
        return std::array{
            Widget<&HaveGem::button>(""),         Widget<&HaveGem::Checkmark>("Checkmark"),
            Widget<&HaveGem::quality>("quality"), Widget<&HaveGem::icon>("icon"),
            Widget<&HaveGem::Label>("Label"),     Widget<&HaveGem::Count1>("Count1"),
            Widget<&HaveGem::Count2>("Count2"),   Widget<&HaveGem::Count3>("Count3"),
            Widget<&HaveGem::Count>("Count"),
        };
    }

    void UpdateGem(const ItemVOPtr& item, std::int32_t index, std::int32_t selected);
    void SetChoose(std::int32_t index, std::int32_t selected);
    // The click of the cell's own button.
    void OnClick();

protected:
    void OnBound() override;

private:
    void DrawCount(std::int32_t count);
};
