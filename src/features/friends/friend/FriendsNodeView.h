#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class FriendCellView;
namespace host {
class RectTransform;
class ToggleGroup;
}  // namespace host

// The cells of one list of friends (an opened group, or the recent contacts), clicks handed on with
// the record. A group may hold any number of friends: once told the scroll content it lies in and
// the height that shows, the list draws only the rows in view, into cells it reuses as the content
// scrolls; until then it draws every row. Either way the list is laid out as long as all its rows.
class FriendsNodeView : public host::Component {
public:
    static constexpr float CellHeight = 90.0f;
    // The height shown when the scroll view's layout gives its viewport no room for a row (the
    // stand-in widgets).
    static constexpr float kStandInViewHeight = 6 * CellHeight;

    std::function<void(std::int32_t kind, const FriendRef& fv)> m_actShowView;

    void ResetValue(const FriendList& list);
    // From now on only the rows inside the viewport's height, measured from the content's top as
    // it scrolls, are drawn.
    void DrawInView(host::RectTransform& content, float viewportHeight);
    void OnClickShowView(std::int32_t kind, const FriendRef& fv);
    float M_ItemHeight() const { return m_itemHeight; }
    // The cells drawn, in the list's order; each is named after the row it shows ("FriendCell<i>").
    const std::vector<host::Handle<FriendCellView>>& Cells() const { return m_fcvList; }
    // The row the first cell shows.
    std::size_t FirstRow() const { return first_; }
    // Redraws the cell of that record, when one shows it.
    void Refresh(const FriendRef& fv);

protected:
    void Update() override;

private:
    void CreateItemCell();
    // The cells the list needs: every row, or those of the rows a viewport shows and one more.
    std::size_t PoolSize() const;
    // The first row inside the viewport, as the content stands scrolled now.
    std::size_t FirstRowInView() const;
    void BindFrom(std::size_t first);
    host::ToggleGroup& Group();

    std::vector<host::Handle<FriendCellView>> m_fcvList;
    FriendList m_fvList;
    host::Handle<host::ToggleGroup> m_toggleGroup;
    float m_itemHeight = 0;
    host::Handle<host::RectTransform> content_;
    float viewportHeight_ = 0;
    std::size_t first_ = 0;
    // The friend whose cell shows its toggle on, wherever the list scrolls; none after a refill, as
    // every toggle goes off then.
    std::optional<std::int64_t> chosen_;
};
