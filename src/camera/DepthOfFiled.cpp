/*
 * Blurs a reduced copy of the frame along two axes, then combines it with the sharp source in a
 * last pass driven by the focal distance. Enabling and disabling the component switches the
 * camera's depth image with it. The two scratch textures are borrowed from the shared pool for a
 * single call.
 */
#include "camera/DepthOfFiled.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/RenderTexture.h"

void DepthOfFiled::OnEnable() {
    if (host::Camera* camera = GetGameObject().GetComponent<host::Camera>())
        host::CameraDrawing::Of(*camera).depthTexture = true;
}

void DepthOfFiled::OnDisable() {
    if (host::Camera* camera = GetGameObject().GetComponent<host::Camera>())
        host::CameraDrawing::Of(*camera).depthTexture = false;
}

void DepthOfFiled::OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) {
    host::Material* material = _Material();
    host::Camera* camera = GetGameObject().GetComponent<host::Camera>();
    // The picture is still passed on unchanged here, so the destination gets an image without the
    // effect.
    if (!material || !camera) {
        host::Graphics::Blit(source, destination);
        return;
    }
    const float nearPlane = camera->nearClipPlane;
    const float farPlane = camera->farClipPlane;
    // The clamped value is written back to the public field and so outlasts the frame. Ordering
    // the planes with min and max meets std::clamp's demand that the lower bound comes first.
    focalDistance = std::clamp(focalDistance, std::min(nearPlane, farPlane), std::max(nearPlane, farPlane));
    host::RenderTexturePool& pool = host::RenderTexturePool::Instance();
    // Each step of downSample halves the size: at 1, a source 1920 wide gives 960.
    const int width = source.Width() >> downSample;
    const int height = source.Height() >> downSample;
    host::RenderTexture& a = pool.GetTemporary(width, height, 0);
    host::RenderTexture& b = pool.GetTemporary(width, height, 0);
    host::Graphics::Blit(source, &a);
    // The blur runs from a to b with one offset and back from b to a with the other, so the
    // finished blur lies in a.
    material->colors["_offsets"] = {0, samplerScale, 0, 0};
    host::Graphics::Blit(a, &b, *material, 0);
    material->colors["_offsets"] = {samplerScale, 0, 0, 0};
    host::Graphics::Blit(b, &a, *material, 0);
    material->textures["_BlurTex"] = a.Describe();
    const float span = farPlane - nearPlane;
    // Maps the distance to its share of the clip range: 10 between planes 0.5 and 100.5 gives 9.5
    // / 100 = 0.095. Equal planes give 0, avoiding a division by zero.
    material->floats["_focalDistance"] = span != 0 ? (focalDistance - nearPlane) / span : 0;
    material->floats["_nearBlurScale"] = nearBlurScale;
    material->floats["_farBlurScale"] = farBlurScale;
    host::Graphics::Blit(source, destination, *material, 1);
    // Released only after the last blit, whose material refers to a as its blur texture.
    pool.ReleaseTemporary(a);
    pool.ReleaseTemporary(b);
}
