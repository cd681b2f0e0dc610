#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// Another player's equipment: the role query 1100 (int64 role id) is answered with the role's
// summary and worn item ids for every role the desk knows, and the worn-piece query 1101 (int64
// role id, int32 slot) with the piece's detail while the role is online, or with index 0 (no
// record) while it is not or wears nothing there. A role the desk does not know gets no answer.
// Every request is kept for the tests.
class InspectDesk : public Desk {
public:
    static constexpr std::int32_t kQuery = ProtocolIn::CMD_ROLE_QUERY;
    static constexpr std::int32_t kQueryEquip = ProtocolIn::CMD_ROLE_QUERY_EQUIP;

    struct Attribute {
        std::uint8_t key = 0;
        std::int32_t value = 0;
    };
    struct Recast {
        std::int32_t row = 0;  // the recast-attribute row
        std::int32_t value = 0;
        std::uint8_t mul = 0;
    };
    // One worn piece in the detail form.
    struct Piece {
        std::int32_t itemId = 0;  // travels in the summary only
        std::int32_t index = 0;   // the worn cell, 3000 + slot
        std::int32_t enhance = 0;
        std::vector<Attribute> base{};
        std::vector<Attribute> wash{};
        std::int32_t clearCount = 0;
        std::int32_t recastCount = 0;
        std::vector<Recast> recast{};
        std::vector<Recast> recastUnsaved{};
        std::vector<Attribute> inscription{};
        std::int32_t inscriptionItemId = 0;
        std::int32_t speId = 0;
        std::int32_t equipSlotLv = 0;
        std::int32_t gems[3] = {0, 0, 0};
    };
    struct Role {
        std::int64_t id = 0;
        std::string name{};
        std::int32_t gender = 0;
        std::int32_t clan = 0;
        std::int32_t level = 0;
        std::int32_t fashionId = 0;
        std::int64_t power = 0;
        // Worn item ids in the order the summary lists them; may hold 0 or ids of no table row.
        std::vector<std::int32_t> worn{};
        std::int32_t modelAvatar = -1;
        std::int32_t weaponAvatar = -1;
        std::int32_t dressId = 0;
        // The pieces by slot (1 to 8) that the detail query answers.
        std::map<std::int32_t, Piece> pieces{};
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int64_t roleId = 0;
        std::int32_t slot = 0;  // 1101 only
        bool answered = false;
    };
    // Whether a role is online; asked on the server's reader thread.
    using Online = std::function<bool(std::int64_t roleId)>;

    // The demo account's two roles, each wearing a weapon and clothes of the realm's item table.
    static std::vector<Role> DemoRoles();

    explicit InspectDesk(std::vector<Role> roles = DemoRoles());

    // Without it no role is online.
    void SetOnline(Online online);
    void AddRole(Role role);
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;

    // The role id of a 1100 payload, or the role id and slot of a 1101 one (command id included);
    // none for another command or a request cut short.
    static std::optional<std::int64_t> ParseQuery(const Bytes& payload);
    static std::optional<std::pair<std::int64_t, std::int32_t>> ParseQueryEquip(const Bytes& payload);
    // 1100: the summary.
    static Bytes Summary(const Role& role);
    // 1101: the piece's detail form, or its index 0 alone for none.
    static Bytes Detail(const Piece* piece);

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);

    std::map<std::int64_t, Role> roles_;
    Online online_;
    std::vector<Request> requests_;
};

}  // namespace realm
