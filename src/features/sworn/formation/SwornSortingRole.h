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

// One seniority place of the ordering row and of the naming panel's list: empty with the place's
// name, or the member placed there with its kinship title.
class SwornSortingRole : public DeclaredCell<SwornSortingRole> {
public:
    static constexpr const char* kType = "SwornSortingRole";

    std::function<void(SwornSortingRole&)> OnClick;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Button* m_BtnHead = nullptr;
    host::Text* m_TxtSort = nullptr;
    std::optional<SwornMemberSVO> m_Data;

    static auto Widgets() {
        using V = SwornSortingRole;
        return std::array{
            Widget<&V::m_TxtLv>("TxtLv"),     Widget<&V::m_TxtName>("TxtName"),
            Widget<&V::m_ImgHead>("ImgHead"), Widget<&V::m_BtnHead>("ImgHead"),
            Widget<&V::m_TxtSort>("TxtSort"),
        };
    }

    void SetData(const SwornMemberSVO& member, int index);
    const std::optional<SwornMemberSVO>& GetData() const { return m_Data; }
    void ClearData();

protected:
    void OnBound() override;
};
