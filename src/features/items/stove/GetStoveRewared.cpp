/*
 * Hiding and destroying both lead to EndRoulette on the view beside it, if there is one.
 */
#include "features/items/stove/GetStoveRewared.h"

#include "features/items/stove/StoveView.h"
#include "host/scene/GameObject.h"

void GetStoveRewared::OnDisable() { Claim(); }

void GetStoveRewared::OnDestroy() { Claim(); }

void GetStoveRewared::Claim() {
    if (StoveView* view = GetGameObject().GetComponent<StoveView>()) view->EndRoulette();
}
