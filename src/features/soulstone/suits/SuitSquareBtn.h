/*
 * Declares a button cell whose widget pointers are null until Bind fills them from the Widgets
 * table. An owner sets the callback, fills the cell with a suit and marks the chosen one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// A forward declaration is enough, since the record is just passed by reference here.
struct SoulStoneSuitAffixVO;
namespace host {
class GameObject;
}  // namespace host

// The square suit button of the affix choice: the suit's icon and name, and a selection frame.
class SuitSquareBtn : public DeclaredCell<SuitSquareBtn> {
public:
    static constexpr const char* kType = "SuitSquareBtn";

    host::Button* SuitBtn = nullptr;
    host::Image* Icon = nullptr;
    host::GameObject* Select = nullptr;
    host::Text* Name = nullptr;
    // Stays 0 until the first UpdateSuitBtn.
    std::int32_t SuitId = 0;
    std::int32_t Rank = 0;
    // Receives SuitId as it stands at the tap, so refilling the button needs no new callback.
    std::function<void(std::int32_t)> SuitBtnCallBack;

    static auto Widgets() {
        using C = SuitSquareBtn;
        return std::array{
            Widget<&C::SuitBtn>(""),
            Widget<&C::Icon>("Icon"),
            ObjectAt<&C::Select>("Select"),
            Widget<&C::Name>("Name"),
        };
    }

    void UpdateSuitBtn(const SoulStoneSuitAffixVO& vo);
    void UpdateSelect(bool select);
    void OnClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;
};
