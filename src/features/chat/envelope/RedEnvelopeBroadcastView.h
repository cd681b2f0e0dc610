#pragma once

#include <array>
#include <string>

#include "host/tween/Tween.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
class Text;
}  // namespace host

// The envelope banner: "[sender]:message" beside a pulsing envelope icon; the whole strip is
// tappable. It moves kAsideX to the side while the camera is close or the photo screen is up.
class RedEnvelopeBroadcastView : public DeclaredView<RedEnvelopeBroadcastView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeBroadcastTemplate";
    static constexpr float kAsideX = 1000;
    static constexpr float kPulseScale = 0.85f;
    static constexpr float kPulseSeconds = 0.4f;

    host::Text* txt = nullptr;
    host::Image* icon = nullptr;

    static auto Widgets() {
        using V = RedEnvelopeBroadcastView;
        return std::array{
            Widget<&V::txt>("BG/Text"),
            Widget<&V::icon>("Icon"),
        };
    }

    void showText(const std::string& name, const std::string& s);
    void moveLeft();
    void resetPos();

private:
    host::TweenHandle pulse_;
};
