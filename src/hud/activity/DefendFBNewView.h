#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The new guard dungeon's panel on the HUD: the guarded boss's name, its blood bar and the wave
// prompt.
class DefendFBNewView : public panel_widgets::DeclaredPanel<DefendFBNewView> {
public:
    static constexpr float kBloodWidth = 124;

    static DefendFBNewView* On(host::GameObject* child);

    host::Handle<host::Text> Text_Boss;
    host::Handle<host::Text> Text_Prompt;
    host::Handle<host::Image> Image_Hp;

    static auto Widgets() {
        return std::array{
            Widget<&DefendFBNewView::Text_Boss>("Text_Boss"),
            Widget<&DefendFBNewView::Text_Prompt>("Text_Prompt"),
            Widget<&DefendFBNewView::Image_Hp>("Image_Hp"),
        };
    }

};
