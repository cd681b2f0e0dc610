/*
 * Toggles recording on a key press and, while it is on, writes the current frame to a numbered PNG
 * at each update.
 */
#include "util/devtools/AVRecorder.h"

#if CLIENT_DEV_TOOLS

#include <string>

#include "host/capture/Capture.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"

std::filesystem::path AVRecorder::FramePath(int number) {
    // Inside the data folder, never beside it.
    return host::Application::DataPath() / "Screenshots" / ("capture" + std::to_string(number) + ".png");
}

void AVRecorder::Update() {
    if (host::Input::GetKeyDown(host::KeyCode::C)) recording_ = !recording_;
    if (!recording_) return;
    std::string error;
    const std::filesystem::path path = FramePath(next_);
    if (!host::Capture::WritePng(host::Capture::Frame(), path, error)) {
        host::Log::Error("AVRecorder: " + path.string() + ": " + error);
        return;
    }
    // Reached only after a successful write, so a failed number is tried again next frame; a later
    // recording continues the count.
    ++next_;
}

#endif
