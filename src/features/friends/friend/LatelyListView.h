#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class FriendCellView;

// The recent contacts of the friend window: one friend cell per contact in the model's order, the
// cells re-used between fillings and their toggles one exclusive group; a cell's click goes to the
// window's mediator.
class LatelyListView : public DeclaredCell<LatelyListView> {
public:
    static constexpr const char* kCellName = "FriendCell";

    host::ToggleGroup* m_toggleGroup = nullptr;

    static auto Widgets() {
        using V = LatelyListView;
        return std::array{
            Widget<&V::m_toggleGroup>("Scroll View/Viewport/Content"),
        };
    }

    std::function<void(std::int32_t kind, const FriendRef& fv)> m_actShowClickView;

    // Shows the list (the model's own recent contacts) and rebuilds the cells.
    void ResetValue(const FriendList& fvList);
    // Every toggle off, then the first cell's on as a click (opens its chat).
    void SelectedFirstMan();
    // Refills the first cell showing that role with the record.
    void Refresh(const FriendRef& fv);
    void SetShow(bool value);
    void OnClickShowView(std::int32_t kind, const FriendRef& fv);

    const std::vector<host::Handle<FriendCellView>>& Cells() const { return m_fcvList; }
    const FriendList& Shown() const { return m_fvList; }

private:
    void CreateItemCell();
    void AllTogglesOff();

    FriendList m_fvList;
    std::vector<host::Handle<FriendCellView>> m_fcvList;
};
