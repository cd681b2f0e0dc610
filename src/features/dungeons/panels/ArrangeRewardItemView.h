/*
 * Describes one row of the ranking reward list: the path of its prefab and the two texts that `On`
 * binds by child path.
 */
#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// One ranking band: its places and its reward.
class ArrangeRewardItemView : public DeclaredCell<ArrangeRewardItemView> {
public:
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/ArrangeItem";

    static ArrangeRewardItemView& On(host::GameObject& row);

    host::Handle<host::Text> m_level;
    host::Handle<host::Text> m_reward;

    // The paths start at the row object, so renaming a child there must be matched here.
    static auto Widgets() {
        return std::array{
            Widget<&ArrangeRewardItemView::m_level>("Image/Arrange"),
            Widget<&ArrangeRewardItemView::m_reward>("Image/Reward"),
        };
    }
};
