#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/tween/Tween.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
}  // namespace host

// One trait as a pair of bars: the good pole's name, value and bar, and the evil pole's. The
// temperament screen and the reset screen both fill their rows with it.
class XingGeItem : public DeclaredCell<XingGeItem> {
public:
    static constexpr const char* kType = "XingGeItem";
    // Points of a full bar; more shows full.
    static constexpr float kFullBar = 150;
    // The smallest fill of a bar that shows a value at all.
    static constexpr float kLeastFill = 0.05f;

    host::Text* XingGeName1 = nullptr;
    host::Text* XingGeValue1 = nullptr;
    host::Text* XingGeName2 = nullptr;
    host::Text* XingGeValue2 = nullptr;
    host::Image* XingGeFill1 = nullptr;
    host::Image* XingGeFill2 = nullptr;

    static auto Widgets() {
        using C = XingGeItem;
        return std::array{
            Widget<&C::XingGeName1>("XingGeName1"), Widget<&C::XingGeValue1>("XingGeValue1"),
            Widget<&C::XingGeName2>("XingGeName2"), Widget<&C::XingGeValue2>("XingGeValue2"),
            Widget<&C::XingGeFill1>("XingGeFill1"), Widget<&C::XingGeFill2>("XingGeFill2"),
        };
    }

    // Draws trait index + 1, the bar growing over `time` seconds.
    void UpdateItem(int index, float time);
    // The fill a bar shows for the points: at least kLeastFill, at most a full bar.
    static float FillOf(std::int32_t points);
    // "<color=#colour>text</color>".
    static std::string Coloured(const std::string& colour, const std::string& text);

protected:
    void OnBound() override;
    void Start() override { Bind(); }

private:
    void Grow(host::Image* fill, host::TweenHandle& running, float to, float time);

    host::TweenHandle grow1_;
    host::TweenHandle grow2_;
};
