#pragma once

#include <string_view>

// The start view of a scene's orbit camera: yaw and pitch in whole degrees.
struct CameraStartView {
    int yaw = 0;
    int pitch = 0;
};

// Readers of the camera texts of the scene rows and the cutscene actions.
class CameraParams {
public:
    // "350|35": yaw, then pitch. Throws std::invalid_argument for anything but two integers around
    // one "|" (no spaces, signs allowed).
    static CameraStartView ParseStartView(std::string_view text);
};
