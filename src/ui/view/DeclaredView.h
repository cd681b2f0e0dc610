#pragma once

#include <string_view>

#include "ui/view/BaseUIView.h"
#include "ui/view/WidgetKind.h"

// One widget a view refers to: its path below the view's object ("" for the object itself), the
// kind a default one is built of when the template has none there, and the member it binds.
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
template <auto Member>
constexpr auto Widget(std::string_view path) {
    using Traits = widget_row_detail::MemberOf<decltype(Member)>;
    using View = typename Traits::View;
    using W = typename Traits::Widget;
    static_assert(!WidgetKind<W>().empty(), "no default widget of this type");
    return WidgetRow<View>{path, WidgetKind<W>(), [](View& view, std::string_view at) {
                               view.*Member = &view.template DeclareWidget<W>(at);
                           }};
}

// A screen whose widgets are the rows of Self::Widgets(), a static function beside its members
// returning a list of Widget<>() rows. The screen manager binds them once the template is built
// (its children included); a view's own code calls DeclareWidgets() before it reads a member, for
// views made some other way.
template <class Self, class Base = BaseUIView>
class DeclaredView : public Base {
public:
    void DeclareWidgets() final {
        if (declared_) return;
        declared_ = true;
        BindWidgets(Self::Widgets());
    }

protected:
    // Binds a further list, for views whose templates differ in what they hold.
    template <class Rows>
    void BindWidgets(const Rows& rows) {
        for (const WidgetRow<Self>& row : rows) row.bind(static_cast<Self&>(*this), row.path);
    }

private:
    bool declared_ = false;
};
