#pragma once

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

struct StartSLabelPo;

// What the event window hands a page's mediator when a page is shown: the tab's row and the page
// view just loaded. A mediator takes the page only when it is of its own page class.
struct PageEnterData {
    const StartSLabelPo* Po = nullptr;
    host::Handle<BaseUIView> Page;

    // The page as that class, or nullptr when it is another one or gone.
    template <class PageView>
    PageView* PageAs() const {
        return dynamic_cast<PageView*>(Page.Get());
    }
};
