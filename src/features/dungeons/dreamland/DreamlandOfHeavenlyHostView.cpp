/*
 * Supplies the menu's detail component, creating, initialising and hiding it on the first call and
 * returning the same one afterwards, so a detail already open is not hidden again.
 */
#include "features/dungeons/dreamland/DreamlandOfHeavenlyHostView.h"

#include "features/dungeons/dreamland/DreamlandDetailView.h"
#include "host/scene/GameObject.h"

DreamlandDetailView& DreamlandOfHeavenlyHostView::DetailView() {
    DeclareWidgets();
    host::GameObject& detail = Detail->GetGameObject();
    if (auto* found = detail.GetComponent<DreamlandDetailView>()) return *found;
    auto& made = detail.AddComponent<DreamlandDetailView>();
    made.Init();
    // The detail opens on a tap.
    detail.SetActive(false);
    return made;
}
