/*
 * Declares a candidate cell that holds an optional member and reports clicks through a replaceable
 * callback. The callback receives the cell itself and reads the member with GetData.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "features/sworn/model/SwornMemberSVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A candidate of the ordering panel's member row, ticked once placed.
class SwornPreSortRole : public DeclaredCell<SwornPreSortRole> {
public:
    static constexpr const char* kType = "SwornPreSortRole";

    // May be empty, and a click then does nothing.
    std::function<void(SwornPreSortRole&)> OnClick;
    host::Text* TxtName = nullptr;
    host::Text* TxtLv = nullptr;
    host::Image* ImgHead = nullptr;
    host::Button* BtnHead = nullptr;
    host::GameObject* GoGou = nullptr;
    // Empty until SetData and again after ClearData, so test it before use.
    std::optional<SwornMemberSVO> m_Data;

    static auto Widgets() {
        using V = SwornPreSortRole;
        // ImgHead and BtnHead bind to the same object, so the picture is also the button.
        return std::array{
            Widget<&V::TxtName>("TxtName"), Widget<&V::TxtLv>("TxtLv"),   Widget<&V::ImgHead>("ImgHead"),
            Widget<&V::BtnHead>("ImgHead"), ObjectAt<&V::GoGou>("GoGou"),
        };
    }

    void SetData(const SwornMemberSVO& member);
    const std::optional<SwornMemberSVO>& GetData() const { return m_Data; }
    void ClearData();

protected:
    void OnBound() override;
};
