#include "realm/circle/CircleOptions.h"

#include "realm/chat/VoiceService.h"

namespace realm {

bool CircleOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if ((arg != "--circle-unread" && arg != "--circle-fault") || i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--circle-unread") {
        unread = value;
    } else if (auto fault = CircleService::ParseFault(value, error)) {
        faults.push_back(std::move(*fault));
    }
    return true;
}

void CircleOptions::AttachTo(CircleService& circle, VoiceService& voice) const {
    circle.SetUnread(unread);
    for (const auto& [path, fault] : faults) circle.AddFault(path, fault);
    circle.JoinTo(voice);
}

}  // namespace realm
