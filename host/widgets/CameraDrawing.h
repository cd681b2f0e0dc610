#pragma once

#include <string>

#include "host/scene/Component.h"

namespace host {

class Camera;

// What a camera draws beyond its projection, on the camera's object: the shader that replaces the
// objects' own where their shader has a value of the tag, whether a depth image is drawn beside the
// colour one, occlusion culling, an aspect set by hand, and the frames it has drawn.
class CameraDrawing : public Component {
public:
    // The camera's drawing state, made on first need.
    static CameraDrawing& Of(Camera& camera);
    // nullptr while none was made.
    static const CameraDrawing* Find(const Camera& camera);

    // Width over height of what the camera draws into: the aspect set (above 0), else its target's,
    // else the screen's.
    static float Aspect(const Camera& camera);
    // Draws one frame: the image passes on the camera's object (ImageEffect) run in component
    // order, each from the previous one's image, the last one into the target (the screen when
    // none). Returns the frames drawn so far.
    static int Render(Camera& camera);

    // An empty shader draws objects as they are.
    void SetReplacementShader(std::string shader, std::string tag);
    void ResetReplacementShader() { SetReplacementShader({}, {}); }
    const std::string& ReplacementShader() const { return replacementShader_; }
    const std::string& ReplacementTag() const { return replacementTag_; }
    int RenderCount() const { return renderCount_; }

    bool depthTexture = false;
    bool useOcclusionCulling = true;
    float aspect = 0;

private:
    std::string replacementShader_;
    std::string replacementTag_;
    int renderCount_ = 0;
};

}  // namespace host
