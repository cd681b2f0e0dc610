/*
 * Finds or builds the two buttons of a confirmation view and answers each click by running the
 * matching stored action, then hiding the view. The actions are read at click time, so they can be
 * set or replaced after Bind.
 */
#include "map/devtools/AddRobotView.h"

#if CLIENT_DEV_TOOLS

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"

namespace {

host::Button& ButtonAt(host::GameObject& root, const char* name) {
    host::GameObject* object = root.FindChild(name);
    if (!object) object = &host::GameObject::Create(name, &root);
    if (host::Button* button = object->GetComponent<host::Button>()) return *button;
    host::Template::AddWidget(*object, "Button");
    return object->GetOrAddComponent<host::Button>();
}

}  // namespace

void AddRobotView::Bind() {
    if (!bound_.First()) return;
    m_buttonCancel = &ButtonAt(GetGameObject(), "m_buttonCancel");
    m_buttonConfirm = &ButtonAt(GetGameObject(), "m_buttonConfirm");
    host::Handle<AddRobotView> self(this);
    BindClick(m_buttonCancel, self, &AddRobotView::OnCancel);
    BindClick(m_buttonConfirm, self, &AddRobotView::OnConfirm);
}

void AddRobotView::OnCancel() {
    // The action may destroy this component, so the handle taken beforehand tells whether there is
    // still an object to hide.
    host::Handle<AddRobotView> self(this);
    if (m_actCancel) m_actCancel();
    if (self) GetGameObject().SetActive(false);
}

void AddRobotView::OnConfirm() {
    host::Handle<AddRobotView> self(this);
    if (m_actConfirm) m_actConfirm();
    if (self) GetGameObject().SetActive(false);
}

#endif
