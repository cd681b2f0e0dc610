#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// One guild's block of the finals' count-down and result windows: the side's colour, the guild's
// name with its mark beside it, the leader's name with its mark, and the player count.
class GangWarsFinalTimeInfo : public host::Component {
public:
    static constexpr const char* kAtlas = "SpriteSheet/common_ui";

    host::Handle<host::Image> img_icon;
    host::Handle<host::Image> img_positionIcon;
    host::Handle<host::Text> txt_selfName;
    host::Handle<host::Text> txt_positionName;
    host::Handle<host::Text> txt_num;

    void Bind();
    // Colour 1 is blue, any other red; each mark moves to the left of its name when there is one.
    void Fill(const std::string& guild, const std::string& leader, const std::string& count,
              std::int32_t colour);
    // The block under the path of a window, bound.
    static GangWarsFinalTimeInfo& At(host::GameObject& root, const std::string& path);
};
