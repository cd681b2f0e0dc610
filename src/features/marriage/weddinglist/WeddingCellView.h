#pragma once

#include <array>

#include "features/marriage/WeddingListVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// One wedding of the list: the groom's and bride's names and portraits, and the button that walks
// the player in as a guest.
class WeddingCellView : public DeclaredCell<WeddingCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/MarryFunction/WeddingCell";

    host::Button* m_btnGoTo = nullptr;
    host::Text* m_textHusName = nullptr;
    host::Text* m_textWifeName = nullptr;
    host::Image* m_roleHeadHus = nullptr;
    host::Image* m_roleHeadWife = nullptr;

    static auto Widgets() {
        using V = WeddingCellView;
        return std::array{
            Widget<&V::m_btnGoTo>("Button"),
            Widget<&V::m_textHusName>("Content/Husband"),
            Widget<&V::m_textWifeName>("Content/Wife"),
            Widget<&V::m_roleHeadHus>("RoleHeadHusband"),
            Widget<&V::m_roleHeadWife>("RoleHeadWife"),
        };
    }

    void ResetValue(const WeddingListVO& wlv);

protected:
    void Awake() override { Bind(); }
};
