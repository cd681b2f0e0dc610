#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/view/DeclaredCell.h"

class ItemCellView;
namespace host {
class GameObject;
}  // namespace host

// One section of the pool preview: copies of its template cell, one per pool row, under its root.
class RecCollectionItem : public DeclaredCell<RecCollectionItem> {
public:
    static constexpr const char* kType = "RecCollectionItem";

    host::GameObject* m_Root = nullptr;
    // The template cell, found or made by Bind; hidden, copies are shown.
    ItemCellView* m_Clone = nullptr;

    static auto Widgets() {
        using T = RecCollectionItem;
        return std::array{ObjectAt<&T::m_Root>("Root")};
    }

    // A cell per item, filled with count 1, then the root's layout switched off and on.
    void Fill(const std::vector<std::int32_t>& items);
    // The item ids of the cells it made, in order.
    const std::vector<std::int32_t>& Shown() const { return shown_; }

protected:
    void OnBound() override;
    void Awake() override { Bind(); }

private:
    std::vector<std::int32_t> shown_;
};
