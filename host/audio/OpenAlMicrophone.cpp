#include "host/audio/OpenAlMicrophone.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace host {

namespace {
ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }
}  // namespace

std::unique_ptr<OpenAlMicrophone> OpenAlMicrophone::TryMake() {
    const ALCchar* name = alcGetString(nullptr, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER);
    if (!name || !*name) return nullptr;
    return std::unique_ptr<OpenAlMicrophone>(new OpenAlMicrophone(name));
}

OpenAlMicrophone::~OpenAlMicrophone() { Close(); }

bool OpenAlMicrophone::Open(int frequency, std::size_t bufferSamples) {
    Close();
    ALCdevice* device = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(frequency), AL_FORMAT_MONO16,
                                             static_cast<ALCsizei>(bufferSamples));
    if (!device) return false;
    alcCaptureStart(device);
    device_ = device;
    return true;
}

void OpenAlMicrophone::Read(std::vector<std::int16_t>& into) {
    if (!device_) return;
    ALCint available = 0;
    alcGetIntegerv(Device(device_), ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0) return;
    const std::size_t at = into.size();
    into.resize(at + static_cast<std::size_t>(available));
    alcCaptureSamples(Device(device_), into.data() + at, available);
}

void OpenAlMicrophone::Close() {
    if (!device_) return;
    alcCaptureStop(Device(device_));
    alcCaptureCloseDevice(Device(device_));
    device_ = nullptr;
}

}  // namespace host
