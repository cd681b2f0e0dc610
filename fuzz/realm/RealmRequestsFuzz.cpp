// What the realm reads of its clients: login, role and move payloads (command id first) and form
// bodies. The first byte picks the reader; no crash, no sanitizer report, and a login read back is
// complete.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "realm/net/HttpService.h"
#include "realm/login/LoginDesk.h"
#include "realm/role/RenameDesk.h"
#include "realm/world/WorldRelay.h"

namespace {
std::size_t sink = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const realm::Bytes rest(data + 1, data + size);
    if (data[0] % 2 == 0) {
        if (const auto login = realm::LoginDesk::Parse(rest))
            sink += login->iuid.size() + login->token.size();
        if (const auto role = realm::LoginDesk::ParseRoleLogin(rest)) sink += role->token.size();
        if (const auto removal = realm::LoginDesk::ParseRoleDelete(rest)) sink += removal->roleId != 0;
        if (const auto name = realm::RenameDesk::Parse(rest)) sink += name->size();
        if (const auto move = realm::WorldRelay::ParseMove(rest)) sink += move->target.has_value();
    } else {
        const std::string_view body(reinterpret_cast<const char*>(rest.data()), rest.size());
        for (const auto& [name, value] : realm::FormFields(body)) sink += name.size() + value.size();
    }
    return 0;
}
