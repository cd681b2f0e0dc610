#pragma once

#include <string_view>
#include <type_traits>

#include "host/scene/GameObject.h"
#include "ui/view/WidgetKind.h"

// One widget a view or a list cell refers to: its path below the view's object ("" for the object
// itself), the kind a default one is built of when the template has none there, and the member it
// binds. Views and cells declare theirs as a list of these rows; each supplies DeclareWidget<W>(path).
template <class View>
struct WidgetRow {
    std::string_view path;
    std::string_view kind;
    void (*bind)(View& view, std::string_view path);
};

namespace widget_row_detail {
template <class M>
struct MemberOf;
template <class V, class W>
struct MemberOf<W * V::*> {
    using View = V;
    using Widget = W;
};
}  // namespace widget_row_detail

// The row binding the member (a W* of the view) to the widget at the path:
//   Widget<&Poptip::text>("Text")
// A cell's host::GameObject* member binds the object at the path.
template <auto Member>
constexpr auto Widget(std::string_view path) {
    using Traits = widget_row_detail::MemberOf<decltype(Member)>;
    using View = typename Traits::View;
    using W = typename Traits::Widget;
    static_assert(std::is_same_v<W, host::GameObject> || !WidgetKind<W>().empty(),
                  "no default widget of this type");
    return WidgetRow<View>{path, WidgetKind<W>(), [](View& view, std::string_view at) {
                               view.*Member = &view.template DeclareWidget<W>(at);
                           }};
}
