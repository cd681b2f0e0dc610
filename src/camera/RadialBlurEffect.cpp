/*
 * Blurs in two passes: the picture is copied to a reduced buffer, pass 0 blurs it into a second
 * one, and pass 1 combines that with the full-size source. Without a material the picture is
 * copied through.
 */
#include "camera/RadialBlurEffect.h"

#include "host/widgets/RenderTexture.h"

void RadialBlurEffect::OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) {
    host::Material* material = _Material();
    if (!material) {
        host::Graphics::Blit(source, destination);
        return;
    }
    host::RenderTexturePool& pool = host::RenderTexturePool::Instance();
    // The factor is a shift, so 2 turns 1920x1080 into 480x270.
    host::RenderTexture& a =
        pool.GetTemporary(source.Width() >> downSampleFactor, source.Height() >> downSampleFactor, 0);
    host::RenderTexture& b =
        pool.GetTemporary(source.Width() >> downSampleFactor, source.Height() >> downSampleFactor, 0);
    host::Graphics::Blit(source, &a);
    material->floats["_BlurFactor"] = blurFactor;
    material->colors["_BlurCenter"] = {blurCenter.x, blurCenter.y, 0, 0};
    host::Graphics::Blit(a, &b, *material, 0);
    material->textures["_BlurTex"] = b.Describe();
    material->floats["_LerpFactor"] = lerpFactor;
    host::Graphics::Blit(source, destination, *material, 1);
    // Released after the last Blit, which still reads b through _BlurTex.
    pool.ReleaseTemporary(a);
    pool.ReleaseTemporary(b);
}
