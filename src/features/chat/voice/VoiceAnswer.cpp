/*
 * Reads the voice service's JSON answers into plain values without throwing on bad input. Parse()
 * reduces anything but an object to a null value, Member() reads a null value or a wrong type as
 * an empty string, and the two Read methods then need only compare strings.
 */
#include "features/chat/voice/VoiceAnswer.h"

#include <nlohmann/json.hpp>

#include "features/chat/voice/VoiceSamples.h"

namespace {

nlohmann::json Parse(const std::string& body) {
    // The false turns exceptions off: malformed text gives a discarded value, tested next.
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    return answer.is_discarded() || !answer.is_object() ? nlohmann::json() : answer;
}

std::string Member(const nlohmann::json& answer, const char* name) {
    if (!answer.is_object()) return {};
    const auto it = answer.find(name);
    // The type is tested first because get() would throw on, say, a number.
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<VoiceAnswer::Uploaded> VoiceAnswer::ReadUpload(const std::string& body) {
    const nlohmann::json answer = Parse(body);
    Uploaded uploaded{Member(answer, "key"), Member(answer, "voice")};
    // A line without a key would send its receivers after a clip nobody keeps.
    if (Member(answer, "result") != "ok" || uploaded.text.empty() || uploaded.key.empty())
        return std::nullopt;
    return uploaded;
}

std::optional<std::vector<float>> VoiceAnswer::ReadDownload(const std::string& body, std::size_t maxSamples) {
    const nlohmann::json answer = Parse(body);
    if (Member(answer, "result") != "ok") return std::nullopt;
    return VoiceSamples::Decode(Member(answer, "value"), maxSamples);
}
