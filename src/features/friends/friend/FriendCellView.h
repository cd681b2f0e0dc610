#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One friend in the friend window's lists: head portrait (kind 1 when clicked), camp icon, name,
// the friend's own line, the dark cover while offline; selecting the cell reports kind 2.
class FriendCellView : public DeclaredCell<FriendCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/FriendCellTemplate";

    host::Toggle* m_toggleShowInfo = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Image* m_darkBg = nullptr;
    host::Image* m_iconSprite = nullptr;
    host::Text* m_name = nullptr;
    host::Text* m_msg = nullptr;
    host::Image* m_marryTip = nullptr;

    static auto Widgets() {
        using V = FriendCellView;
        return std::array{
            Widget<&V::m_toggleShowInfo>(""),
            Widget<&V::m_headParentNode>("Info/HeadInfo"),
            Widget<&V::m_darkBg>("Dark"),
            Widget<&V::m_iconSprite>("Info/NameInfo/Image"),
            Widget<&V::m_name>("Info/NameInfo/Title"),
            Widget<&V::m_msg>("Info/Content"),
            Widget<&V::m_marryTip>("Info/MarryTip"),
        };
    }

    std::function<void(std::int32_t kind, const FriendRef& fv)> m_actShowView;

    // A new cell from its template under the parent (a bare cell when the template is missing).
    static FriendCellView& Create(host::GameObject& parent);

    const FriendRef& M_FV() const { return m_fv; }
    host::Toggle* M_Toggle() { return Bind(), m_toggleShowInfo; }

    void ResetFriendCellView(const FriendRef& fv);
    void Change(bool isOn);
    void OnClickHeadBtn();
    void OnClickToggleShowInfo(bool value);

protected:
    void OnBound() override;

private:
    FriendRef m_fv;
    host::Handle<host::GameObject> m_head;
    host::Handle<host::GameObject> m_headShadow;
};
