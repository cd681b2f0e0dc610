#include "host/widgets/LayoutPass.h"

#include <vector>

#include "host/scene/Engine.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/LayoutInputs.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/LayoutGroup.h"

namespace host {

namespace {

// What a layout may depend on, as the generations that change with it.
struct Inputs {
    unsigned long long canvases = 0;
    unsigned long long hierarchy = 0;
    unsigned long long watched = 0;
    bool operator==(const Inputs&) const = default;
    static Inputs Now() {
        return Inputs{Canvas::Generation(), HierarchyGeneration(), LayoutInputGeneration()};
    }
};

struct PassState {
    unsigned long long engine = 0;  // the serial of the engine whose frames run the pass
    std::vector<Handle<LayoutGroup>> groups;
    Inputs seen;
    bool due = true;
};

PassState& State() {
    static PassState state;
    return state;
}

}  // namespace

void LayoutPass::Join(LayoutGroup& group, unsigned long long& joined) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    PassState& state = State();
    if (state.engine != engine->Serial()) {
        state = PassState{};
        state.engine = engine->Serial();
        engine->AddFrameCallback([] { LayoutPass::Run(); });
    }
    state.due = true;
    if (joined == state.engine) return;
    joined = state.engine;
    state.groups.emplace_back(&group);
}

void LayoutPass::Run() {
    PassState& state = State();
    const Inputs now = Inputs::Now();
    if (!state.due && now == state.seen) return;
    // Noted before the walk: a layout that moves what an earlier group watches has the next pass
    // look again.
    state.seen = now;
    state.due = false;
    std::erase_if(state.groups, [](const Handle<LayoutGroup>& group) { return !group; });
    // By index: a layout may enable a group, which joins at the end.
    for (std::size_t i = 0; i < state.groups.size(); ++i) {
        LayoutGroup* group = state.groups[i].Get();
        if (group && group->IsActiveAndEnabled()) group->Refresh();
    }
}

}  // namespace host
