/*
 * Registers one factory per component name, which adds the component to the object a template
 * builds. Components without tuning values go through Register, which ignores the template's
 * properties; the others read theirs from the JSON after the component is added. A property that
 * is absent or of the wrong JSON type leaves the component's own default in place, so a template
 * needs to name only what it changes. SmallGameMediator later looks on the built object for the
 * game component added here.
 */
#include "features/quests/games/SmallGameComponents.h"

#include <nlohmann/json.hpp>

#include "features/quests/games/CircleEvent.h"
#include "features/quests/games/CollisionEvent.h"
#include "features/quests/games/Divination.h"
#include "features/quests/games/Eatchicken.h"
#include "features/quests/games/Eraser.h"
#include "features/quests/games/JQZTScript.h"
#include "features/quests/games/JigsawPuzzle.h"
#include "features/quests/games/JigsawPuzzleFrag.h"
#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/MedicationGameItem.h"
#include "features/quests/games/NeigongCircle.h"
#include "features/quests/games/Poetry.h"
#include "features/quests/games/PoetryItem.h"
#include "features/quests/games/PracticeNeigong.h"
#include "features/quests/games/RapPanel.h"
#include "features/quests/games/ShowEffect.h"
#include "features/quests/games/UnLockGame.h"
#include "host/physics/BoxCollider2D.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

// Integers and fractions both count as numbers, but the text "2" does not and gives the fallback.
// On JSON that is no object, find returns end(), so that gives the fallback too.
float Number(const nlohmann::json& properties, const char* key, float fallback) {
    auto found = properties.find(key);
    return found != properties.end() && found->is_number() ? found->get<float>() : fallback;
}

template <class C>
void Register(const char* type) {
    // The component type is fixed by the template argument, so the lambda captures nothing; the
    // string is only the name that templates use and has to match their spelling.
    host::Template::RegisterComponent(
        type, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<C>(); });
}

}  // namespace

void RegisterSmallGameComponents() {
    Register<MedicationGame>("MedicationGame");
    Register<MedicationGameItem>("MedicationGameItem");
    Register<Eatchicken>("Eatchicken");
    Register<PracticeNeigong>("PracticeNeigong");
    Register<ShowEffect>("ShowEffect");
    Register<JQZTScript>("JQZTScript");
    Register<UnLockGame>("UnLockGame");
    Register<Poetry>("Poetry");
    Register<JigsawPuzzle>("JigsawPuzzle");
    Register<JigsawPuzzleFrag>("JigsawPuzzleFrag");
    Register<PoetryItem>("PoetryItem");
    Register<CircleEvent>("CircleEvent");
    Register<CollisionEvent>("CollisionEvent");
    host::Template::RegisterComponent("BoxCollider2D", [](host::GameObject& object, const nlohmann::json& p) {
        auto& box = object.AddComponent<host::BoxCollider2D>();
        // Each axis falls back on its own: with only "width": 40 the box becomes 40 wide and keeps
        // its default height.
        box.size = {Number(p, "width", box.size.x), Number(p, "height", box.size.y)};
        // Only a JSON true or false is taken; a 1 or 0 leaves the default.
        if (auto trigger = p.find("isTrigger"); trigger != p.end() && trigger->is_boolean())
            box.isTrigger = trigger->get<bool>();
    });
    host::Template::RegisterComponent("Divination", [](host::GameObject& object, const nlohmann::json& p) {
        Divination& unit = object.AddComponent<Divination>();
        // The fallback is read from the component just added, so the default lives in one place,
        // the class itself. The registrations below do the same.
        unit.m_checkValue = Number(p, "m_checkValue", unit.m_checkValue);
    });
    host::Template::RegisterComponent("Eraser", [](host::GameObject& object, const nlohmann::json& p) {
        Eraser& unit = object.AddComponent<Eraser>();
        unit.EffectTime = Number(p, "EffectTime", unit.EffectTime);
    });
    host::Template::RegisterComponent("RapPanel", [](host::GameObject& object, const nlohmann::json& p) {
        RapPanel& unit = object.AddComponent<RapPanel>();
        unit.m_AddValue = Number(p, "m_AddValue", unit.m_AddValue);
        unit.m_RemoveValue = Number(p, "m_RemoveValue", unit.m_RemoveValue);
        unit.m_DelaySecond = Number(p, "m_DelaySecond", unit.m_DelaySecond);
        unit.m_SpringTime = Number(p, "m_SpringTime", unit.m_SpringTime);
        unit.m_ShakeDuring = Number(p, "m_ShakeDuring", unit.m_ShakeDuring);
        unit.m_ShakeStren = Number(p, "m_ShakeStren", unit.m_ShakeStren);
        // The count is an int but passes through the float reader, so a fraction is cut off: 10.7
        // gives 10.
        unit.m_ShakeVib = static_cast<int>(Number(p, "m_ShakeVib", static_cast<float>(unit.m_ShakeVib)));
        unit.m_ShakeRan = Number(p, "m_ShakeRan", unit.m_ShakeRan);
        if (auto fade = p.find("m_ShakeFade"); fade != p.end() && fade->is_boolean())
            unit.m_ShakeFade = fade->get<bool>();
    });
    host::Template::RegisterComponent("NeigongCircle", [](host::GameObject& object,
                                                          const nlohmann::json& properties) {
        NeigongCircle& circle = object.AddComponent<NeigongCircle>();
        if (auto speed = properties.find("rotationSpeed"); speed != properties.end() && speed->is_number())
            circle.rotationSpeed = speed->get<float>();
        // Stricter than rotationSpeed: only a JSON integer is accepted, so 90 sets the angle while
        // 90.0 leaves the default.
        if (auto target = properties.find("rotationZ");
            target != properties.end() && target->is_number_integer())
            circle.rotationZ = target->get<int>();
    });
}
