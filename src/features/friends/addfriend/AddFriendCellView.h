/*
 * Declares a row that shows one player and passes him to its owner's callback on a press. Widgets
 * ties each widget pointer to a path under the row's root; the pointers are null until Bind has
 * run, after which OnBound wires the button.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One recommended or found player of the add-friend window, with the button that asks him; the
// button greys once pressed.
class AddFriendCellView : public DeclaredCell<AddFriendCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/AddFriendCell";

    host::Image* m_tipsParentNode = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Image* m_sexMan = nullptr;
    host::Image* m_sexWomen = nullptr;
    host::Image* m_icon = nullptr;
    host::Image* m_none = nullptr;
    host::Text* m_name = nullptr;
    host::Button* m_btnAddFri = nullptr;
    // A second object for the greyed look, hidden at binding and shown by the press.
    host::Button* m_btnAddDark = nullptr;

    static auto Widgets() {
        using V = AddFriendCellView;
        return std::array{
            Widget<&V::m_tipsParentNode>("Info/Tips"),
            Widget<&V::m_headParentNode>("Info/HeadInfo"),
            Widget<&V::m_sexMan>("Info/SexMan"),
            Widget<&V::m_sexWomen>("Info/SexWomen"),
            Widget<&V::m_name>("Info/NameInfo/Name"),
            Widget<&V::m_icon>("Info/NameInfo/Name/ItemIcon"),
            Widget<&V::m_none>("Info/None"),
            Widget<&V::m_btnAddFri>("BtnToBeFriendNormal"),
            Widget<&V::m_btnAddDark>("BtnToBeFriendDark"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    // Set by the owner after the row is made; called only while m_fv holds a player.
    std::function<void(const FriendRef& fv)> m_actAddFri;
    FriendRef m_fv;
    // The tag bubbles now under the row. A handle turns empty when its object is destroyed, and
    // the next fill drops such handles before it destroys the rest.
    std::vector<host::Handle<host::GameObject>> m_ctvList;
    // The portrait in place, replaced at each fill.
    host::Handle<host::GameObject> m_head;

    void ResetValue(const FriendRef& fv);
    void OnClickBtnAddFri();

protected:
    void OnBound() override;
};
