/*
 * On deselection climbs three parents from its own object and hides the tip found there, doing
 * nothing if the chain ends sooner.
 */
#include "role/screens/attribute/ExpTipPointerEventHandler.h"

#include "host/scene/GameObject.h"
#include "util/sceneobject/SceneObjectUtility.h"

void ExpTipPointerEventHandler::OnDeselect(host::BaseEventData&) {
    host::GameObject* ancestor = &GetGameObject();
    for (int i = 0; i < 3 && ancestor; ++i) ancestor = ancestor->Parent();
    if (!ancestor) return;
    if (host::GameObject* tip = SceneObjectUtility::GetChild(*ancestor, "TipBG")) tip->SetActive(false);
}
