/*
 * Holds the widgets of the count-down window: two texts declared by name and two guild blocks
 * attached by path. BindBlocks has to run on a loaded view before the blocks are written, as their
 * pointers start out null.
 */
#pragma once

#include <array>

#include "features/guildwar/war/final/GangWarsFinalTimeInfo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The count-down before a finals match: its title, the seconds left, and both guilds.
class GangWarsFinalTimeView : public DeclaredView<GangWarsFinalTimeView> {
public:
    static constexpr const char* kAssetName = "GangWarsFinalTimeView";
    static constexpr const char* kPath = "UI/GangWars_Final/GangWarsFinalTimeView";

    host::Text* txt_title = nullptr;
    host::Text* txt_time = nullptr;
    GangWarsFinalTimeInfo* leftInfo = nullptr;
    GangWarsFinalTimeInfo* rightInfo = nullptr;

    static auto Widgets() {
        using V = GangWarsFinalTimeView;
        return std::array{Widget<&V::txt_title>("txt_title"), Widget<&V::txt_time>("txt_time")};
    }
    // At binds each block before returning it, so Fill can follow directly.
    void BindBlocks() {
        DeclareWidgets();
        leftInfo = &GangWarsFinalTimeInfo::At(GetGameObject(), "leftInfo");
        rightInfo = &GangWarsFinalTimeInfo::At(GetGameObject(), "rightInfo");
    }
};
