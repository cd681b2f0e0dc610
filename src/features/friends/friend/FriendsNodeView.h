#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class FriendCellView;
namespace host {
class ToggleGroup;
}

// The cells of one list of friends (an opened group, or the recent contacts): one cell per record,
// re-used when refilled, the surplus destroyed, and clicks handed on with the record.
class FriendsNodeView : public host::Component {
public:
    static constexpr float CellHeight = 90.0f;

    std::function<void(std::int32_t kind, const FriendRef& fv)> m_actShowView;

    void ResetValue(const FriendList& list);
    void OnClickShowView(std::int32_t kind, const FriendRef& fv);
    float M_ItemHeight() const { return m_itemHeight; }
    const std::vector<host::Handle<FriendCellView>>& Cells() const { return m_fcvList; }
    // Redraws the cell of that record, when one shows it.
    void Refresh(const FriendRef& fv);

private:
    void CreateItemCell();
    host::ToggleGroup& Group();

    std::vector<host::Handle<FriendCellView>> m_fcvList;
    FriendList m_fvList;
    host::Handle<host::ToggleGroup> m_toggleGroup;
    float m_itemHeight = 0;
};
