/*
 * Judges a name by its encoding, its white space and its last opening bracket.
 */
#include "realm/net/NameRule.h"

#include "core/net/ProtocolOut.h"
#include "host/widgets/CodePoints.h"
#include "realm/net/Frames.h"

namespace realm {

bool IsIllegalName(std::string_view name) {
    if (!host::CodePoints::Valid(name) || host::CodePoints::OnlyWhiteSpace(name)) return true;
    // Only the last "<" needs a look: a ">" behind it also follows any earlier one.
    const std::size_t open = name.rfind('<');
    return open != std::string_view::npos && name.find('>', open) == std::string_view::npos;
}

std::vector<std::uint8_t> IllegalNameAlert() {
    return Payload(ProtocolOut::CMD_ALERT_MSG, Varint(static_cast<std::uint32_t>(kIllegalNameAlert)));
}

}  // namespace realm
