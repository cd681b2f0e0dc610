#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class AppFriendCellView;
class DynamicInfinityListRenderer;

// The application window: the players who asked to become friends, each with accept and ignore,
// and the buttons that answer them all. It shows the friend model's own application list, as a
// recycling list bound by count: the cells of the rows in view, and the choice kept in the window.
class AppListView : public DeclaredView<AppListView> {
public:
    static constexpr const char* kAssetName = "AppListView";

    host::Image* m_hasApp = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Button* m_btnAccAll = nullptr;
    host::Button* m_btnIgnAll = nullptr;
    host::Button* m_btnReturn = nullptr;
    host::ToggleGroup* m_itemParentNode = nullptr;
    host::Text* m_text = nullptr;

    static auto Widgets() {
        using V = AppListView;
        return std::array{
            Widget<&V::m_hasApp>("FriendList"),
            Widget<&V::m_btnClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_btnAccAll>("ButtonSet/ButtonAllAcc"),
            Widget<&V::m_btnIgnAll>("ButtonSet/ButtonAllIgn"),
            Widget<&V::m_btnReturn>("ButtonSet/ButtonReturn"),
            Widget<&V::m_itemParentNode>("FriendList/Scroll View/Viewport/Content"),
            Widget<&V::m_text>("Else/Text"),
        };
    }

    // The applications shown, as the friend model held them at the last filling (the window
    // fills it again after every answer).
    FriendList m_fvList;
    std::function<void(std::int32_t answer, const FriendRef& fv)> m_actRes;
    std::function<void(std::int32_t answer)> m_actAllRes;

    void ResetView(const FriendList& fvList);
    void OnClickGetRes(std::int32_t answer, const FriendRef& fv);
    void OnClickAll(std::int32_t answer);
    void ToggleOnValueChanged(AppFriendCellView& row, bool isOn);
    void Close();
    // The cells showing an application, in the order of the applications they show.
    std::vector<AppFriendCellView*> Rows() const;
    // The application chosen last; none before a choice or once it is no longer listed.
    const FriendRef& Selected() const { return m_selected; }
    static constexpr glm::vec2 kCellSize{360, 100};
    static constexpr glm::vec2 kCellSpacing{0, 10};
    static constexpr int kRowsInView = 5;

private:
    void Wire();
    DynamicInfinityListRenderer& AppRows();

    bool wired_ = false;
    host::Handle<DynamicInfinityListRenderer> list_;
    FriendRef m_selected;
};
