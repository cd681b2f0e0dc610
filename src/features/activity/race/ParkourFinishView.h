#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The race's finish panel: the closing text, the time, the rank, the experience and the item
// reward, the close button and the way to the master race.
class ParkourFinishView : public DeclaredView<ParkourFinishView> {
public:
    static constexpr const char* kAssetName = "ParkourFinishView";

    host::Text* content = nullptr;
    host::Text* timeCost = nullptr;
    host::Text* rank = nullptr;
    host::Text* exp = nullptr;
    // The item cell's object; the item feature draws into it.
    host::Image* itemCell = nullptr;
    host::Button* closeBtn1 = nullptr;
    host::Button* joinMaster = nullptr;

    static auto Widgets() {
        using V = ParkourFinishView;
        return std::array{
            Widget<&V::content>("content"),
            Widget<&V::timeCost>("timeCost"),
            Widget<&V::rank>("rank"),
            Widget<&V::exp>("exp"),
            Widget<&V::itemCell>("itemCell"),
            Widget<&V::closeBtn1>("closeBtn1"),
            Widget<&V::joinMaster>("joinMaster"),
        };
    }
};
