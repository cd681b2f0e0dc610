#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The guild lord's treasure-box panel after a kill: the boss's name, the guild's kill time, the
// wave, the boxes left and the time to the next wave.
class GangLingzhu_BoxView : public DeclaredView<GangLingzhu_BoxView> {
public:
    static constexpr const char* kAssetName = "BoxPanel";
    static constexpr const char* kPath = "UI/GangLingzhu/BoxPanel";

    host::Text* Text_lzmz = nullptr;
    host::Text* Text_bhlz = nullptr;
    host::Text* Text_bxbc = nullptr;
    host::Text* Text_bxsysl = nullptr;
    host::Text* Text_jlxybbx = nullptr;
    host::Text* Text_bxffwb = nullptr;

    static auto Widgets() {
        using V = GangLingzhu_BoxView;
        return std::array{
            Widget<&V::Text_lzmz>("Text_lzmz"),       Widget<&V::Text_bhlz>("Text_bhlz"),
            Widget<&V::Text_bxbc>("Text_bxbc"),       Widget<&V::Text_bxsysl>("Text_bxsysl"),
            Widget<&V::Text_jlxybbx>("Text_jlxybbx"), Widget<&V::Text_bxffwb>("Text_bxffwb"),
        };
    }
};
