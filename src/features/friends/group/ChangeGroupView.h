#pragma once

#include <any>
#include <array>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendGroupVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class SelectGroupCellView;

// The window that moves a friend into one of the custom groups: one row per group, one chosen.
// It hands back the chosen group (none when no row is on) with the friend it was opened for.
class ChangeGroupView : public DeclaredView<ChangeGroupView> {
public:
    static constexpr const char* kAssetName = "ChangeGroupView";

    host::ToggleGroup* m_itemParentNode = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Button* m_btnSure = nullptr;

    static auto Widgets() {
        using V = ChangeGroupView;
        return std::array{
            Widget<&V::m_itemParentNode>("Scroll View/Viewport/Content"),
            Widget<&V::m_btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::m_btnSure>("ButtonSet/ButtonSure"),
        };
    }

    std::vector<FriendGroupRef> m_fgvList;
    std::any m_body;
    FriendGroupRef m_selectedFgv;
    std::function<void(const FriendGroupRef& fgv, const std::any& body)> m_actSelected;

    void ResetValue(const std::vector<FriendGroupRef>& fgvList, std::any body);
    void OnClickBtnSure();
    void Close();
    const std::vector<host::Handle<SelectGroupCellView>>& Rows() const { return m_sgcvList; }

private:
    void Wire();

    bool wired_ = false;
    std::vector<host::Handle<SelectGroupCellView>> m_sgcvList;
};
