#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioClip.h"

namespace host {

// Where captured sound comes from: mono 16-bit samples at the rate the capture was opened with.
class MicrophoneBackend {
public:
    virtual ~MicrophoneBackend() = default;
    // The device's name, as Microphone::devices lists it.
    virtual std::string name() const = 0;
    // Starts capturing; `bufferSamples` is the most the device must hold between two reads.
    // False when the device cannot start.
    virtual bool Open(int frequency, std::size_t bufferSamples) = 0;
    // Appends what was captured since the last read.
    virtual void Read(std::vector<std::int16_t>& into) = 0;
    virtual void Close() = 0;
};

// A microphone that plays back a script of samples (a test's, or a WAV file's) as the clock it is
// given runs: t seconds after the capture opened, t × frequency samples have arrived; past the
// end of the script, silence. So a recording on the manual clock is exact to the sample.
class ScriptedMicrophone final : public MicrophoneBackend {
public:
    ScriptedMicrophone(std::vector<std::int16_t> samples, std::function<double()> now);

    std::string name() const override { return "scripted"; }
    bool Open(int frequency, std::size_t bufferSamples) override;
    void Read(std::vector<std::int16_t>& into) override;
    void Close() override { open_ = false; }

private:
    std::vector<std::int16_t> samples_;
    std::function<double()> now_;
    bool open_ = false;
    int frequency_ = 0;
    double openedAt_ = 0;
    std::size_t delivered_ = 0;
};

// The process's microphone: one capture at a time into a clip it fills from position 0, the way
// a recording screen asks for it. Without a backend the device has no microphone and Start gives
// no clip. Main thread only; what the device captured reaches the clip whenever the capture is
// asked about (position, state, end).
class Microphone {
public:
    // nullptr: no microphone. A capture running on the old backend ends.
    static void UseBackend(std::unique_ptr<MicrophoneBackend> backend);
    // The names of the capture devices: the backend's, or none.
    static std::vector<std::string> devices();

    // A new clip of lengthSec × frequency samples, one channel, that the capture fills; with
    // `loop` it wraps round, else the capture stops when the clip is full. "" is the default
    // device. None when there is no such device, a capture is already running or the device
    // cannot start.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec,
                                            int frequency);
    static bool IsRecording(const std::string& device);
    // The frame the capture writes next.
    static int GetPosition(const std::string& device);
    // Stops the capture; the clip keeps what arrived.
    static void End(const std::string& device);

    static void ResetForTests();
};

}  // namespace host
