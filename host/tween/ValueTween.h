#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

// Tweens one value of a target through its getter and setter: a float, or a glm vector (position,
// Euler angles, scale, colour).
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void OnStart() override { start_ = getter_(); }
    void Apply(float p) override { setter_(start_ + (end_ - start_) * p); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

// Moves a point along a polyline that starts at the target's value when the tween starts, at a
// constant speed over the whole path.
template <class Vec>
class PathTween : public Tween {
public:
    PathTween(std::function<Vec()> getter, std::function<void(const Vec&)> setter, std::vector<Vec> waypoints,
              float duration)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          waypoints_(std::move(waypoints)) {}

protected:
    void OnStart() override {
        points_.clear();
        points_.push_back(getter_());
        points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
        lengths_.assign(1, 0.0f);
        for (size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(lengths_.back() + Distance(points_[i - 1], points_[i]));
    }

    void Apply(float p) override { setter_(PointAt(p)); }

    // The point at the fraction p of the path's length (clamped to the path).
    Vec PointAt(float p) const {
        if (points_.size() == 1 || lengths_.back() <= 0) return points_.back();
        const float at = lengths_.back() * std::clamp(p, 0.0f, 1.0f);
        size_t i = 1;
        while (i + 1 < points_.size() && lengths_[i] < at) ++i;
        const float segment = lengths_[i] - lengths_[i - 1];
        const float f = segment > 0 ? (at - lengths_[i - 1]) / segment : 1.0f;
        return points_[i - 1] + (points_[i] - points_[i - 1]) * f;
    }

private:
    static float Distance(const Vec& a, const Vec& b) {
        const Vec d = b - a;
        float sum = 0;
        for (int k = 0; k < d.length(); ++k) sum += d[k] * d[k];
        return std::sqrt(sum);
    }

    std::function<Vec()> getter_;
    std::function<void(const Vec&)> setter_;
    std::vector<Vec> waypoints_;
    std::vector<Vec> points_;
    std::vector<float> lengths_;
};

template <class T>
std::shared_ptr<ValueTween<T>> MakeTween(std::function<T()> getter, std::function<void(const T&)> setter,
                                         T end, float duration) {
    return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace host
