/*
 * Drops one red packet down the screen and removes it, either at the end of its fall or on a tap.
 * StartDoMove seeds a generator from the packet's index and the local clock, places the packet and
 * starts a tween whose completion destroys the object. A tap ends it the other way: OnClick kills
 * that tween through m_t, runs the tap action and then destroys the object.
 */
#include "features/marriage/ceremony/HongbaoTemplateView.h"

#include <random>

#include <glm/glm.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/system/LocalTime.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

namespace {

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysSinceYearOne(std::int32_t year, std::int32_t month, std::int32_t day) {
    // January and February count as the end of the year before, so a leap day falls last in its
    // year. 0001-01-01 gives y = 0 and doy = 306, and the 306 taken off below makes it day 0.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t m = month;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Days from 0000-03-01, less the days from there to 0001-01-01.
    return era * 146097 + doe - 306;
}

}  // namespace

std::uint32_t HongbaoTemplateView::LocalTickLow() {
    const host::LocalTimeReading now = host::LocalTime::Now();
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    const std::int64_t seconds = DaysSinceYearOne(now.year, now.month, now.day) * 86400 + now.hour * 3600 +
                                 now.minute * 60 + now.second;
    const std::int64_t ticks =
        seconds * kTicksPerSecond + static_cast<std::int64_t>(now.millisecond) * 10'000;
    // The low 32 bits come round again about every 429 seconds.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}

HongbaoTemplateView::Fall HongbaoTemplateView::DrawFall(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> across(0, 989);
    std::uniform_int_distribution<std::int32_t> height(450, 4999);
    Fall fall;
    // The draw order is part of the result: x takes the first number and d the next, so swapping
    // them would change the fall a seed gives.
    fall.x = across(random) - 495;
    fall.d = height(random);
    return fall;
}

void HongbaoTemplateView::StartDoMove(std::int32_t i) {
    Bind();
    const Fall fall = DrawFall(static_cast<std::uint32_t>(i) * LocalTickLow());
    host::Transform& transform = GetTransform();
    const float z = transform.LocalPosition().z;
    transform.SetLocalPosition({static_cast<float>(fall.x), static_cast<float>(fall.d), z});
    // The division is in whole numbers: d = 450 falls for 4 seconds and d = 4999 for 49.
    auto tween = host::Tweens::LocalMove(transform, {static_cast<float>(fall.x), kFallEnd, z},
                                         static_cast<float>(fall.d / 100));
    host::Handle<host::GameObject> self(&GetGameObject());
    tween->OnComplete([self] {
        if (self) host::Engine::Destroy(*self);
    });
    m_t = host::TweenManager::Instance().Start(tween);
}

void HongbaoTemplateView::OnBound() {
    if (!m_btnClick) return;
    host::Handle<HongbaoTemplateView> self(this);
    BindClick(m_btnClick, self, &HongbaoTemplateView::OnClick);
}

void HongbaoTemplateView::OnClick() {
    m_t.Kill();
    if (m_actClicked) m_actClicked();
    host::Engine::Destroy(GetGameObject());
}
