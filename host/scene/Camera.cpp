#include "host/scene/Camera.h"

#include <algorithm>


namespace host {

namespace {
// The drawing cameras in the order they started drawing; a camera leaves the list as it stops.
std::vector<Camera*>& Drawing() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// An object freed without its lifecycle calls (the engine's teardown) must not stay listed.
Camera::~Camera() { std::erase(Drawing(), this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Drawing();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = AllCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = Drawing();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Drawing(), this); }

}  // namespace host
