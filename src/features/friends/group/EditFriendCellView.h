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

// One friend offered by the group editor: portrait, name, friendliness in hearts, and the tick
// that adds him to the group.
class EditFriendCellView : public DeclaredCell<EditFriendCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/EditFriendCell";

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
    bool M_IsOn() const { return m_isOn; }
    void M_IsOn(bool isOn) { m_isOn = isOn; }
    const std::vector<host::Image*>& Hearts() const { return m_imageList; }

    void ResetValue(const FriendRef& fv);
    void OnClickAddToGroup();

protected:
    void OnBound() override;

private:
    FriendRef m_fv;
    bool m_isOn = false;
    std::vector<host::Image*> m_imageList;
    host::Handle<host::GameObject> m_head;
};
