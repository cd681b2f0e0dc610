#include "host/widgets/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {
std::unique_ptr<RenderTexturePool>& Slot() {
    static std::unique_ptr<RenderTexturePool> pool = std::make_unique<RenderTexturePool>();
    return pool;
}
}  // namespace

std::string RenderTexture::Describe() const { return std::to_string(width_) + "x" + std::to_string(height_); }

RenderTexturePool& RenderTexturePool::Instance() { return *Slot(); }

void RenderTexturePool::ResetForTests() { Slot() = std::make_unique<RenderTexturePool>(); }

RenderTexture& RenderTexturePool::GetTemporary(int width, int height, int depth) {
    for (const auto& target : targets_) {
        if (!target->inUse_ && target->width_ == width && target->height_ == height &&
            target->depth_ == depth) {
            target->inUse_ = true;
            return *target;
        }
    }
    auto& made = targets_.emplace_back(std::make_unique<RenderTexture>(width, height, depth));
    made->inUse_ = true;
    return *made;
}

void RenderTexturePool::ReleaseTemporary(RenderTexture& target) {
    const bool ours =
        std::any_of(targets_.begin(), targets_.end(), [&](const auto& t) { return t.get() == &target; });
    if (!ours || !target.inUse_)
        throw std::invalid_argument("ReleaseTemporary: not a temporary target in use");
    target.inUse_ = false;
}

std::size_t RenderTexturePool::InUse() const {
    return static_cast<std::size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](const auto& t) { return t->inUse_; }));
}

}  // namespace host
