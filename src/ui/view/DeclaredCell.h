#pragma once

#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredView.h"

namespace widget_row_detail {
// A cell may hold its widgets by handle, as parts that the layout may destroy.
template <class V, class W>
struct MemberOf<host::Handle<W> V::*> {
    using View = V;
    using Widget = W;
};
}  // namespace widget_row_detail

// The row binding a cell's host::GameObject* (or handle of one) to the object at the path, found
// or built as the cell's widgets are: ObjectAt<&Cell::m_GoMark>("Mark").
template <auto Member>
constexpr auto ObjectAt(std::string_view path) {
    using View = typename widget_row_detail::MemberOf<decltype(Member)>::View;
    return WidgetRow<View>{path, "", [](View& view, std::string_view at) {
                               view.*Member = &View::PartObject(view.GetGameObject(), at);
                           }};
}

// A list cell (or a part of a screen that is not a view itself) whose widgets are the rows of
// Self::Widgets(), a static function beside its members returning a list of Widget<>() and
// ObjectAt<>() rows, as a view declares its own. Bind() finds or builds them below the cell's
// object and binds the members, once, then calls OnBound() for what the cell wires to them; the
// cell calls Bind() from its own hooks (Awake, Start, or before it draws), as its template may be
// built after it.
//
// A missing part is built as CellObject() builds it; a cell whose parts are built another way
// declares its own static PartObject(root, path).
template <class Self, class Base = host::Component>
class DeclaredCell : public Base {
public:
    void Bind() {
        if (bound_) return;
        bound_ = true;
        Self& self = static_cast<Self&>(*this);
        for (const auto& row : Self::Widgets()) row.bind(self, row.path);
        OnBound();
    }
    bool Bound() const { return bound_; }

    template <class W>
    W& DeclareWidget(std::string_view path) {
        return WidgetOn<W>(Self::PartObject(this->GetGameObject(), path));
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    virtual void OnBound() {}

private:
    bool bound_ = false;
};
