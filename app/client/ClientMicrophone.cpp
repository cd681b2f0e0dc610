/*
 * Turns a WAV file into the microphone's backend: the bytes are read, decoded and checked, and the
 * backend is replaced last, so a refused file leaves the earlier one in place.
 */
#include "ClientMicrophone.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/Microphone.h"

bool UseMicrophoneFile(const std::string& path, std::function<double()> now, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::shared_ptr<host::AudioClip> clip;
    try {
        clip = host::AudioClip::FromWav("mic", bytes);
    } catch (const std::invalid_argument& e) {
        error = e.what();
        return false;
    }
    // Both must match: a stereo file at 8000 or a mono one at 44100 is refused, not converted.
    if (clip->channels() != 1 || clip->frequency() != 8000) {
        error = "the microphone records one channel at 8000 samples a second; the file has " +
                std::to_string(clip->channels()) + " at " + std::to_string(clip->frequency());
        return false;
    }
    host::Microphone::UseBackend(std::make_unique<host::ScriptedMicrophone>(clip->samples(), std::move(now)));
    return true;
}
