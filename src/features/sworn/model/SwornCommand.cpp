/*
 * Execute finds a handler for the notification's name in a table built once. The handlers that
 * need a body unbox it into optionals, and SendSworn runs only when each of those holds a value;
 * otherwise Refuse logs the name. The friendliness search ignores the body and gathers its ids
 * from the team and sworn models instead. Nothing is remembered between notifications, and replies
 * do not come back through here.
 */
#include "features/sworn/model/SwornCommand.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornRecords.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

using N = NotificationConstant;

namespace {

using Values = std::vector<std::any>;

template <class R>
void SendSworn(std::int32_t id, const R& record) {
    NetMgr::Instance().SendWritten(id, wire::Fields(record));
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a wrongly
// boxed value becomes an empty optional. The match is exact: a boxed int32 is not found when int64
// is asked for.
template <class T>
std::optional<T> As(const std::any& value) {
    if (const T* v = std::any_cast<T>(&value)) return *v;
    return std::nullopt;
}

// An int of the body: int32, or a byte or long that fits.
std::optional<std::int32_t> Int(const std::any& value) {
    if (auto v = As<std::int32_t>(value)) return v;
    if (auto v = As<std::uint8_t>(value)) return *v;
    // A long is narrowed only inside the int32 range: 5 passes as 5, while 3000000000 gives no
    // value and the caller refuses the whole notification.
    if (auto v = As<std::int64_t>(value))
        if (*v >= INT32_MIN && *v <= INT32_MAX) return static_cast<std::int32_t>(*v);
    return std::nullopt;
}

// The text form of a value, as the request carries it.
std::optional<std::string> TextForm(const std::any& value) {
    if (auto v = As<std::string>(value)) return v;
    // A null pointer counts as an empty string, since building std::string from null is undefined.
    if (auto v = As<const char*>(value)) return std::string(*v ? *v : "");
    if (auto v = Int(value)) return std::to_string(*v);
    return std::nullopt;
}

// Gives the body only when it is a list of exactly the expected length, which is what lets the
// handlers index it without further checks. A missing body, another type or another length all
// give null.
const Values* List(const host::Notification& n, std::size_t size) {
    const Values* values = n.BodyAs<Values>();
    return values && values->size() == size ? values : nullptr;
}

void Refuse(const std::string& name) {
    host::Log::Error("sworn: " + name + " without its values is not sent");
}

void FriendlySearch() {
    TeamProxy* teams = TeamProxy::Current();
    // Without a team there is nobody to ask about, so no request goes out, even if the player has
    // a sworn group.
    if (!teams || !teams->HasMyTeam()) return;
    Message::FriendlySearchRequest request;
    for (const auto& member : teams->GetMyTeam()->Members)
        if (member) request.roleIds.push_back(member->RoleID);
    const NewSwornProxy* model = NewSwornProxy::Current();
    // Only a formed group adds its members; one still being ordered is left out.
    if (model && model->HasSworn() && model->GetSworn()->IsTrue) {
        // Ids already taken from the team are skipped, so each group member is asked for once:
        // team 1, 2 and group 2, 3 send 1, 2, 3.
        for (std::int64_t id : model->GetSworn()->GetRids())
            if (std::find(request.roleIds.begin(), request.roleIds.end(), id) == request.roleIds.end())
                request.roleIds.push_back(id);
    }
    SendSworn(ProtocolIn::CMD_FRIENDLY_SEARCH, request);
}

void Create(const host::Notification& n) {
    const Values* v = List(n, 3);
    const auto ids = v ? As<std::vector<std::int64_t>>((*v)[0]) : std::nullopt;
    const auto name = v ? TextForm((*v)[1]) : std::nullopt;
    const auto state = v ? Int((*v)[2]) : std::nullopt;
    if (!ids || !name || !state) return Refuse(n.Name());
    // An empty id list is well formed but asks for nothing, so it is dropped without the log line
    // that Refuse writes.
    if (ids->empty()) return;
    SendSworn(ProtocolIn::CMD_SWORN_CREATE, Message::SwornCreateRequest{*ids, *name, *state});
}

void Up(const host::Notification& n) {
    const Values* v = List(n, 3);
    const auto ids = v ? As<std::vector<std::int64_t>>((*v)[0]) : std::nullopt;
    const auto state = v ? Int((*v)[1]) : std::nullopt;
    const auto group = v ? Int((*v)[2]) : std::nullopt;
    if (!ids || !state || !group) return Refuse(n.Name());
    if (ids->empty()) return;
    // The body arrives as ids, state, group, but the record's fields are group, ids, state. The
    // braces fill by position, so the order here must follow the record.
    SendSworn(ProtocolIn::CMD_SWORN_UP, Message::SwornUpRequest{*group, *ids, *state});
}

void Rename(const host::Notification& n) {
    const Values* v = List(n, 3);
    const auto group = v ? Int((*v)[0]) : std::nullopt;
    // The name must be boxed as std::string here; unlike in Create, a number or a C string is
    // refused.
    const auto name = v ? As<std::string>((*v)[1]) : std::nullopt;
    const auto state = v ? Int((*v)[2]) : std::nullopt;
    if (!group || !name || !state) return Refuse(n.Name());
    SendSworn(ProtocolIn::CMD_SWORN_RENAME, Message::SwornRenameRequest{*group, *name, *state});
}

void Exit(const host::Notification& n) {
    // The body is a bare int32 rather than a list, so a group id boxed as a byte or a long is
    // refused as well.
    const std::int32_t* group = n.BodyAs<std::int32_t>();
    if (!group) return Refuse(n.Name());
    SendSworn(ProtocolIn::CMD_SWORN_EXIT, Message::SwornGroupRequest{*group});
}

void Ui(const host::Notification& n) {
    // This body is a plain vector of int32, not boxed values: the screen type first, then the
    // group.
    const auto* values = n.BodyAs<std::vector<std::int32_t>>();
    if (!values || values->size() != 2) return Refuse(n.Name());
    SendSworn(ProtocolIn::CMD_SWORN_UI, Message::SwornUiRequest{(*values)[0], (*values)[1]});
}

void Vote(const host::Notification& n) {
    const Values* v = List(n, 2);
    const auto vote = v ? Int((*v)[0]) : std::nullopt;
    const auto group = v ? Int((*v)[1]) : std::nullopt;
    if (!vote || !group) return Refuse(n.Name());
    SendSworn(ProtocolIn::CMD_SWORN_VOTE, Message::SwornVoteRequest{*vote, *group});
}

void Img(const host::Notification& n) {
    const Values* v = List(n, 2);
    const auto group = v ? Int((*v)[0]) : std::nullopt;
    const auto address = v ? TextForm((*v)[1]) : std::nullopt;
    if (!group || !address) return Refuse(n.Name());
    SendSworn(ProtocolIn::CMD_SWORN_IMG, Message::SwornImgRequest{*group, *address});
}

const std::map<std::string, std::function<void(const host::Notification&)>, std::less<>>& Branches() {
    // Built on the first call and shared afterwards. The handlers keep no state, so one table
    // serves all commands.
    static const std::map<std::string, std::function<void(const host::Notification&)>, std::less<>> branches =
        {
            {N::CMD_SWORNSHIP_IN,
             [](const host::Notification&) {
                 NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_SWORNSHIP));
             }},
            {N::CMD_SWORN_CREATE, Create},
            {N::CMD_SWORN_UP, Up},
            {N::CMD_SWORN_RENAME, Rename},
            {N::CMD_SWORN_EXIT, Exit},
            {N::CMD_SWORN_UI_IN, Ui},
            {N::CMD_SWORN_VOTE_IN, Vote},
            {N::CMD_SWORN_IMG_IN, Img},
            {N::CMD_FRIENDLY_SEARCH, [](const host::Notification&) { FriendlySearch(); }},
        };
    return branches;
}

}  // namespace

void SwornCommand::Execute(const host::Notification& notification) {
    const auto& branches = Branches();
    const auto found = branches.find(notification.Name());
    // A name without an entry is ignored silently. A notification added to the table must also be
    // routed to this command by its registration.
    if (found != branches.end()) found->second(notification);
}
