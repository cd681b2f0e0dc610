#pragma once

#include <cstdint>
#include <functional>

class ByteArray;
class NetMgr;

// The tip a player sees when a request of theirs is refused for a text too long for it.
inline constexpr const char* kRefusedRequestTip = "输入的内容过长，无法发送";

// Sends the request whose fields `write` puts after the command id, on the network manager when
// one exists. A text the wire cannot carry (what a player typed or pasted) leaves it unsent, with
// a logged error naming the request and a tip for the player; false then, and the caller does not
// report it as sent. True when it went to the connection (which drops it while there is none).
bool SendTyped(std::int32_t id, const std::function<void(ByteArray&)>& write);
bool SendTyped(NetMgr& net, std::int32_t id, const std::function<void(ByteArray&)>& write);
