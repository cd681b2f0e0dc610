/*
 * Searches the view's tree for triggers and compares them by pointer with those already held, so a
 * second call or an entry made elsewhere adds no duplicate.
 */
#include "ui/view/TemplateTriggers.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/ExBehaviour.h"

void ListTemplateTriggers(BaseUIView& view) {
    for (ExNoviceTrigger* trigger : view.GetGameObject().GetComponentsInChildren<ExNoviceTrigger>(true)) {
        const bool listed = std::any_of(view.TriggerList.begin(), view.TriggerList.end(),
                                        [trigger](const auto& held) { return held.Get() == trigger; });
        if (!listed) view.TriggerList.emplace_back(trigger);
    }
}
