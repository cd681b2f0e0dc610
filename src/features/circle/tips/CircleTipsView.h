#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One personal tag as a coloured bubble that drifts in its container: the background on the
// bubble's own object, the label on its child "Text", and a 2D body that a one-off push sets
// moving among the other bubbles of the container.
class CircleTipsView : public DeclaredCell<CircleTipsView> {
public:
    static constexpr const char* kAtlas = "SpriteSheet/friend_ui";
    static constexpr std::array<const char*, 8> kColours = {
        "icon_cheng_se", "icon_fen_hong_se", "icon_hu_lan_se",   "icon_huang_se",
        "icon_lv_se",    "icon_qing_se",     "icon_tian_lan_se", "icon_zi_se"};
    static constexpr float kScale = 0.8f;
    static constexpr int kPulseLoops = 4;

    host::Image* m_bg = nullptr;
    host::Text* m_text = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&CircleTipsView::m_bg>(""),
            Widget<&CircleTipsView::m_text>("Text"),
        };
    }

    // A bubble of the template under the container, at unit scale; the container gets the walls
    // that keep its bubbles in when it has none yet.
    static CircleTipsView& Create(host::GameObject& container);

    // Shows the tag: its size (a pulse for three characters or more), text, colour, start and push.
    void ResetValue(const std::string& tip);

    // What the last ResetValue drew, in the order of the draws.
    struct Draws {
        std::uint32_t seed = 0;
        int colour = 0;
        int x = 0;
        int y = 0;
        int pushX = 0;
        int pushY = 0;
        int factor = 0;
    };
    const Draws& LastDraws() const { return draws_; }

    // The low 32 bits of the local time as 100-nanosecond ticks since the year 1: bubbles made
    // within one tick share it.
    static std::uint32_t TickSeed();

protected:
    void Awake() override { Bind(); }

private:
    Draws draws_;
    host::TweenHandle pulse_;
};
