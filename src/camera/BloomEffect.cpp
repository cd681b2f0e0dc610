/*
 * Runs one material's passes between two pooled textures, a and b, at reduced size: the bright
 * pass fills b, the blur goes to a and back to b, and the combine reads b together with the
 * untouched source. Without a material the picture is copied through unchanged.
 */
#include "camera/BloomEffect.h"

#include "host/widgets/RenderTexture.h"

void BloomEffect::OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) {
    host::Material* material = _Material();
    if (!material) {
        host::Graphics::Blit(source, destination);
        return;
    }
    host::RenderTexturePool& pool = host::RenderTexturePool::Instance();
    // A 1920 by 1080 source with downSample 1 gives 960 by 540.
    const int width = source.Width() >> downSample;
    const int height = source.Height() >> downSample;
    host::RenderTexture& a = pool.GetTemporary(width, height, 0);
    host::RenderTexture& b = pool.GetTemporary(width, height, 0);
    host::Graphics::Blit(source, &a);
    material->colors["_colorThreshold"] = colorThreshold;
    host::Graphics::Blit(a, &b, *material, 0);
    material->colors["_offsets"] = {0, samplerScale, 0, 0};
    host::Graphics::Blit(b, &a, *material, 1);
    material->colors["_offsets"] = {samplerScale, 0, 0, 0};
    host::Graphics::Blit(a, &b, *material, 1);
    material->textures["_BlurTex"] = b.Describe();
    material->colors["_bloomColor"] = bloomColor;
    material->floats["_bloomFactor"] = bloomFactor;
    host::Graphics::Blit(source, destination, *material, 2);
    // Given back only after the combine, which samples b.
    pool.ReleaseTemporary(a);
    pool.ReleaseTemporary(b);
}
