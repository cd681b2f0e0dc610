/*
 * Registers factories that let a template add the photo mode's components by type name. Four
 * components need nothing from the template's JSON and share one helper; the colour filter effect
 * reads its settings from it, and the filter controller is told to build its groups from looks. A
 * template that names these types needs this call to have run first.
 */
#include "features/circle/photo/RegisterPhotoComponents.h"

#include <nlohmann/json.hpp>

#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/items/TpItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/ColorFilterEffect.h"
#include "host/widgets/Template.h"

namespace {
// C must supply a kType name. The factory ignores the JSON and reuses a component already on the
// object, so naming it twice does not add a second.
template <class C>
void Register() {
    host::Template::RegisterComponent(
        C::kType, [](host::GameObject& object, const nlohmann::json&) { object.GetOrAddComponent<C>(); });
}
}  // namespace

void RegisterPhotoComponents() {
    Register<RectransformOperator>();
    Register<EffectformOperator>();
    Register<ExportPhotoTemplate>();
    Register<TpItem>();
    // The world camera's colour filters, authored with it: each effect names its look, and the
    // controller groups them by look.
    host::Template::RegisterComponent(
        "ColorFilterEffect", [](host::GameObject& object, const nlohmann::json& p) {
            // Adds a new effect each time, unlike the helper, so one camera can carry several
            // effects with different looks.
            auto& effect = object.AddComponent<host::ColorFilterEffect>();
            // A "look" that is absent or not a string leaves the component's default; "enabled" is
            // treated the same way when it is not a boolean.
            if (auto look = p.find("look"); look != p.end() && look->is_string())
                effect.look = look->get<std::string>();
            if (auto enabled = p.find("enabled"); enabled != p.end() && enabled->is_boolean())
                effect.SetEnabled(enabled->get<bool>());
        });
    host::Template::RegisterComponent(
        TakePhotoCameraFilterCtrl::kType, [](host::GameObject& object, const nlohmann::json&) {
            object.GetOrAddComponent<TakePhotoCameraFilterCtrl>().UseGroupsFromLooks();
        });
}
