/*
 * Answers two world boss requests from the desk's list of lords: one asks for the lords of a type,
 * the other for the health of one lord by id. Both carry their argument as a single byte, which
 * FirstByte reads. The mutex covers the list and the record of types asked.
 */
#include "realm/activity/LordDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

// The byte after the command id; none for a request without it.
std::optional<std::int32_t> FirstByte(const Bytes& payload) {
    // The command id fills the first two bytes, so the argument at index 2 exists only from a size
    // of 3.
    if (payload.size() < 3) return std::nullopt;
    return payload[2];
}

}  // namespace

std::vector<LordDesk::Lord> LordDesk::DemoLords() {
    return {{1, 1, 1, 0, 6000}, {2, 2, 2, 300, 10000}, {3, 3, 3, 3725, 10000}};
}

// The one-byte count allows up to 255 lords. Health is not part of an entry; it goes out through
// Health.
Bytes LordDesk::Lords(const std::vector<Lord>& lords) {
    Bytes body{static_cast<std::uint8_t>(lords.size())};
    for (const Lord& lord : lords)
        body = Concat({body, Bytes{static_cast<std::uint8_t>(lord.id), static_cast<std::uint8_t>(lord.state)},
                       Varint(static_cast<std::uint32_t>(lord.seconds))});
    return Payload(ProtocolOut::CMD_WORLDBOSS_INFO, body);
}

Bytes LordDesk::Health(std::int32_t id, std::int32_t health) {
    // Written as a signed 16-bit number, so health must not exceed 32767.
    return Payload(ProtocolOut::CMD_WORLDBOSS_GETHP, Concat({Bytes{static_cast<std::uint8_t>(id)},
                                                             Int16LE(static_cast<std::int16_t>(health))}));
}

void LordDesk::AttachTo(GameServer& server) {
    server.On({ProtocolIn::CMD_WORLDBOSS_INFO, ProtocolIn::CMD_WORLDBOSS_GETHP},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) {
                  // A request without its byte is malformed: answered by nothing.
                  const std::optional<std::int32_t> value = FirstByte(payload);
                  if (!value) return;
                  std::lock_guard lock(mutex_);
                  if (id == ProtocolIn::CMD_WORLDBOSS_INFO) {
                      // The type is recorded even when no lord has it; the answer is then a list
                      // with count 0, not silence.
                      typesAsked_.push_back(*value);
                      std::vector<Lord> ofType;
                      for (const Lord& lord : lords_)
                          if (lord.type == *value) ofType.push_back(lord);
                      to.Send(Lords(ofType));
                      return;
                  }
                  // An id that matches no lord gets no answer.
                  for (const Lord& lord : lords_)
                      if (lord.id == *value) to.Send(Health(lord.id, lord.health));
              });
}

std::vector<std::int32_t> LordDesk::TypesAsked() const {
    std::lock_guard lock(mutex_);
    return typesAsked_;
}

}  // namespace realm
