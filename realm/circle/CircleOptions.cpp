/*
 * Collects the circle's web options and carries them over to its service, which is then joined to
 * the voice service.
 */
#include "realm/circle/CircleOptions.h"

#include <utility>

#include "realm/Realm.h"
#include "realm/chat/ChatOptions.h"
#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleSocialPaths.h"

namespace realm {

bool CircleOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    // An option without a value after it gives false and leaves error untouched; a malformed fault
    // gives true, with its value consumed.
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
    // Added in command-line order, since faults are used up one a request.
    for (const auto& [path, fault] : faults) circle.AddFault(path, fault);
    circle.JoinTo(voice);
}

bool CircleOptions::AttachTo(Realm& realm) {
    CircleService& circle = realm.Make<CircleService>();
    realm.Make<CircleSocialPaths>().AttachTo(circle);
    AttachTo(circle, realm.Of<ChatOptions>().Voice(realm));
    return true;
}

}  // namespace realm
