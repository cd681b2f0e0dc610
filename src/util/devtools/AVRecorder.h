#pragma once

#if CLIENT_DEV_TOOLS

#include <filesystem>

#include "host/scene/Component.h"

// A developer screen recorder: the c key starts and stops it; while it runs, every frame is saved as
// "Screenshots/capture<n>.png" inside the data folder, numbered from 0.
class AVRecorder : public host::Component {
public:
    bool IsRecording() const { return recording_; }
    static std::filesystem::path FramePath(int number);

protected:
    void Update() override;

private:
    bool recording_ = false;
    int next_ = 0;
};

#endif
