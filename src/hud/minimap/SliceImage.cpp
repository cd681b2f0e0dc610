/*
 * Builds the mesh of the minimap picture. SetCenter marks the vertices dirty, and the next
 * OnPopulateMesh turns the centre, the rectangle's size and the current scene row's picture size
 * into one textured quad. Without a sprite, with the centre at the origin or with a row lacking a
 * picture size, the base image draws instead; without a scene row nothing is drawn.
 */
#include "hud/minimap/SliceImage.h"

#include <cmath>
#include <string>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "world/scene/SceneController.h"

namespace {

glm::u8vec4 ToBytes(const glm::vec4& color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

host::Rect PixelAdjustedRect(const host::Component& graphic) {
    const auto* rect = graphic.GetGameObject().GetComponent<host::RectTransform>();
    return rect ? rect->LocalRect() : host::Rect{};
}

}  // namespace

void SliceImage::RegisterTemplateComponent() {
    host::Template::RegisterComponent("SliceImage", [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<SliceImage>();
    });
}

void SliceImage::SetCenter(glm::vec2 point) {
    // An unchanged centre returns early, so a hero standing still causes no mesh rebuild.
    if (point == center) return;
    center = point;
    SetVerticesDirty();
}

glm::vec4 SliceImage::GetDrawingDimensions(const host::Sprite& sprite, bool /*shouldPreserveAspect*/) const {
    const host::Rect r = PixelAdjustedRect(*this);
    const glm::vec4 padding = glm::round(sprite.padding);
    const glm::vec2 size = glm::round(sprite.pixelSize);
    // A sprite without a known pixel size has no borders to trim.
    if (size.x <= 0 || size.y <= 0) return {r.min.x, r.min.y, r.max().x, r.max().y};
    // The borders are in sprite pixels and are scaled to the rectangle. With a rectangle from 0 to
    // 132, a sprite 66 wide and borders of 3 left and 6 right, the quad runs from 132 * 3 / 66 = 6
    // to 132 * 60 / 66 = 120.
    return {r.min.x + r.size.x * padding.x / size.x, r.min.y + r.size.y * padding.y / size.y,
            r.min.x + r.size.x * (size.x - padding.z) / size.x,
            r.min.y + r.size.y * (size.y - padding.w) / size.y};
}

void SliceImage::OnPopulateMesh(host::VertexHelper& mesh) {
    const host::Sprite& active = sprite.IsNone() ? overrideSprite : sprite;
    // A centre of exactly (0, 0) counts as not set yet.
    if (active.IsNone() || center == glm::vec2(0, 0)) {
        host::Image::OnPopulateMesh(mesh);
        return;
    }
    const glm::vec4 uv = active.outerUV;
    const host::Rect r = PixelAdjustedRect(*this);
    // The rectangle's size replaces the fields' initial values on each build, which keeps one
    // picture pixel per UI unit when the rectangle is resized.
    width = r.size.x;
    heigh = r.size.y;
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    if (!scene) {
        mesh.Clear();
        return;
    }
    if (scene->id != curSceneID) {
        curSceneID = scene->id;
        curScenePo = scene;
    }
    // A row without a picture size cannot place a window in it: the picture is drawn whole.
    if (curScenePo->miniMapX <= 0 || curScenePo->miniMapZ <= 0) {
        // The insert succeeds once per scene id, so repeated rebuilds do not repeat the message.
        if (loggedRows_.insert(curScenePo->id).second)
            host::Log::Error("SliceImage: scene " + std::to_string(curScenePo->id) + " has miniMapX " +
                             std::to_string(curScenePo->miniMapX) + " and miniMapZ " +
                             std::to_string(curScenePo->miniMapZ) + ", the minimap picture is drawn whole");
        host::Image::OnPopulateMesh(mesh);
        return;
    }
    const float mapX = static_cast<float>(curScenePo->miniMapX);
    const float mapZ = static_cast<float>(curScenePo->miniMapZ);
    // The centre and half extents are fractions of the picture mapped into the sprite's part of
    // its texture. With u from 0 to 1, a picture 528 wide, a rectangle 132 wide and the centre at
    // 264, cu is 0.5 and hu is 0.125, so the quad samples u from 0.375 to 0.625, which is 132
    // pixels.
    const float cu = uv.x + (uv.z - uv.x) * center.x / mapX;
    const float cv = uv.y + (uv.w - uv.y) * center.y / mapZ;
    const float hu = (uv.z - uv.x) * (width / mapX) * 0.5f;
    const float hv = (uv.w - uv.y) * (heigh / mapZ) * 0.5f;
    const glm::vec4 d = GetDrawingDimensions(active, false);
    const glm::u8vec4 c = ToBytes(color);
    mesh.Clear();
    // The corners go lower left, upper left, upper right, lower right; the two triangles below
    // share the diagonal from 0 to 2 and rely on this order.
    mesh.AddVert({{d.x, d.y, 0}, {cu - hu, cv - hv}, c});
    mesh.AddVert({{d.x, d.w, 0}, {cu - hu, cv + hv}, c});
    mesh.AddVert({{d.z, d.w, 0}, {cu + hu, cv + hv}, c});
    mesh.AddVert({{d.z, d.y, 0}, {cu + hu, cv - hv}, c});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}
