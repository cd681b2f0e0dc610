#include "host/audio/Microphone.h"

#include <algorithm>
#include <cmath>

namespace host {

ScriptedMicrophone::ScriptedMicrophone(std::vector<std::int16_t> samples, std::function<double()> now)
    : samples_(std::move(samples)), now_(std::move(now)) {}

bool ScriptedMicrophone::Open(int frequency, std::size_t) {
    if (frequency <= 0 || !now_) return false;
    open_ = true;
    frequency_ = frequency;
    openedAt_ = now_();
    delivered_ = 0;
    return true;
}

void ScriptedMicrophone::Read(std::vector<std::int16_t>& into) {
    if (!open_) return;
    const double elapsed = std::max(0.0, now_() - openedAt_);
    // A hair of tolerance, so that 0.6 s on a clock that sums its steps gives its 4800 samples.
    const auto due = static_cast<std::size_t>(std::floor(elapsed * frequency_ + 1e-6));
    for (; delivered_ < due; ++delivered_)
        into.push_back(delivered_ < samples_.size() ? samples_[delivered_] : 0);
}

namespace {

struct Capture {
    std::unique_ptr<MicrophoneBackend> backend;
    std::shared_ptr<AudioClip> clip;
    bool recording = false;
    bool loop = false;
    int position = 0;
};

Capture& State() {
    static Capture capture;
    return capture;
}

bool Names(const std::string& device) {
    const Capture& c = State();
    return c.backend && (device.empty() || device == c.backend->name());
}

// Moves what the device captured into the clip.
void Pull() {
    Capture& c = State();
    if (!c.recording || !c.clip || !c.backend) return;
    std::vector<std::int16_t> got;
    c.backend->Read(got);
    const int frames = c.clip->frameCount();
    std::span<const std::int16_t> rest(got);
    while (!rest.empty() && c.recording && frames > 0) {
        const std::size_t room = static_cast<std::size_t>(frames - c.position);
        const std::size_t now = std::min(room, rest.size());
        c.clip->SetData(rest.first(now), c.position);
        c.position += static_cast<int>(now);
        rest = rest.subspan(now);
        if (c.position >= frames) {
            if (c.loop) {
                c.position = 0;
            } else {
                c.recording = false;
                c.backend->Close();
            }
        }
    }
}

}  // namespace

void Microphone::UseBackend(std::unique_ptr<MicrophoneBackend> backend) {
    Capture& c = State();
    if (c.recording && c.backend) c.backend->Close();
    c = Capture{};
    c.backend = std::move(backend);
}

std::vector<std::string> Microphone::devices() {
    const Capture& c = State();
    if (!c.backend) return {};
    return {c.backend->name()};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec,
                                             int frequency) {
    Capture& c = State();
    if (!Names(device) || c.recording || lengthSec <= 0 || frequency <= 0) return nullptr;
    const auto frames = static_cast<std::size_t>(lengthSec) * static_cast<std::size_t>(frequency);
    if (!c.backend->Open(frequency, frames)) return nullptr;
    c.clip = AudioClip::Create("Microphone", static_cast<int>(frames), 1, frequency, false);
    c.recording = true;
    c.loop = loop;
    c.position = 0;
    return c.clip;
}

bool Microphone::IsRecording(const std::string& device) {
    if (!Names(device)) return false;
    Pull();
    return State().recording;
}

int Microphone::GetPosition(const std::string& device) {
    if (!Names(device)) return 0;
    Pull();
    return State().position;
}

void Microphone::End(const std::string& device) {
    if (!Names(device)) return;
    Pull();
    Capture& c = State();
    if (!c.recording) return;
    c.recording = false;
    c.backend->Close();
}

void Microphone::ResetForTests() { UseBackend(nullptr); }

}  // namespace host
