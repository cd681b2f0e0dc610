#pragma once

#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"
#include "ui/view/WidgetRow.h"

// A list cell (or a part of a screen that is not a view itself) whose widgets are the rows of
// Self::Widgets(), a static function beside its members returning a list of Widget<>() rows, as a
// view declares its own. Bind() finds or builds them below the cell's object and binds the members,
// once, then calls OnBound() for what the cell wires to them; the cell calls Bind() from its own
// hooks (Awake, Start, or before it draws), as its template may be built after it.
//
// A missing part is built as CellObject() builds it; a cell whose parts are built another way
// declares its own static PartObject(root, path). A host::GameObject* member binds the object at
// the path itself.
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
