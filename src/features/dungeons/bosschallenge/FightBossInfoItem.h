#pragma once

#include <string>

#include "host/scene/Component.h"

namespace host {
class Image;
class Text;
}  // namespace host

// One guild's row in the boss bar: its name, its share of the damage as a percent and a bar,
// yellow for the own guild and blue for the others.
class FightBossInfoItem : public host::Component {
public:
    host::Text* txt_name = nullptr;
    host::Text* txt_rate = nullptr;
    host::Image* img_bar = nullptr;

    // The row's parts, found or built under its object.
    void Bind();
    void UpdateValues(const std::string& name, float rate, bool isSelf);
    // The percent text of a share: two decimals, halves away from zero.
    static std::string RateText(float rate);

private:
    bool bound_ = false;
};
