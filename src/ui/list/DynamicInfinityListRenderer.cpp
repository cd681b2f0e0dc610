#include "ui/list/DynamicInfinityListRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/scene/Engine.h"

void DynamicInfinityListRenderer::InitRendererList(DynamicInfinityItem::Handler onSelect,
                                                   DynamicInfinityItem::Handler onUpdate) {
    Init(onSelect, onUpdate);
}

void DynamicInfinityListRenderer::LocateRenderItemAtTarget(const ListRecord& target, float delay) {
    int32_t position = -1;
    if (mDataProviders) {
        const auto found = std::find(mDataProviders->begin(), mDataProviders->end(), target);
        if (found != mDataProviders->end()) position = static_cast<int32_t>(found - mDataProviders->begin());
    } else {
        for (int32_t index = 0; index < RecordCount() && position < 0; ++index)
            if (RecordOf(index) == target) position = index;
    }
    LocateRenderItemAtIndex(position, delay);
}

void DynamicInfinityListRenderer::LocateRenderItemAtIndex(int32_t index, float delay) {
    const int32_t count = RecordCount();
    if (index < 0 || index > count - 1)
        throw std::out_of_range("Locate Index Error " + std::to_string(index));
    if (!mContainer) throw std::logic_error("InitRendererList must come before a locate");
    const int32_t k = std::max(0, std::min(index, count + 2 - mRendererCount));
    const glm::vec2 start = mContainer->AnchoredPosition();
    const glm::vec2 target(start.x, static_cast<float>(k / LineCount()) * GetBlockSizeY());
    // A new locate replaces a scroll still running, so the latest target wins.
    if (m_MoveTask) StopCoroutine(m_MoveTask);
    m_MoveTask = StartCoroutine(TweenMoveToPos(start, target, delay));
}

void DynamicInfinityListRenderer::MoveToTop() {
    if (RecordCount() > 0) LocateRenderItemAtIndex(0, 0.4f);
}

host::Task DynamicInfinityListRenderer::TweenMoveToPos(glm::vec2 start, glm::vec2 target, float delay) {
    float elapsed = 0;
    co_await host::WaitForEndOfFrame{};
    for (;;) {
        elapsed += static_cast<float>(host::Engine::Require().Time().deltaTime);
        const bool arrived = elapsed >= delay;
        const glm::vec2 at = arrived ? target : start + (target - start) * (elapsed / delay);
        if (mContainer) mContainer->SetAnchoredPosition(at);
        if (arrived) {
            m_MoveTask = {};
            co_return;
        }
        co_await host::WaitForEndOfFrame{};
    }
}
