#pragma once

#include <glm/glm.hpp>
#include <string>

#include "host/widgets/RenderTexture.h"

// Settings of a preview camera; callers make one, change fields and pass it.
struct CameraSettingParams {
    float FieldOfView = 60;
    host::Camera::ClearFlags ClearFlags = host::Camera::ClearFlags::SolidColor;
    float FarClipPlane = 1000;
    float NearClipPlane = 0.3f;
    // 2 is orthographic; any other value perspective.
    int mode = 1;
    float size = 0;
    glm::vec3 LocalPosition{0, 1, 2.2f};
    // Looking back at the holder's origin from in front.
    glm::vec3 LocalEulerAngles{0, 180, 0};
    glm::vec3 LocalScale{1, 1, 1};
};

// The model's placement in its holder.
struct ModelObjectSettingParams {
    glm::vec3 LocalPosition{0, 0, 0};
    glm::vec3 LocalEulerAngles{0, 0, 0};
    glm::vec3 LocalScale{1, 1, 1};

    ModelObjectSettingParams() = default;
    explicit ModelObjectSettingParams(const glm::vec3& eulerAngles) : LocalEulerAngles(eulerAngles) {}
    // Each text split at the separator, its first three parts read as x, y and z. Throws
    // std::invalid_argument for a part that is not a number and std::out_of_range for a text of
    // fewer than three parts.
    ModelObjectSettingParams(const std::string& position, const std::string& rotation,
                             const std::string& scale, char separator);
};
