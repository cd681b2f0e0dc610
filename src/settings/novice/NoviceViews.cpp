/*
 * Ties names to code for the guide: two view classes are registered under their own asset names,
 * and three component names get callbacks that attach the matching component to the object they
 * are handed. Only the trigger's callback reads the template's properties; the other two ignore
 * them.
 */
#include "settings/novice/NoviceViews.h"

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "settings/novice/GuideHighlightMask.h"
#include "settings/novice/NoviceDelayMask.h"
#include "settings/novice/NoviceFocusEffect.h"
#include "settings/novice/NoviceView.h"
#include "ui/view/ExBehaviour.h"
#include "ui/view/UIViewLoader.h"

void RegisterNoviceViews() {
    UIViewLoader::RegisterView<NoviceView>(NoviceView::kAssetName, {NoviceView::kAssetName});
    UIViewLoader::RegisterView<NoviceDelayMask>(NoviceDelayMask::kAssetName, {NoviceDelayMask::kAssetName});
    host::Template::RegisterComponent(
        "GuideHighlightMask",
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GuideHighlightMask>(); });
    host::Template::RegisterComponent(
        "NoviceFocusEffect",
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<NoviceFocusEffect>(); });
    host::Template::RegisterComponent("ExNoviceTrigger",
                                      [](host::GameObject& object, const nlohmann::json& properties) {
                                          auto& trigger = object.AddComponent<ExNoviceTrigger>();
                                          // A missing key falls back to zero, so properties
                                          // holding only "Trigger": 4 give Trigger 4 and
                                          // SecDelayInvoke 0. A key present with a non-numeric
                                          // value such as a string makes value() throw instead.
                                          trigger.Trigger = properties.value("Trigger", 0);
                                          trigger.SecDelayInvoke = properties.value("SecDelayInvoke", 0.0f);
                                      });
}
