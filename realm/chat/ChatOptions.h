#pragma once

#include <cstdint>
#include <string>

#include "realm/net/Desk.h"

namespace realm {

class ChatDesk;
class LoginDesk;
class LoginRealm;
class Realm;
class VoiceService;

// The chat's options: the chat script sent once the HUD is ready and the voice service's port,
// protocol, faults and echo.
struct ChatOptions {
    static constexpr const char* kUsage =
        "  --chat-script FILE       once the HUD is ready, also send the chat script's marquees, gifts,\n"
        "                           notices, other senders' lines and broadcasts (realm/chat/ChatDesk.h)\n"
        "  --voice-port N           the voice service's port (default: chosen); it speaks HTTPS with the "
        "auth's\n"
        "                           certificate, and keeps the clips the client uploads for it to fetch "
        "again\n"
        "  --voice-http             the voice service speaks plain HTTP (for a client with auth.allowHttp)\n"
        "  --voice-faults F[,F...]  the voice calls' faults, one a call in order: upload:fail, upload:empty "
        "(\"ok\"\n"
        "                           without a text), upload:late (answered after the next upload), "
        "upload:ok,\n"
        "                           download:fail, download:expired, download:long (70,000 samples), "
        "download:ok\n"
        "  --store-port N           the photo store's port beside the voice service (default: chosen), in "
        "its\n"
        "                           protocol (realm/chat/ObjectStore.h)\n"
        "  --store-fail-puts N      the photo store's next N puts fail (500)\n"
        "  --voice-echo             说书人 repeats each voice line a client writes on a channel to it as a\n"
        "                           private voice line with the same clip\n";

    std::string chatScript;
    std::uint16_t voicePort = 0;
    bool voiceHttp = false;
    std::string voiceFaults;
    bool voiceEcho = false;
    std::uint16_t storePort = 0;
    int storeFailPuts = 0;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The voice clips on the friend circle's service, whose address the account login names;
    // false when it cannot listen.
    bool Start(VoiceService& voice, LoginRealm& login, std::string& error) const;
    // The chat desk with its script, the connections' speakers and scenes, on the server; false
    // when the chat script cannot be read.
    bool AttachTo(GameServer& server, ChatDesk& chat, const LoginDesk& login, SceneOfPeer scenes,
                  std::string& error) const;
    // Starts the voice service and attaches the chat desk: the quiz and the chat lines once the HUD
    // is ready, a line a client writes reaching its channel's audience.
    bool AttachTo(Realm& realm);
    // The voice service, made on the first ask (the circle's service stands in front of it).
    VoiceService& Voice(Realm& realm);
    VoiceService* voice = nullptr;
};

}  // namespace realm
