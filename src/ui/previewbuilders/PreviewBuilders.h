#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "ui/preview/CameraSettingParams.h"

namespace host {
class RawImage;
class RenderTexture;
class Transform;
}  // namespace host

// The preview kit's builders: a screen asks for a model in one of its images and gets it when the
// model has loaded, in its own holder with its own camera and target; a second request with the
// same key reuses the cached preview. All run on the main thread on RenderTextureKit::GetInstance()
// and do nothing without it. Camera and model settings may be null (the defaults).
//
// A model that arrives after its screen image is gone, or after its preview was cleared, is
// destroyed and never reaches the freed preview. Companions and mounts alone render with four samples
// per pixel, the others with one.
class PreviewBuilders {
public:
    static void SetNpcRenderTexture(int32_t npcModelId, glm::vec2 size, const CameraSettingParams* camera,
                                    const ModelObjectSettingParams* model, host::RawImage& image);
    static void SetRoleRenderTexture(int32_t roleModel, int32_t dressId, int32_t faceId,
                                     const std::string& horseId, int32_t clan, int32_t gender, glm::vec2 size,
                                     const CameraSettingParams* camera, const ModelObjectSettingParams* model,
                                     host::RawImage& image, int32_t clearFlag);
    // Throws std::invalid_argument for a mount id that is not a number.
    static void SetHorseModelTexture(int32_t roleModel, int32_t dressId, const std::string& horseId,
                                     glm::vec2 size, const CameraSettingParams* camera,
                                     const ModelObjectSettingParams* model, host::RawImage& image,
                                     int32_t clearFlag);
    static void SetTovanRoleRenderTexture(glm::vec2 size, int32_t modelId, const CameraSettingParams* camera,
                                          const ModelObjectSettingParams* model, host::RawImage& image,
                                          std::function<void()> callback);
    static void SetRoleRTWithDressAndWeapon(int32_t roleModel, int32_t dressId, int32_t weaponId,
                                            int32_t wingId, int32_t clan, int32_t gender, glm::vec2 size,
                                            const CameraSettingParams* camera,
                                            const ModelObjectSettingParams* model, host::RawImage& image);

    // The local hero as it stands, copied onto the stage once per size and framed by the settings
    // of every call; the target it renders into, or nullptr without a kit or a hero.
    static host::RenderTexture* GetSelfRoleRenderTexture(glm::vec3 size, const CameraSettingParams* camera,
                                                         const ModelObjectSettingParams* model);

    // A companion model straight into a screen object (no preview record): on the "UI" layer under
    // the parent at the local position, scale 200 and turned half round; it attacks once, then
    // idles and calls back. A model that arrives after its parent is gone is destroyed.
    static void CreateModelOnUI(host::Transform& parent, int32_t modelId, glm::vec3 localPosition,
                                std::function<void()> callback);

    // Where a rider sits on a mount: the record's "x|y|z", or (-0.18, -0.42, 0) when it has none.
    // Throws std::invalid_argument or std::out_of_range for a position that is not three numbers.
    static glm::vec3 RiderPosition(const std::string& horsePos);
};
