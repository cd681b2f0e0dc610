#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class IIpItemData;

// A cell of the photo decoration bar: the item's picture and name, the selection background and,
// for a filled template slot in the edit mode, the delete button.
class TpItem : public DeclaredCell<TpItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TpItem";
    static constexpr const char* kSnapAtlas = "takephotosnap_ui";
    static constexpr const char* kNullAtlas = "takephoto_ui";
    static constexpr const char* kNullIcon = "nullicon";

    host::Image* m_Img = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Image* m_Bg = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TpItem::m_Img>("Img"),
            Widget<&TpItem::m_TxtDesc>("TxtDesc"),
            Widget<&TpItem::m_BtnClose>("BtnClose"),
            Widget<&TpItem::m_Bg>("Bg"),
        };
    }

    // The bound item; any of the three item records.
    std::shared_ptr<IIpItemData> Item() const;

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
