#pragma once

#include "host/scene/Component.h"

// Beside the stove page's view: a page hidden or destroyed while the roulette runs (or while its
// rewards still fly in) ends it and claims the reward there and then, so that every roulette
// claims exactly once.
class GetStoveRewared : public host::Component {
protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Claim();
};
