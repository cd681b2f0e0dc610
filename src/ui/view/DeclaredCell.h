#pragma once

#include <array>
#include <cstddef>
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

template <class E>
struct PartOf;
template <class W>
struct PartOf<W*> {
    using Widget = W;
};
template <class W>
struct PartOf<host::Handle<W>> {
    using Widget = W;
};

// A cell's numbered parts (slots, badges, digits) are an array member, each slot a row of its own.
template <class M>
struct SlotsOf;
template <class V, class E, std::size_t N>
struct SlotsOf<std::array<E, N> V::*> {
    using View = V;
    using Widget = typename PartOf<E>::Widget;
    static constexpr std::size_t kCount = N;
};

// The member a row binds: the member itself, or slot Index of an array member.
inline constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
template <auto Member, std::size_t Index>
struct RowMember {
    using Slots = SlotsOf<decltype(Member)>;
    static_assert(Index < Slots::kCount, "no such slot");
    using View = typename Slots::View;
    using Widget = typename Slots::Widget;
    static auto& Of(View& view) { return (view.*Member)[Index]; }
};
template <auto Member>
struct RowMember<Member, kWhole> {
    using View = typename MemberOf<decltype(Member)>::View;
    using Widget = typename MemberOf<decltype(Member)>::Widget;
    static auto& Of(View& view) { return view.*Member; }
};
}  // namespace widget_row_detail

// The row binding a cell's host::GameObject* (or handle of one) to the object at the path, found
// or built as the cell's widgets are: ObjectAt<&Cell::m_GoMark>("Mark"), or slot 2 of an array of
// them: ObjectAt<&Cell::m_Items, 2>("Grid/Item2").
template <auto Member, std::size_t Index = widget_row_detail::kWhole>
constexpr auto ObjectAt(std::string_view path) {
    using Row = widget_row_detail::RowMember<Member, Index>;
    using View = typename Row::View;
    return WidgetRow<View>{path, "", [](View& view, std::string_view at) {
                               Row::Of(view) = &View::PartObject(view.GetGameObject(), at);
                           }};
}

// Slot Index of an array member bound to the widget at the path, found or built as Widget<>() binds
// a single one: Widget<&Cell::m_ImgNums, 0>("Nums/Num0").
template <auto Member, std::size_t Index>
constexpr auto Widget(std::string_view path) {
    using Row = widget_row_detail::RowMember<Member, Index>;
    using View = typename Row::View;
    using W = typename Row::Widget;
    static_assert(!WidgetKind<W>().empty(), "no default widget of this type");
    return WidgetRow<View>{path, WidgetKind<W>(), [](View& view, std::string_view at) {
                               Row::Of(view) = &view.template DeclareWidget<W>(at);
                           }};
}

// The row of a part the layout may leave out: the member is bound to the widget at the path when
// the layout has one there, else to none, and nothing is built.
template <auto Member, std::size_t Index = widget_row_detail::kWhole>
constexpr auto FoundWidget(std::string_view path) {
    using Row = widget_row_detail::RowMember<Member, Index>;
    using View = typename Row::View;
    using W = typename Row::Widget;
    return WidgetRow<View>{path, "", [](View& view, std::string_view at) {
                               host::GameObject* object = view.GetGameObject().FindChild(at);
                               Row::Of(view) = object ? object->template GetComponent<W>() : nullptr;
                           }};
}

// The row binding the member to the component of its type on the object at the path (found or
// built as ObjectAt<>() finds it), added there when the object has none. A component with a Bind()
// of its own (a cell below the cell, a row of badges) is bound at once, so that its parts are built
// in the order of the rows: ComponentAt<&Cell::m_Badges>("Badges").
template <auto Member, std::size_t Index = widget_row_detail::kWhole>
constexpr auto ComponentAt(std::string_view path) {
    using Row = widget_row_detail::RowMember<Member, Index>;
    using View = typename Row::View;
    using C = typename Row::Widget;
    return WidgetRow<View>{path, "", [](View& view, std::string_view at) {
                               C& part =
                                   View::PartObject(view.GetGameObject(), at).template GetOrAddComponent<C>();
                               if constexpr (requires { part.Bind(); }) part.Bind();
                               Row::Of(view) = &part;
                           }};
}

// A list cell (or a part of a screen that is not a view itself) whose widgets are the rows of
// Self::Widgets(), a static function beside its members returning a list of Widget<>(),
// ObjectAt<>(), FoundWidget<>() and ComponentAt<>() rows, as a view declares its own. Bind() finds or builds
// them below the cell's object and binds the members, once, then calls OnBound() for what the cell wires to
// them; the cell calls Bind() from its own hooks (Awake, Start, or before it draws), as its template may be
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
