#pragma once

#include <array>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// A friend the group editor offers, and whether he is ticked: the tick is kept here, not in the
// cell that shows him, so it stays with him while the list's cells show others.
struct EditFriendChoice {
    FriendRef fv;
    bool isOn = false;
};

// One friend offered by the group editor: portrait, name, friendliness in hearts, and the tick
// that adds him to the group. A cell of the editor's recycling list: it shows the choice bound to
// it.
class EditFriendCellView : public DeclaredCell<EditFriendCellView, DynamicInfinityItem> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/EditFriendCell";
    static constexpr const char* kType = "EditFriendCellView";

    host::Button* m_addToGroup = nullptr;
    host::Image* m_check = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Text* m_textName = nullptr;
    host::Image* m_imageParentNode = nullptr;

    static auto Widgets() {
        using V = EditFriendCellView;
        return std::array{
            Widget<&V::m_addToGroup>("Select"),
            Widget<&V::m_check>("Select/Checkmark"),
            Widget<&V::m_headParentNode>("Info/HeadInfo"),
            Widget<&V::m_textName>("Info/NameInfo/Name"),
            Widget<&V::m_imageParentNode>("Info/HeartList/HeartFull"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    std::function<void(bool isOn)> m_actAdd;

    const FriendRef& M_Fv() const { return m_fv; }
    bool M_IsOn() const { return m_choice && m_choice->isOn; }
    void M_IsOn(bool isOn);
    const std::vector<host::Image*>& Hearts() const { return m_imageList; }

    void ResetValue(const FriendRef& fv);
    void OnClickAddToGroup();

protected:
    void OnBound() override;
    void OnRenderer() override;

private:
    FriendRef m_fv;
    std::shared_ptr<EditFriendChoice> m_choice;
    std::vector<host::Image*> m_imageList;
    host::Handle<host::GameObject> m_head;
};
