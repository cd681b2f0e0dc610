#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "role/screens/attribute/RoleDetailView.h"

class RoleInfoProxy;
namespace host {
class GameObject;
}

// The attribute detail popup over the attribute panel: built on the first show under the panel's
// node, hidden and kept by its mask or close button, refilled by every attribute or power change
// even while hidden, destroyed when the role window closes.
class RoleDetailMediator : public host::TableMediator<RoleDetailMediator> {
public:
    static constexpr const char* NAME = "RoleDetailMediator";
    static constexpr const char* kUIPath = "UI/RoleTabTemplate/RoleDetailAttributeTemplate";
    static constexpr std::size_t kPower = 47;
    static constexpr std::size_t kTotalPower = 48;

    RoleDetailMediator();
    static host::InterestTable<RoleDetailMediator> Interests();

    // The popup; none before the first show, after its close, and once its object is gone.
    RoleDetailView* View() const { return view_.Get(); }
    host::GameObject* panelParentObj() const { return panelParentObj_.Get(); }

    void showPanel();
    void showUI();
    void closeBtnEvent();

private:
    void OnShow(const host::Notification& n);
    void OnClose();
    void OnChanged();

    RoleInfoProxy* roleProxy = nullptr;
    host::Handle<host::GameObject> panelParentObj_;
    host::Handle<RoleDetailView> view_;
};
