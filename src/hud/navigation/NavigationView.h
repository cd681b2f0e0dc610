/*
 * Lists a screen's widgets twice: as member pointers that start null, and as a table that ties
 * each pointer to a name string. DeclaredView receives the class itself as its template argument,
 * so it can reach the table and the asset name without virtual calls.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The shared currency bar at the top of the full-screen windows: silver, gold coin, gold ingot
// and the score shop.
class NavigationView : public DeclaredView<NavigationView> {
public:
    static constexpr const char* ASSET_NAME = "NavigationView";

    host::Button* SliverBtn = nullptr;
    host::Button* GoldCoinBtn = nullptr;
    host::Button* GoldIngotBtn = nullptr;
    host::Button* integralBtn = nullptr;
    host::Text* intrgralText = nullptr;
    host::Image* Icon10002 = nullptr;
    host::Image* Icon10003 = nullptr;
    host::Image* Icon10004 = nullptr;
    host::Image* Icon10005 = nullptr;

    // A new widget needs both a member and an entry here. The string is independent of the
    // member's spelling: integralBtn is paired with "IntegralBtn".
    static auto Widgets() {
        return std::array{
            Widget<&NavigationView::SliverBtn>("SliverBtn"),
            Widget<&NavigationView::GoldCoinBtn>("GoldCoinBtn"),
            Widget<&NavigationView::GoldIngotBtn>("GoldIngotBtn"),
            Widget<&NavigationView::integralBtn>("IntegralBtn"),
            Widget<&NavigationView::intrgralText>("intrgralText"),
            Widget<&NavigationView::Icon10002>("Icon10002"),
            Widget<&NavigationView::Icon10003>("Icon10003"),
            Widget<&NavigationView::Icon10004>("Icon10004"),
            Widget<&NavigationView::Icon10005>("Icon10005"),
        };
    }
};
