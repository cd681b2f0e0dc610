#pragma once

#include <string>

#include "host/widgets/ImageEffect.h"

namespace host {

// A colour grading pass over the image a camera drew (black and white, warm, old film...), named
// by its look. Only its state is kept: whether it is on, and which look; the image goes through
// as it is, so a renderer added later finds what to draw.
class ColorFilterEffect : public ImageEffect {
public:
    std::string look;

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
};

}  // namespace host
