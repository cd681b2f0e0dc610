#pragma once

#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Renderer.h"

namespace host {

class RenderTexture;

// A pass over the image a camera has drawn (a post effect) on the camera's object: the camera
// hands it the image it drew and the image to draw into (nullptr: the screen).
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

// One draw of an image into another, as a renderer would run it: the sizes, and the material with
// its properties as they were at the draw (no material: a plain copy).
struct BlitRecord {
    int sourceWidth = 0;
    int sourceHeight = 0;
    // 0 x 0 for the screen.
    int destinationWidth = 0;
    int destinationHeight = 0;
    bool toScreen = false;
    bool copy = true;
    // The material's shader and pass (-1: every pass) when not a copy.
    std::string shader;
    int pass = -1;
    Material material;
};

// Image draws. Nothing is drawn: each draw is recorded, so tests read what a renderer would do.
class Graphics {
public:
    // A plain copy.
    static void Blit(const RenderTexture& source, RenderTexture* destination);
    static void Blit(const RenderTexture& source, RenderTexture* destination, const Material& material,
                     int pass = -1);
    // The draws since the last clear, oldest first; at most kKept are kept.
    static const std::vector<BlitRecord>& Blits();
    static void ClearBlits();
    static constexpr std::size_t kKept = 4096;
};

}  // namespace host
