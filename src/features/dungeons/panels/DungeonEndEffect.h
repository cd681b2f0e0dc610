#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// The dungeon-end effect of the result screens (the win panel, the wedding end and the corridor's
// result): loaded as the screen is made and held hidden under its "Effect" child on the
// "UI_Effect" layer, shown once the screen's title has settled.
class DungeonEndEffect : public host::Component {
public:
    static constexpr const char* kFolder = "Assets/Kelvast/Effect/ui";
    static constexpr const char* kName = "ui_tongguan";
    static constexpr const char* kBundle = "effect_bundle_ui";
    static constexpr const char* kLayer = "UI_Effect";
    static constexpr const char* kParent = "Effect";

    // The helper on the screen's "Effect" child, which is made when the screen's template has none.
    static DungeonEndEffect& Of(host::GameObject& screen);

    // Asks for the effect unless it has arrived; what arrives later than a first copy is dropped.
    void Load();
    // Shows the effect; before it has arrived this starts its load instead and nothing shows.
    void Show();
    host::GameObject* effect() const { return effect_.Get(); }

private:
    host::Handle<host::GameObject> effect_;
};
