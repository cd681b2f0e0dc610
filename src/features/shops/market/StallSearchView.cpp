/*
 * Finds a tab's mark two child levels down, checking for children before indexing, so a missing
 * level gives null.
 */
#include "features/shops/market/StallSearchView.h"

#include "host/scene/GameObject.h"

host::GameObject* StallSearchView::Mark(host::Button* tab) {
    if (!tab) return nullptr;
    host::GameObject& object = tab->GetGameObject();
    if (object.ChildCount() == 0) return nullptr;
    host::GameObject& first = object.GetChild(0);
    return first.ChildCount() == 0 ? nullptr : &first.GetChild(0);
}
