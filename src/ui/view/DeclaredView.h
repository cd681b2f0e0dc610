#pragma once

#include "ui/view/BaseUIView.h"
#include "ui/view/WidgetRow.h"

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
