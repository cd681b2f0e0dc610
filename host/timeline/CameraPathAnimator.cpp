/*
 * Moves a follower along a polyline by distance covered, not by point index, so long and short
 * segments are walked at the same speed. Play resets the clock and places the follower at the
 * start; each Update adds scaled frame time, turns it into a fraction of the duration and hands
 * that to Place. The end is reported once per play, after the follower stands on it.
 */
#include "host/timeline/CameraPathAnimator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"

namespace host {

void CameraPathAnimator::Play() {
    // The main camera is taken only when no follower is held, and it then stays as the follower
    // after this play.
    if (!follower_) {
        if (Camera* camera = Camera::main()) follower_ = Handle<GameObject>(&camera->GetGameObject());
    }
    time_ = 0;
    playing_ = true;
    Place(0);
}

void CameraPathAnimator::Stop() { playing_ = false; }

void CameraPathAnimator::SetFollower(Transform* follower) {
    follower_ = follower ? Handle<GameObject>(&follower->GetGameObject()) : Handle<GameObject>();
}

Transform* CameraPathAnimator::Follower() const {
    GameObject* follower = follower_.Get();
    return follower ? &follower->GetTransform() : nullptr;
}

void CameraPathAnimator::Update() {
    if (!playing_) return;
    const Engine* engine = Engine::Current();
    if (!engine) return;
    time_ += engine->Time().deltaTime;
    // A duration of 0 or less ends on the first update, which also keeps it out of the division
    // below.
    const bool done = duration <= 0 || time_ >= duration;
    Place(done ? 1 : time_ / duration);
    if (!done) return;
    playing_ = false;
    // The listener may destroy this object; nothing of it is touched afterwards.
    if (listener_) {
        // The copy keeps the running function alive if the listener replaces itself or destroys
        // this object. As playing_ is already cleared, a listener may call Play again.
        const Listener listener = listener_;
        listener("finished");
    }
}

void CameraPathAnimator::Place(double fraction) {
    Transform* follower = Follower();
    if (!follower || points.empty()) return;
    if (points.size() == 1) {
        follower->SetPosition(points.front());
        return;
    }
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    // Distance still to walk. For x at 0, 10 and 30, fraction 0.5 gives 15: the first segment uses
    // up 10, and 5 of the next 20 gives t = 0.25, so x = 15.
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = glm::distance(points[i - 1], points[i]);
        // The last segment takes whatever is left, so rounding in the subtractions cannot run past
        // the path without placing the follower.
        if (left <= length || i + 1 == points.size()) {
            const float t = length > 0 ? static_cast<float>(std::min(1.0, left / length)) : 1.0f;
            follower->SetPosition(points[i - 1] + (points[i] - points[i - 1]) * t);
            return;
        }
        left -= length;
    }
}

void CameraPathAnimator::RegisterTemplateComponent() {
    Template::RegisterComponent("CameraPathAnimator", [](GameObject& object,
                                                         const nlohmann::json& properties) {
        auto& path = object.AddComponent<CameraPathAnimator>();
        path.duration = properties.value("duration", 1.0);
        if (const auto found = properties.find("points"); found != properties.end() && found->is_array()) {
            for (const nlohmann::json& point : *found) {
                // A malformed point is skipped and the path joins its neighbours directly.
                if (!point.is_array() || point.size() != 3) continue;
                if (!point[0].is_number() || !point[1].is_number() || !point[2].is_number()) continue;
                path.points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
            }
        }
    });
}

}  // namespace host
