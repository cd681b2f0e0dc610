#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

class GameObject;
class Transform;

// A camera path as state: points walked at constant speed in a length of scaled game time, a
// follower (the object moved along the path, the main camera when none is set at play) and
// listeners that hear "finished" once the end is reached.
class CameraPathAnimator : public Component {
public:
    using Listener = std::function<void(const std::string& event)>;

    std::vector<glm::vec3> points;
    double duration = 1;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void SetFollower(Transform* follower);
    Transform* Follower() const;
    // Replaces the listeners of an earlier binding, so a path replayed is heard once.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Lets templates carry "CameraPathAnimator" ({"duration": s, "points": [[x, y, z], ...]}).
    static void RegisterTemplateComponent();

protected:
    void Update() override;

private:
    void Place(double fraction);

    Handle<GameObject> follower_;
    Listener listener_;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace host
