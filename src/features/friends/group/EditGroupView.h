#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/friend/FriendVO.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class DynamicInfinityListRenderer;
class EditFriendCellView;
struct EditFriendChoice;

// The friend window's group editor: a name and the friends to tick, for a new group (type 1) or
// an existing one (type 2). It checks the name it was given and hands the group to the window.
// The friends are a recycling list bound by count: the cells of the rows in view, whatever the
// number of friends, and the ticks kept in the choices.
class EditGroupView : public DeclaredCell<EditGroupView> {
public:
    static constexpr std::int32_t kNew = 1;
    static constexpr std::int32_t kEdit = 2;

    host::Image* m_friendsParentNode = nullptr;
    host::Button* m_buttonClose = nullptr;
    host::Button* m_buttonSure = nullptr;
    host::InputField* m_input = nullptr;
    host::Text* m_placeholder = nullptr;
    host::Text* m_textCount = nullptr;
    host::Text* m_textTitle = nullptr;

    static auto Widgets() {
        using V = EditGroupView;
        return std::array{
            Widget<&V::m_friendsParentNode>("FriendsGroup/Viewport/Content"),
            Widget<&V::m_buttonClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_buttonSure>("ButtonSet/BtnSure"),
            Widget<&V::m_input>("InputField"),
            Widget<&V::m_placeholder>("InputField/Placeholder"),
            Widget<&V::m_textCount>("Count/Count"),
            Widget<&V::m_textTitle>("Bg/Title/Text"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    std::int32_t m_type = kNew;
    FriendList m_fvList;
    // The group being edited; none while a new one is made.
    FriendGroupRef m_fgv;
    std::int32_t m_count = 0;
    std::function<void(std::int32_t type, const FriendGroupRef& fgv, const std::string& name)> m_actEditInfo;

    void ResetValue(std::int32_t type, const FriendList& fvList, const FriendGroupRef& fgv);
    void OnClickBtnSure();
    void OnClickAddToGroup(bool isOn);
    void Close();
    // The cells showing a friend, in the order of the friends they show.
    std::vector<EditFriendCellView*> Rows() const;
    const std::vector<std::shared_ptr<EditFriendChoice>>& Choices() const { return m_choices; }
    static constexpr glm::vec2 kCellSize{360, 100};
    static constexpr glm::vec2 kCellSpacing{0, 10};
    static constexpr int kRowsInView = 5;

protected:
    void OnBound() override;

private:
    void ShowCount();
    DynamicInfinityListRenderer& FriendRows();

    std::vector<std::shared_ptr<EditFriendChoice>> m_choices;
    host::Handle<DynamicInfinityListRenderer> list_;
};
