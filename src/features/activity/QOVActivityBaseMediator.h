#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "host/log/UserLines.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "ui/widget/TabWindow.h"

namespace host {
class CanvasGroup;
}

// The base of the hall's window and of the mediators of its tabs and popups: one template load
// under a parent, the shown/hidden state of a canvas group, and the opening of a tab's screen
// under the panel the hall hands with the tab's notification.
template <class Self>
class QOVActivityBaseMediator : public host::TableMediator<Self> {
public:
    explicit QOVActivityBaseMediator(const char* name) : host::TableMediator<Self>(name) {}
    ~QOVActivityBaseMediator() override {
        if (self_) *self_ = nullptr;
    }

    // A new instance of the template at the path under the parent (none: no parent), at the
    // parent's origin and unit scale; none when there is no template.
    static host::GameObject* CreatUITemplate(const std::string& path, host::GameObject* parentObj);
    // Shown: opaque, interactable, blocking pointer rays; hidden: none of the three.
    static void SetCanvasGroup(host::CanvasGroup& group, bool shown);

protected:
    // The mediator while it lives; callbacks that may outlast it hold this. Made on first use, once
    // the mediator is whole.
    std::weak_ptr<Self*> Weak() {
        if (!self_) self_ = std::make_shared<Self*>(static_cast<Self*>(this));
        return self_;
    }

    // A tab's notification carries the hall's panel: the tab's screen is opened under it as every
    // tab window opens its tabs' screens.
    template <class View>
    void OpenTabUnder(const host::Notification& n, host::Handle<View>& view, std::function<void()> reopened,
                      std::function<void(View&)> loaded) {
        host::GameObject* const* body = std::any_cast<host::GameObject*>(&n.Body());
        host::GameObject* panel = body ? *body : nullptr;
        if (!panel) {
            host::UserLines::Say("activity: " + n.Name() + " without the hall's panel");
            return;
        }
        TabWindow::OpenUnder(*panel, Weak(), view, std::move(reopened), std::move(loaded));
    }

private:
    std::shared_ptr<Self*> self_;
};

namespace activity_base_detail {
host::GameObject* CreatUITemplate(const std::string& path, host::GameObject* parentObj);
void SetCanvasGroup(host::CanvasGroup& group, bool shown);
}  // namespace activity_base_detail

template <class Self>
host::GameObject* QOVActivityBaseMediator<Self>::CreatUITemplate(const std::string& path,
                                                                 host::GameObject* parentObj) {
    return activity_base_detail::CreatUITemplate(path, parentObj);
}

template <class Self>
void QOVActivityBaseMediator<Self>::SetCanvasGroup(host::CanvasGroup& group, bool shown) {
    activity_base_detail::SetCanvasGroup(group, shown);
}
