/*
 * Declares a window that keeps the players it shows and the rows made for them, and leaves what a
 * press does to four callbacks. The owner sets the callbacks and calls SetShow with a list, which
 * takes the place of the one before.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class AddFriendCellView;

// The add-friend window: recommended players or the one a name search found, each with an add
// button; buttons to search, to ask for other recommendations and to open the applications.
class FAddFriendView : public DeclaredView<FAddFriendView> {
public:
    // Differs from the class name: the asset has no leading F.
    static constexpr const char* kAssetName = "AddFriendView";

    host::Button* m_btnClose = nullptr;
    host::Button* m_btnSearch = nullptr;
    host::InputField* m_textSearch = nullptr;
    host::Button* m_btnChange = nullptr;
    host::Button* m_btnApp = nullptr;
    host::Image* m_itemParentNode = nullptr;

    static auto Widgets() {
        using V = FAddFriendView;
        return std::array{
            Widget<&V::m_btnClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_btnSearch>("ButtonSet/ButtonSearch"),
            Widget<&V::m_textSearch>("InputField"),
            Widget<&V::m_btnChange>("ButtonSet/ButtonChange"),
            Widget<&V::m_btnApp>("ButtonSet/ButtonApply"),
            Widget<&V::m_itemParentNode>("FriendList/Scroll View/Viewport/Content"),
        };
    }

    FriendList m_fvList;
    // This and the callbacks below may stay empty; the press then does nothing.
    std::function<void(const FriendRef& fv)> m_actAddFri;
    // Gets the search field's text as it stands, even when empty.
    std::function<void(const std::string& name)> m_actSearch;
    std::function<void()> m_actChange;
    std::function<void()> m_actApp;

    // Wires the buttons; once.
    void Init();
    void SetShow(const FriendList& fvList);
    void OnClickBtnAddFri(const FriendRef& fv);
    void Close();
    // The next SetShow destroys these rows and clears the list, so do not keep a row beyond it.
    const std::vector<host::Handle<AddFriendCellView>>& Rows() const { return m_addFriCelList; }

private:
    void InitObject();

    bool initialised_ = false;
    std::vector<host::Handle<AddFriendCellView>> m_addFriCelList;
};
