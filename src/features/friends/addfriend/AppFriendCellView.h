#pragma once

#include <array>
#include <cstdint>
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

// One application of the application window: the applicant, accept (1) and ignore (0). A cell of
// the window's recycling list: it shows the application bound to it, on when it is the one chosen.
class AppFriendCellView : public DeclaredCell<AppFriendCellView, DynamicInfinityItem> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/AppFriendCell";
    static constexpr const char* kType = "AppFriendCellView";

    host::Toggle* m_toggle = nullptr;
    host::Image* m_tipsParentNode = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Image* m_sexMan = nullptr;
    host::Image* m_sexWomen = nullptr;
    host::Image* m_icon = nullptr;
    host::Image* m_none = nullptr;
    host::Text* m_name = nullptr;
    host::Button* m_btnAddFri = nullptr;
    host::Button* m_btnIgn = nullptr;

    static auto Widgets() {
        using V = AppFriendCellView;
        return std::array{
            Widget<&V::m_toggle>(""),
            Widget<&V::m_tipsParentNode>("Info/Tips"),
            Widget<&V::m_headParentNode>("Info/HeadInfo"),
            Widget<&V::m_sexMan>("Info/SexMan"),
            Widget<&V::m_sexWomen>("Info/SexWomen"),
            Widget<&V::m_name>("Info/NameInfo/Name"),
            Widget<&V::m_icon>("Info/NameInfo/Name/ItemIcon"),
            Widget<&V::m_none>("Info/None"),
            Widget<&V::m_btnAddFri>("BtnToBeFriend"),
            Widget<&V::m_btnIgn>("BtnToIgn"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    std::function<void(std::int32_t answer, const FriendRef& fv)> m_actRes;
    FriendRef m_fv;
    std::vector<host::Handle<host::GameObject>> m_ctvList;
    host::Handle<host::GameObject> m_head;

    host::Toggle* M_Toggle() { return Bind(), m_toggle; }
    void ResetValue(const FriendRef& fv);
    // Whether an application is the one chosen: the choice is the window's, not the cell's.
    std::function<bool(const FriendVO&)> isChosen;

protected:
    void OnBound() override;
    void OnRenderer() override;

private:
    void Answer(std::int32_t answer);
};
