/*
 * Copies the game server's outgoing messages into numbered files. The send tap hands the bytes of
 * a send to Record, which reframes them with SeedMessages and gathers them in run_ until WriteRun
 * empties it into a new file. Finish writes what is left when the realm stops. Without a folder
 * from Take, no tap is set and Finish does nothing.
 */
#include "realm/script/SendRecorder.h"

#include "realm/Realm.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/net/ProtocolOut.h"

namespace realm {

Bytes SendRecorder::SeedMessages(const Bytes& bytes, std::size_t& messages) {
    Bytes seed;
    messages = 0;
    std::size_t at = 0;
    while (bytes.size() - at >= 4) {
        // The length comes in four bytes, high byte first, and goes out in two, low byte first: 00
        // 00 01 2C becomes 2C 01.
        const std::size_t length = static_cast<std::size_t>(bytes[at]) << 24 | bytes[at + 1] << 16 |
                                   bytes[at + 2] << 8 | bytes[at + 3];
        at += 4;
        if (bytes.size() - at < length) break;
        // A message shorter than two bytes has no id to read; the empty optional differs from the
        // heartbeat's id, so the message is kept.
        const std::optional<std::int32_t> id =
            length >= 2 ? std::optional<std::int32_t>(bytes[at] | bytes[at + 1] << 8) : std::nullopt;
        // The fuzz target's length has two bytes; the heartbeat answers only repeat the clock.
        if (length <= 0xFFFF && id != ProtocolOut::CMD_MAP_HEARTBEAT) {
            seed.push_back(static_cast<std::uint8_t>(length & 0xFF));
            seed.push_back(static_cast<std::uint8_t>(length >> 8));
            seed.insert(seed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            ++messages;
        }
        at += length;
    }
    return seed;
}

bool SendRecorder::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) != "--record-sends") return false;
    if (i + 1 >= argc) {
        error = "--record-sends needs a folder";
        return true;
    }
    dir_ = argv[++i];
    std::error_code failed;
    std::filesystem::create_directories(dir_, failed);
    if (failed) error = "--record-sends cannot make " + dir_.string() + ": " + failed.message();
    return true;
}

void SendRecorder::AttachTo(GameServer& server) {
    if (dir_.empty()) return;
    server.SetSendTap([this](const Bytes& bytes) { Record(bytes); });
}

void SendRecorder::Record(const Bytes& bytes) {
    std::size_t messages = 0;
    const Bytes seed = SeedMessages(bytes, messages);
    std::lock_guard lock(mutex_);
    run_.insert(run_.end(), seed.begin(), seed.end());
    inRun_ += messages;
    // Checked once the whole send is added, so a send is not split between files: 20 messages
    // waiting and a send of 10 make a file of 30.
    if (inRun_ >= kPerFile) WriteRun();
}

void SendRecorder::Finish() {
    if (dir_.empty()) return;
    std::lock_guard lock(mutex_);
    if (inRun_ > 0) WriteRun();
}

// The caller must hold mutex_, since this writes out and clears the shared run. files_ is raised
// before use, so names start at sends_0001, and an existing file of that name is overwritten.
void SendRecorder::WriteRun() {
    char name[32];
    std::snprintf(name, sizeof name, "sends_%04zu", ++files_);
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(run_.data()), static_cast<std::streamsize>(run_.size()));
    run_.clear();
    inRun_ = 0;
}

bool SendRecorder::AttachTo(Realm& realm) {
    AttachTo(realm.Server());
    realm.AtStop([this] { Finish(); });
    return true;
}

}  // namespace realm
