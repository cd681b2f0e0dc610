#include "host/widgets/ImageEffect.h"

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace host {

namespace {

std::vector<BlitRecord>& Records() {
    static std::vector<BlitRecord> records;
    return records;
}

BlitRecord Describe(const RenderTexture& source, const RenderTexture* destination) {
    BlitRecord record;
    record.sourceWidth = source.Width();
    record.sourceHeight = source.Height();
    if (destination) {
        record.destinationWidth = destination->Width();
        record.destinationHeight = destination->Height();
    } else {
        record.toScreen = true;
    }
    return record;
}

void Keep(BlitRecord record) {
    std::vector<BlitRecord>& records = Records();
    // A long run without a reader must not grow without bound: the oldest half goes.
    if (records.size() >= Graphics::kKept)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(Graphics::kKept / 2));
    records.push_back(std::move(record));
}

}  // namespace

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination) {
    Keep(Describe(source, destination));
}

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination, const Material& material,
                    int pass) {
    BlitRecord record = Describe(source, destination);
    record.copy = false;
    record.shader = material.shader;
    record.pass = pass;
    record.material = material;
    Keep(std::move(record));
}

const std::vector<BlitRecord>& Graphics::Blits() { return Records(); }

void Graphics::ClearBlits() { Records().clear(); }

int Camera::Render() {
    ++renderCount_;
    std::vector<ImageEffect*> passes;
    for (ImageEffect* pass : GetGameObject().GetComponents<ImageEffect>())
        if (pass->IsEnabled()) passes.push_back(pass);
    if (passes.empty()) return renderCount_;
    const int width = targetTexture ? targetTexture->Width() : Screen::width();
    const int height = targetTexture ? targetTexture->Height() : Screen::height();
    RenderTexturePool& pool = RenderTexturePool::Instance();
    RenderTexture* source = &pool.GetTemporary(width, height, 24);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        RenderTexture* destination = last ? targetTexture : &pool.GetTemporary(width, height, 24);
        passes[i]->OnRenderImage(*source, destination);
        pool.ReleaseTemporary(*source);
        source = destination;
    }
    return renderCount_;
}

}  // namespace host
