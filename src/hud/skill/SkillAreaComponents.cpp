/*
 * Maps type names to factories so that a template naming one of them gets that component added to
 * its object. The JSON handed to a factory is ignored, so a template cannot configure these
 * components through it.
 */
#include "hud/skill/SkillAreaComponents.h"

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "hud/skill/MainUISkillView.h"
#include "hud/skill/SkillMiniTipsView.h"
#include "hud/skill/SkillTouchController.h"
#include "hud/skill/SkillTouchGroup.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/widget/CircleImage.h"

namespace {

template <class T>
void Register(const char* type) {
    // A name that is already known keeps its first factory, whoever registered it.
    if (host::Template::HasComponent(type)) return;
    host::Template::RegisterComponent(
        type, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}

}  // namespace

void RegisterSkillAreaComponents() {
    Register<MainUISkillAreaView>("MainUISkillAreaView");
    Register<MainUISkillView>("MainUISkillView");
    Register<SkillTouchController>("SkillTouchController");
    Register<SkillTouchGroup>("SkillTouchGroup");
    Register<SkillMiniTipsView>("SkillMiniTipsView");
    Register<CircleImage>("CircleImage");
    Register<LongPressEventTrigger>("LongPressEventTrigger");
}
