#include "features/quests/games/SmallGameComponents.h"

#include <nlohmann/json.hpp>

#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/MedicationGameItem.h"
#include "features/quests/games/NeigongCircle.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

template <class C>
void Register(const char* type) {
    host::Template::RegisterComponent(
        type, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<C>(); });
}

}  // namespace

void RegisterSmallGameComponents() {
    Register<MedicationGame>("MedicationGame");
    Register<MedicationGameItem>("MedicationGameItem");
    host::Template::RegisterComponent("NeigongCircle", [](host::GameObject& object,
                                                          const nlohmann::json& properties) {
        NeigongCircle& circle = object.AddComponent<NeigongCircle>();
        if (auto speed = properties.find("rotationSpeed"); speed != properties.end() && speed->is_number())
            circle.rotationSpeed = speed->get<float>();
        if (auto target = properties.find("rotationZ");
            target != properties.end() && target->is_number_integer())
            circle.rotationZ = target->get<int>();
    });
}
