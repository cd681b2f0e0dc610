#pragma once

#include <array>

#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One row of the blessing choice: the buff's icon, name and description, the price, the buy button
// and the badge with the layers bought.
class BlessingItem : public DeclaredCell<BlessingItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "BlessingItem";

    host::Handle<host::Image> m_skillImage;
    host::Handle<host::Text> m_name;
    host::Handle<host::Text> m_describe;
    host::Handle<host::Text> m_cost;
    host::Handle<host::Button> m_buy;
    host::Handle<host::GameObject> m_layer;
    host::Handle<host::Text> m_layerCount;

    static auto Widgets() {
        return std::array{
            Widget<&BlessingItem::m_skillImage>("Icon"),   Widget<&BlessingItem::m_name>("Name"),
            Widget<&BlessingItem::m_describe>("Describe"), Widget<&BlessingItem::m_cost>("Cost"),
            Widget<&BlessingItem::m_buy>("Buy"),           Widget<&BlessingItem::m_layerCount>("Layer/Count"),
            ObjectAt<&BlessingItem::m_layer>("Layer"),
        };
    }

    // The buff's description with the numbers of its parameter text put in.
    static std::string Describe(const std::string& description, const std::string& descriptionParam);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
    void OnRenderer() override;
};
