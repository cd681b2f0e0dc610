/*
 * Draws one signed trait value as two opposing bars, the first for positive values and the second
 * for negative ones. UpdateItem picks the side, empties the other bar and lets Grow move the
 * active one to the length FillOf gives. The two tween handles let a new update stop an older
 * animation of the same bar.
 */
#include "features/temperament/xingge/screen/XingGeItem.h"

#include <algorithm>
#include <cstdlib>

#include "features/temperament/xingge/XingGeProxy.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"

namespace {

constexpr const char* kNeutral = "ffe3ae";
constexpr const char* kGood = "00c0ff";
constexpr const char* kEvil = "ff0000";

}  // namespace

std::string XingGeItem::Coloured(const std::string& colour, const std::string& text) {
    return "<color=#" + colour + ">" + text + "</color>";
}

// 75 points give 75 / 150 = 0.5, 3 points give 0.02, raised to 0.05, and 300 points give 2, cut to
// 1. Zero would also come out as 0.05, so UpdateItem empties the bar itself in that case.
float XingGeItem::FillOf(std::int32_t points) {
    const float fill = static_cast<float>(std::abs(static_cast<std::int64_t>(points))) / kFullBar;
    return std::clamp(fill, kLeastFill, 1.0f);
}

void XingGeItem::OnBound() {
    XingGeFill1->fillAmount = 0;
    XingGeFill2->fillAmount = 0;
}

void XingGeItem::Grow(host::Image* fill, host::TweenHandle& running, float to, float time) {
    // Two running tweens would write the same fill, so the old one ends first.
    running.Kill();
    host::Handle<host::Image> bar(fill);
    running = host::TweenManager::Instance().Start(
        host::Tweens::Fade([bar] { return bar ? bar->fillAmount : 0.0f; },
                           [bar](float value) {
                               if (bar) bar->fillAmount = value;
                           },
                           to, time, bar));
}

void XingGeItem::UpdateItem(int index, float time) {
    // A freshly added row may not have run Start yet, so its widgets are bound before use.
    Bind();
    XingGeProxy* model = XingGeProxy::Current();
    if (!model) return;
    const std::int32_t trait = index + 1;
    const std::int32_t value = model->GetXingGeValue(trait);
    const std::string good = model->GetXingGeName(trait, 1);
    const std::string evil = model->GetXingGeName(trait, 0);
    if (value >= 0) {
        XingGeName1->SetMarkup(host::Markup::Own(Coloured(value > 0 ? kGood : kNeutral, good)));
        XingGeName2->SetMarkup(host::Markup::Own(Coloured(kNeutral, evil)));
        XingGeValue1->text = std::to_string(value);
        XingGeValue2->text = "0";
        // Stopped before the fill is zeroed, or a running tween would raise the bar again.
        grow2_.Kill();
        XingGeFill2->fillAmount = 0;
        if (value > 0) {
            Grow(XingGeFill1, grow1_, FillOf(value), time);
        } else {
            grow1_.Kill();
            XingGeFill1->fillAmount = 0;
        }
        return;
    }
    XingGeName1->SetMarkup(host::Markup::Own(Coloured(kNeutral, good)));
    XingGeName2->SetMarkup(host::Markup::Own(Coloured(kEvil, evil)));
    XingGeValue1->text = "0";
    // Negated in 64 bits because the smallest 32-bit value has no positive counterpart.
    XingGeValue2->text = std::to_string(-static_cast<std::int64_t>(value));
    grow1_.Kill();
    XingGeFill1->fillAmount = 0;
    Grow(XingGeFill2, grow2_, FillOf(value), time);
}
