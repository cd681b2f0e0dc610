#pragma once

#include <array>
#include <cstdint>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/tween/Tween.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The result of a grab: a red bag drops in, trembles, bursts, and the panel with the amount in
// digit sprites pops up, the currency's icon right of the centred number.
class RedEnvelopeEndView : public DeclaredView<RedEnvelopeEndView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeEndTemplate";
    static constexpr const char* kNumberAtlas = "SpriteSheet/number";
    static constexpr const char* kDigitPrefix = "RedEnvelope";
    static constexpr float kDigitWidth = 29;
    static constexpr float kCoinGap = 20;

    host::Image* pannel = nullptr;
    host::Button* btnClose = nullptr;
    host::Image* numRoot = nullptr;
    host::Image* coin = nullptr;
    host::Image* redBag = nullptr;

    static auto Widgets() {
        using V = RedEnvelopeEndView;
        return std::array{
            Widget<&V::pannel>("Pannel"),          Widget<&V::btnClose>("Pannel/BtnClose"),
            Widget<&V::numRoot>("Pannel/NumRoot"), Widget<&V::coin>("Pannel/Coin"),
            Widget<&V::redBag>("RedBag"),
        };
    }

    // The amount as digits (a negative one as 0), replacing an earlier result's row.
    void show(std::int32_t value);
    void showAnim();
    void showIcon(const RedEnvelopEndVO& vo);

private:
    host::TweenHandle drop_;
    host::TweenHandle tremble_;
    host::TweenHandle shake_;
};
