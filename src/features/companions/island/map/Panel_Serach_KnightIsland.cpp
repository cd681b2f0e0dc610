/*
 * Collects the cards of the search panel and takes its roulette pace from the window template. The
 * registered factory adds the component and fills the settings, while binding fills List_Template,
 * which the mediator then indexes by card.
 */
#include "features/companions/island/map/Panel_Serach_KnightIsland.h"

#include <string>

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

void Panel_Serach_KnightIsland::OnBound() {
    List_Template.clear();
    for (std::size_t i = 0; i < Grid->ChildCount(); ++i) List_Template.push_back(&Grid->GetChild(i));
    // A window without its layout still searches over six cards.
    while (List_Template.size() < kCards) {
        // The list's own size serves as both number and loop condition: with four children found,
        // the names end in (4) and (5).
        host::GameObject& card =
            CellObject(*Grid, "Template_KnightIsland (" + std::to_string(List_Template.size()) + ")");
        List_Template.push_back(&card);
    }
}

void Panel_Serach_KnightIsland::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json& properties) {
        // The component is reused if the object already has one, and a missing, non-integer or
        // out-of-range setting leaves its value as it was.
        Panel_Serach_KnightIsland& panel = object.GetOrAddComponent<Panel_Serach_KnightIsland>();
        auto take = [&properties](const char* key, std::int32_t& value) {
            // A pace of 0 would divide by zero or never slow down: such a setting keeps the default.
            if (const auto found = properties.find(key);
                found != properties.end() && found->is_number_integer() && found->get<std::int64_t>() > 0 &&
                found->get<std::int64_t>() <= 100000)
                value = found->get<std::int32_t>();
        };
        take("Speed_Constant", panel.Speed_Constant);
        take("Invertal_Constant", panel.Invertal_Constant);
        take("Speed", panel.Speed);
        take("Obstruction", panel.Obstruction);
        take("InvertalMax", panel.InvertalMax);
    });
}
