#pragma once

#include <array>
#include <functional>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One online friend of the gift window: the head portrait, the name and the friendliness. A cell
// of the window's recycling list: it shows the friend bound to it, on when he is the one chosen.
class GiftRecipientCellView : public DeclaredCell<GiftRecipientCellView, DynamicInfinityItem> {
public:
    static constexpr const char* kTemplate = "UI/SendGifts/GiftRecipientTemplate";
    static constexpr const char* kType = "GiftRecipientCellView";

    host::Toggle* m_toggle = nullptr;
    host::Image* m_headInfo = nullptr;
    host::Text* m_name = nullptr;
    host::Text* m_friendly = nullptr;

    static auto Widgets() {
        using V = GiftRecipientCellView;
        return std::array{
            Widget<&V::m_toggle>(""),
            Widget<&V::m_headInfo>("Info/HeadInfo"),
            Widget<&V::m_name>("Info/NameInfo/Title"),
            Widget<&V::m_friendly>("Info/Friendly"),
        };
    }

    const FriendRef& M_FV() const { return fv_; }
    void ResetValue(const FriendRef& fv);
    // Whether a friend is the one chosen: the choice is the window's, not the cell's.
    std::function<bool(const FriendVO&)> isChosen;

protected:
    void OnRenderer() override;

private:
    FriendRef fv_;
    host::Handle<host::GameObject> head_;
};
