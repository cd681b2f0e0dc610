/*
 * Handles the heartbeat answer: the decoder reads the server time, and the handler sets the clocks
 * and measures the round trip. Reading and handling are separate, so the handler can also be
 * called with a ready record.
 */
#include "world/SceneMessage.h"

#include <charconv>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/errors/ServerMessage.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"

namespace Message {

namespace {
// The shortest text that reads back as the same value, whatever the locale.
std::string PingText(float ping) {
    char text[32];
    const auto [end, rc] = std::to_chars(text, text + sizeof text, ping);
    // A failed conversion gives a question mark, so the log line is still written.
    return rc == std::errc() ? std::string(text, end) : std::string("?");
}
}  // namespace

void SceneMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MAP_HEARTBEAT), &SceneMessage::mapHeartBeat);
}

MapHeartBeatRecord MapHeartBeatRecord::Read(ByteArray& msg) { return {msg.ReadLong()}; }

void SceneMessage::mapHeartBeat(ByteArray& msg) { OnMapHeartBeat(MapHeartBeatRecord::Read(msg)); }

void SceneMessage::OnMapHeartBeat(const MapHeartBeatRecord& record) {
    // The same clock difference the server's time message keeps.
    if (const auto difference =
            ServerMessage::ClockDifference(record.serverTime, ServerMessage::LocalNowMilliseconds())) {
        // Both clock values are set only for an accepted time; the ping below is worked out either
        // way.
        ServerMessage::serverClientDiff = *difference;
        GameApp::SetCurrentTime(record.serverTime);
    } else {
        DebugUtil::log("server time refused: " + std::to_string(record.serverTime), DebugUtil::ERROR);
    }
    host::Engine* engine = host::Engine::Current();
    const double now = engine ? engine->Time().time : 0.0;
    // Seconds to milliseconds: sent at 12.5 and answered at 12.75 gives 250. Without an engine,
    // now counts as 0.
    GameApp::PING = static_cast<float>((now - GameApp::m_HeatSendTime) * 1000.0);
    GameApp::pingCount = 0;
    DebugUtil::log("Ping = " + PingText(GameApp::PING) + "(ms)", DebugUtil::INFO);
}

}  // namespace Message
