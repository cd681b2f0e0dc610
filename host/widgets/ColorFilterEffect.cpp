/*
 * Passes the source image on with a plain blit, ignoring `look`.
 */
#include "host/widgets/ColorFilterEffect.h"

namespace host {

void ColorFilterEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
}

}  // namespace host
