#pragma once

#include <string>

#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "ui/view/BaseUIView.h"

// The tab screen a welfare tab's opening notification carries: the screen itself, as its view or
// as its object. Anything else is logged and answers nullptr.
template <class View>
View* TabScreenBody(const host::Notification& notification) {
    if (View* const* view = notification.BodyAs<View*>()) return *view;
    if (BaseUIView* const* base = notification.BodyAs<BaseUIView*>())
        if (auto* view = dynamic_cast<View*>(*base)) return view;
    if (host::GameObject* const* object = notification.BodyAs<host::GameObject*>())
        if (*object)
            if (View* view = (*object)->GetComponent<View>()) return view;
    host::Log::Error(notification.Name() + ": the body is not the tab's screen " + View::kAssetName);
    return nullptr;
}
