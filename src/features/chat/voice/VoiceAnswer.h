#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the voice service's JSON answers say, read without trusting them: a member of the wrong
// type counts as missing, and an answer that is not a JSON object says nothing.
class VoiceAnswer {
public:
    struct Uploaded {
        std::string key;
        std::string text;
    };
    // An upload's key and recognised text; none unless "result" is "ok" and both are there.
    static std::optional<Uploaded> ReadUpload(const std::string& body);
    // A download's samples, at most maxSamples; none unless "result" is "ok" and "value" is Base64.
    static std::optional<std::vector<float>> ReadDownload(const std::string& body, std::size_t maxSamples);
};
