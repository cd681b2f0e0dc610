#include "features/circle/photo/RegisterPhotoComponents.h"

#include <nlohmann/json.hpp>

#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/items/TpItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {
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
    Register<TakePhotoCameraFilterCtrl>();
    Register<TpItem>();
}
