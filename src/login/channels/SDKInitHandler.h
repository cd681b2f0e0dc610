#pragma once

#include "host/scene/Component.h"
#include "host/scene/Task.h"

// A start scene's component: once no scene load is under way it waits a second and then loads the
// main scene alone.
class SDKInitHandler : public host::Component {
public:
    static constexpr const char* kMainScene = "Manager & Utility";

protected:
    void Start() override;

private:
    host::Task LoadMainScene();
};
