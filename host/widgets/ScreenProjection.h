#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "host/scene/Bounds.h"
#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace host {

// A world point on the screen, from a camera's world-to-camera matrix, its projection settings and
// the screen's size: the sums of Camera::WorldToScreenPoint.
inline glm::vec3 ScreenPointOf(const glm::mat4& worldToCamera, float tanHalfHeight, bool orthographic,
                               float orthographicSize, int screenWidth, int screenHeight,
                               const glm::vec3& world) {
    const glm::vec3 local = glm::vec3(worldToCamera * glm::vec4(world, 1));
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    const float aspect = height > 0 ? width / height : 1;
    float x = 0;
    float y = 0;
    if (orthographic) {
        x = local.x / (orthographicSize * aspect);
        y = local.y / orthographicSize;
    } else {
        const float halfHeight = tanHalfHeight * local.z;
        x = halfHeight != 0 ? local.x / (halfHeight * aspect) : 0;
        y = halfHeight != 0 ? local.y / halfHeight : 0;
    }
    return {(x + 1) / 2 * width, (y + 1) / 2 * height, local.z};
}

// The six planes of the view frustum from the rows of a world-to-clip matrix (row 3 plus or minus
// rows 0 to 2), each a normal and an offset.
struct FrustumPlanes {
    glm::vec4 planes[6];

    explicit FrustumPlanes(const glm::mat4& m) {
        for (int plane = 0; plane < 6; ++plane) {
            const int row = plane / 2;
            const float sign = plane % 2 == 0 ? 1.0f : -1.0f;
            for (int column = 0; column < 4; ++column)
                planes[plane][column] = m[column][3] + sign * m[column][row];
            nx_[plane] = planes[plane].x;
            ny_[plane] = planes[plane].y;
            nz_[plane] = planes[plane].z;
            w_[plane] = planes[plane].w;
            rx_[plane] = std::abs(planes[plane].x);
            ry_[plane] = std::abs(planes[plane].y);
            rz_[plane] = std::abs(planes[plane].z);
            const float most = std::max(rx_[plane], std::max(ry_[plane], rz_[plane]));
            perMove_[plane] = most > 0 ? 1 / most : 0;
        }
    }
    // Whether any part of a world box may be seen: the box is out when even its corner furthest
    // along a plane's normal lies behind that plane. The sums of Camera::IsVisible, in the same
    // order, for all six planes side by side: a crowd's boxes are tested with a few vector steps
    // each rather than a loop that stops at the first plane a box lies behind.
    bool MaySee(const Bounds& bounds) const {
        const glm::vec3 center = bounds.center;
        const glm::vec3 extents = glm::abs(bounds.Extents());
        int behind = 0;
        for (int plane = 0; plane < kLanes; ++plane) {
            const float reach = extents.x * rx_[plane] + extents.y * ry_[plane] + extents.z * rz_[plane];
            const float along = nx_[plane] * center.x + ny_[plane] * center.y + nz_[plane] * center.z;
            behind |= along + w_[plane] + reach < 0 ? 1 : 0;
        }
        return behind == 0;
    }
    // MaySee's answer, and how far the box's centre may move from here, as the sum of its moves
    // along the three axes, with the same answer for a box of the same size: a plane's sum
    // changes by at most its largest normal component times that distance. What the sums' own
    // rounding may take is kept back (a hundred thousandth of the sizes of the terms), so that
    // the answer within the distance is the one MaySee gives there. Not positive: none.
    bool MaySee(const Bounds& bounds, float& margin) const {
        const glm::vec3 center = bounds.center;
        const glm::vec3 extents = glm::abs(bounds.Extents());
        float inside = std::numeric_limits<float>::infinity();
        float outside = 0;
        bool seen = true;
        for (int plane = 0; plane < 6; ++plane) {
            const float reach = extents.x * rx_[plane] + extents.y * ry_[plane] + extents.z * rz_[plane];
            const float along = nx_[plane] * center.x + ny_[plane] * center.y + nz_[plane] * center.z;
            const float sum = along + w_[plane] + reach;
            const float size = std::abs(nx_[plane] * center.x) + std::abs(ny_[plane] * center.y) +
                               std::abs(nz_[plane] * center.z) + std::abs(w_[plane]) + reach;
            const float kept = size * 1e-5f;
            if (sum < 0) {
                seen = false;
                if (perMove_[plane] > 0) outside = std::max(outside, (-sum - kept) * perMove_[plane]);
            } else if (perMove_[plane] > 0) {
                inside = std::min(inside, (sum - kept) * perMove_[plane]);
            }
        }
        margin = seen ? inside : outside;
        if (!(margin > 0) || std::isinf(margin)) margin = 0;
        return seen;
    }

private:
    // The planes laid out by component, two more that nothing lies behind filling the lanes.
    static constexpr int kLanes = 8;
    alignas(16) float nx_[kLanes] = {};
    alignas(16) float ny_[kLanes] = {};
    alignas(16) float nz_[kLanes] = {};
    alignas(16) float w_[kLanes] = {0, 0, 0, 0, 0, 0, 1, 1};
    alignas(16) float rx_[kLanes] = {};
    alignas(16) float ry_[kLanes] = {};
    alignas(16) float rz_[kLanes] = {};
    // One over the plane's largest normal component (0 for a plane without a normal).
    float perMove_[6] = {};
};

// A camera's view taken once, for a caller that projects or tests many points and boxes under one
// view (a crowd's head bars): each answer is the camera's own, without the camera checking its
// view again for every one. It holds while the camera's ViewStamp stays what it was taken at.
struct ScreenProjection {
    glm::mat4 worldToCamera{1};
    FrustumPlanes frustum{glm::mat4(1)};
    float tanHalfHeight = 0;
    float orthographicSize = 0;
    bool orthographic = false;
    int width = 0;
    int height = 0;

    static ScreenProjection Of(const Camera& camera) {
        ScreenProjection taken;
        taken.worldToCamera = camera.WorldToCameraMatrix();
        taken.frustum = FrustumPlanes(camera.ProjectionMatrix() * taken.worldToCamera);
        taken.tanHalfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
        taken.orthographicSize = camera.orthographicSize;
        taken.orthographic = camera.orthographic;
        taken.width = Screen::width();
        taken.height = Screen::height();
        return taken;
    }
    glm::vec3 ToScreen(const glm::vec3& world) const {
        return ScreenPointOf(worldToCamera, tanHalfHeight, orthographic, orthographicSize, width, height,
                             world);
    }
    bool Sees(const Bounds& bounds) const { return frustum.MaySee(bounds); }
};

}  // namespace host
