/*
 * Keeps a bounded log of blits and runs a camera's image effects as a chain of passes.
 * Graphics::Blit moves no pixels here: it records sizes, shader and pass in one list shared by the
 * whole process, which Blits reads and ClearBlits empties. CameraDrawing holds the extra state of
 * a camera as a component beside it, and Render hands each enabled effect the output of the one
 * before.
 */
#include "host/widgets/ImageEffect.h"

#include <utility>

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/CameraDrawing.h"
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
        // A null destination means the screen, and the record's destination size keeps its
        // defaults.
        record.toScreen = true;
    }
    return record;
}

// The list never exceeds kKept. Were kKept 8, the ninth blit would drop the oldest four and leave
// five. Dropping half at a time avoids shifting the whole list on each blit once it is full.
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

CameraDrawing& CameraDrawing::Of(Camera& camera) {
    if (CameraDrawing* kept = camera.GetGameObject().GetComponent<CameraDrawing>()) return *kept;
    return camera.GetGameObject().AddComponent<CameraDrawing>();
}

const CameraDrawing* CameraDrawing::Find(const Camera& camera) {
    return camera.GetGameObject().GetComponent<CameraDrawing>();
}

// The first usable source wins: a positive aspect set on the drawing, the target texture, the
// screen, then 1. It looks up with Find, not Of, so asking for the aspect never adds a component.
float CameraDrawing::Aspect(const Camera& camera) {
    if (const CameraDrawing* drawing = Find(camera); drawing && drawing->aspect > 0) return drawing->aspect;
    if (const RenderTexture* target = camera.targetTexture; target && target->Height() > 0)
        return static_cast<float>(target->Width()) / static_cast<float>(target->Height());
    const int width = Screen::width();
    const int height = Screen::height();
    return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
}

void CameraDrawing::SetReplacementShader(std::string shader, std::string tag) {
    replacementShader_ = std::move(shader);
    // Tests the member because the parameter has just been moved from. An empty shader drops the
    // tag as well.
    replacementTag_ = replacementShader_.empty() ? std::string() : std::move(tag);
}

int CameraDrawing::Render(Camera& camera) {
    CameraDrawing& drawing = Of(camera);
    // Counted before the effects are looked at, so a camera without any still counts its renders.
    ++drawing.renderCount_;
    // Enabled effects are gathered up front, as the loop must know which is last; one disabled by
    // an earlier pass still runs this time.
    std::vector<ImageEffect*> passes;
    for (ImageEffect* pass : camera.GetGameObject().GetComponents<ImageEffect>())
        if (pass->IsEnabled()) passes.push_back(pass);
    if (passes.empty()) return drawing.renderCount_;
    RenderTexture* target = camera.targetTexture;
    const int width = target ? target->Width() : Screen::width();
    const int height = target ? target->Height() : Screen::height();
    RenderTexturePool& pool = RenderTexturePool::Instance();
    RenderTexture* source = &pool.GetTemporary(width, height, 24);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        // With three effects the path is temporary A to B, B to C, C to the camera's target. Only
        // the last destination can be null (the screen), so source is never null when a pass reads
        // it.
        RenderTexture* destination = last ? target : &pool.GetTemporary(width, height, 24);
        passes[i]->OnRenderImage(*source, destination);
        // Released only after the pass has read it and the destination was already taken, so a
        // pass does not read and write the same temporary. At most two are held at once.
        pool.ReleaseTemporary(*source);
        source = destination;
    }
    return drawing.renderCount_;
}

}  // namespace host
