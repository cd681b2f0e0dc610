#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Task.h"
#include "ui/view/DeclaredView.h"

class UITransitionAnim;
namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The duel's start: a five-second count-down whose last three seconds and the start show as
// digits that swell and fade, under a mask, and a give-up button that stays through the fight.
class CompeteStartView : public DeclaredView<CompeteStartView> {
public:
    static constexpr const char* kAssetName = "CompeteStartView";
    static constexpr const char* kPath = "UI/Compete/CompeteStartView";
    static constexpr const char* kAtlas = "SpriteSheet/battle_field_ui_01";
    // Whatever the server's seconds, the window counts this long.
    static constexpr std::int32_t kCountSeconds = 5;

    host::Button* btnGiveUp = nullptr;
    host::GameObject* countAnchor = nullptr;
    host::Image* countBG = nullptr;
    host::Image* countSecTemplate = nullptr;
    host::Image* mask = nullptr;
    UITransitionAnim* btnAnim = nullptr;

    static auto Widgets() {
        using V = CompeteStartView;
        return std::array{
            Widget<&V::btnGiveUp>("BtnGiveUp"),
            Widget<&V::countBG>("CountAnchor/CountBG"),
            Widget<&V::countSecTemplate>("CountAnchor/CountSec"),
            Widget<&V::mask>("Mask"),
        };
    }

    // Finds the parts the list does not declare and adds the button's slide; once.
    void BindParts();
    void setData(std::int32_t seconds);
    void startCountSec();
    static std::string getSprite(std::int32_t sec);

    // The digits shown so far, in order (what a player saw).
    const std::string& Shown() const { return shown_; }

private:
    host::Task countSec(std::int32_t seconds);
    host::Task playCountAnim(std::int32_t from);
    void playCountSecAnim(std::int32_t sec);
    void playCountBGAnim(host::GameObject& digit);

    std::string shown_;
};
