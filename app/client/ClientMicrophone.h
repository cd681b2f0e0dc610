#pragma once

#include <functional>
#include <string>

// The microphone records the WAV file (mono, 8000 samples a second) as the clock runs; false, with
// the reason, for a file that cannot serve.
bool UseMicrophoneFile(const std::string& path, std::function<double()> now, std::string& error);
