#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

class Realm;

// --record-sends DIR: every message the game server sends but the heartbeat answers is also
// written into DIR, in the input form of the client's message fuzz target (each message its
// length in two bytes, little-endian, then the message), a file for each run of kPerFile messages
// ("sends_0001", ...): the target's seeds are what the realm really says.
class SendRecorder {
public:
    static constexpr const char* kUsage =
        "  --record-sends DIR       also write every message sent but the heartbeat answers into DIR,\n"
        "                           as seeds of the client's message fuzz target\n";
    static constexpr std::size_t kPerFile = 24;

    // Takes the option at argv[i] with its value (advancing i); false when it is not this one. A
    // folder that cannot be made leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server);
    // Records on the realm's server, the file finished when the realm stops.
    bool AttachTo(Realm& realm);
    // Writes the last, shorter run.
    void Finish();

    // The messages of the frames in `bytes` (a send: whole frames), each as the fuzz target reads
    // it; a frame cut short is left out.
    static Bytes SeedMessages(const Bytes& bytes, std::size_t& messages);

private:
    void Record(const Bytes& bytes);
    void WriteRun();

    std::filesystem::path dir_;
    std::mutex mutex_;
    Bytes run_;
    std::size_t inRun_ = 0;
    std::size_t files_ = 0;
};

}  // namespace realm
