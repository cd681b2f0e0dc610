/*
 * Registers the guide's classes with the catalog and hands FocusMonster three functions that work
 * on a mask object. Each function looks its component up on the mask at call time, so nothing is
 * held between calls, and a mask without that component is left unchanged.
 */
#include "settings/novice/RegisterNoviceGuide.h"

#include "core/facade/ClassCatalog.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "settings/focus/FocusMonster.h"
#include "settings/novice/GuideHighlightMask.h"
#include "settings/novice/NoviceFocusEffect.h"
#include "settings/novice/NoviceMediator.h"
#include "settings/novice/NoviceMessage.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/novice/NoviceViews.h"

namespace {

// The focus-monster hint puts the guide's spotlight on its own "Mask" object.
void LendSpotlight() {
    FocusMonster::Spotlight spotlight;
    spotlight.setArrow = [](host::GameObject& mask, host::RectTransform* target) {
        if (auto* ghm = mask.GetComponent<GuideHighlightMask>()) ghm->arrow = target;
    };
    spotlight.resetValue = [](host::GameObject& mask, host::GameObject& target) {
        if (auto* focus = mask.GetComponent<NoviceFocusEffect>()) focus->ResetValue(target);
    };
    // Assigning replaces an earlier callback instead of adding to it, so one mask keeps one at a
    // time. Without the focus component, done is dropped and will not run from here.
    spotlight.setDone = [](host::GameObject& mask, std::function<void()> done) {
        if (auto* focus = mask.GetComponent<NoviceFocusEffect>()) focus->m_done = std::move(done);
    };
    FocusMonster::UseSpotlight(std::move(spotlight));
}

}  // namespace

void RegisterNoviceGuideClasses(ClassCatalog& catalog) {
    RegisterNoviceViews();
    catalog.AddProxy<NoviceProxy>();
    catalog.AddMediator<NoviceMediator>();
    catalog.AddDecoders(&Message::NoviceMessage::RegisterDecoders);
    LendSpotlight();
}
