#pragma once

#include <memory>
#include <string>

#include "host/audio/Microphone.h"

namespace host {

// The default capture device through OpenAL Soft. Made only where one exists: TryMake answers
// nullptr when OpenAL finds no capture device, and the client then has no microphone.
class OpenAlMicrophone final : public MicrophoneBackend {
public:
    static std::unique_ptr<OpenAlMicrophone> TryMake();
    ~OpenAlMicrophone() override;

    std::string name() const override { return name_; }
    bool Open(int frequency, std::size_t bufferSamples) override;
    void Read(std::vector<std::int16_t>& into) override;
    void Close() override;

private:
    explicit OpenAlMicrophone(std::string name) : name_(std::move(name)) {}

    std::string name_;
    void* device_ = nullptr;
};

}  // namespace host
