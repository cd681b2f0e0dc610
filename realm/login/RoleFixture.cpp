/*
 * Turns a line-based fixture text into one role's data and encodes that data as the run of
 * payloads a client gets when a role enters. LoadDemo hands the demo file to Parse. The
 * EntryMessages form that takes an entering role overlays it on a copy and leaves the encoding to
 * the plain form, so both send the same messages in the same order. AttachTo gives the server a
 * handler holding its own copy of the fixture, so changes made to the fixture afterwards do not
 * reach clients.
 */
#include "realm/login/RoleFixture.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "realm/net/GameServer.h"
#include "realm/script/OptionText.h"
#include "role/ResourcePointMessage.h"
#include "role/RoleMessage.h"

#ifndef REALM_FIXTURES_DIR
// Used when the build defines no directory; being relative, it is then looked up from the working
// directory of the process.
#define REALM_FIXTURES_DIR "fixtures"
#endif

namespace realm {

namespace {

// True only when the whole word is a number that fits T. "12x" stores 12 and still returns false,
// "+5" and an empty word fail, and a number out of T's range leaves value unchanged.
template <class T>
bool Number(const std::string& word, T& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

// A lone dash stands for an empty text, which keeps the word count of a line fixed even when a
// name is empty.
std::string TextField(const std::string& word) { return word == "-" ? std::string() : word; }

}  // namespace

// The first word and the exact word count together pick the branch; a line that matches none
// leaves ok false and ends the parse. No kind is required, and what is absent keeps its default.
// Repeated attribute, balance and title lines append, while a repeated line of another kind
// overwrites the earlier one.
std::optional<RoleFixture> RoleFixture::Parse(const std::string& text, std::string& error) {
    RoleFixture fixture;
    for (const FixtureLine& line : FixtureLines(text)) {
        const std::vector<std::string>& w = line.words;
        bool ok = false;
        const std::string& kind = w[0];
        if (kind == "role" && w.size() == 19) {
            Role& r = fixture.role;
            // Read as int and checked against 0 to 255 before narrowing: a 256 cast straight to a
            // byte would turn into 0 and pass unnoticed.
            int gender = 0, clan = 0, camp = 0;
            r.name = TextField(w[3]);
            r.guild = TextField(w[17]);
            ok = Number(w[1], r.id) && Number(w[2], r.user) && Number(w[4], gender) && Number(w[5], clan) &&
                 Number(w[6], camp) && Number(w[7], r.grade) && Number(w[8], r.level) &&
                 Number(w[9], r.title) && Number(w[10], r.hp) && Number(w[11], r.exp) &&
                 Number(w[12], r.scene) && Number(w[13], r.x) && Number(w[14], r.y) && Number(w[15], r.z) &&
                 Number(w[16], r.guildId) && Number(w[18], r.created) && gender >= 0 && gender < 256 &&
                 clan >= 0 && clan < 256 && camp >= 0 && camp < 256;
            r.gender = static_cast<std::uint8_t>(gender);
            r.clan = static_cast<std::uint8_t>(clan);
            r.camp = static_cast<std::uint8_t>(camp);
        } else if (kind == "power" && w.size() == 3) {
            ok = Number(w[1], fixture.power) && Number(w[2], fixture.totalPower);
        } else if (kind == "attribute" && w.size() == 3) {
            int id = 0;
            std::int32_t value = 0;
            ok = Number(w[1], id) && Number(w[2], value) && id >= 0 && id < 256;
            // Appended even when the line was bad, which does no harm because the check after the
            // branches then drops the whole fixture.
            fixture.attributes.emplace_back(static_cast<std::uint8_t>(id), value);
        } else if (kind == "balance" && w.size() == 4) {
            Balance b;
            ok = Number(w[1], b.id) && Number(w[2], b.value) && Number(w[3], b.total);
            fixture.balances.push_back(b);
        } else if (kind == "title" && (w.size() == 6 || w.size() == 8)) {
            Title t;
            ok = Number(w[1], t.id) && Number(w[2], t.titleId) && Number(w[3], t.quality) &&
                 Number(w[4], t.checkNew) && Number(w[5], t.created);
            // Name and power come as a pair: six words leave the name empty and the power 0, and
            // seven match no branch and fail the text.
            if (w.size() == 8) {
                t.name = TextField(w[6]);
                ok = ok && Number(w[7], t.power);
            }
            fixture.titles.push_back(t);
        } else if (kind == "openday" && w.size() == 2) {
            ok = Number(w[1], fixture.openDay);
        } else if (kind == "vipexp" && w.size() == 2) {
            // Neither this nor the server level goes into the entry messages; they are there for
            // other readers of the fixture.
            ok = Number(w[1], fixture.vipExp);
        } else if (kind == "serverlevel" && w.size() == 4) {
            ok = Number(w[1], fixture.serverLevel.days) && Number(w[2], fixture.serverLevel.level) &&
                 Number(w[3], fixture.serverLevel.rate);
        }
        if (!ok) {
            error = "line " + std::to_string(line.number) + ": " + line.text;
            return std::nullopt;
        }
    }
    return fixture;
}

std::string RoleFixture::DemoPath() { return std::string(REALM_FIXTURES_DIR) + "/realm/DemoRoles.txt"; }

std::optional<RoleFixture> RoleFixture::LoadDemo(std::string& error) {
    std::ifstream file(DemoPath(), std::ios::binary);
    if (!file) {
        error = "cannot read " + DemoPath();
        return std::nullopt;
    }
    // The file is opened in binary mode, so Parse gets its bytes without line-end translation.
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

std::vector<Bytes> RoleFixture::EntryMessages(const LoginDesk::EnteringRole& entering) const {
    // The overlay goes on a copy, because the same fixture serves every later entry.
    RoleFixture as = *this;
    Role& r = as.role;
    const RoleBrief& brief = entering.role;
    // Each title entry is encoded with this id too, so replacing it changes the titles payload as
    // well as the record.
    r.id = brief.roleId;
    r.user = entering.userId;
    r.name = brief.roleName;
    r.gender = static_cast<std::uint8_t>(brief.roleGendar);
    r.clan = static_cast<std::uint8_t>(brief.clan);
    // A set enteringLevel wins over the role's own: with 60 set, a role of level 1 is told 60, and
    // with none it is told 1.
    r.level = enteringLevel.value_or(brief.roleLv);
    if (entering.created) r.exp = 0;
    return as.EntryMessages();
}

std::vector<Bytes> RoleFixture::EntryMessages() const {
    const Role& r = role;
    std::vector<Bytes> messages;
    const Message::PlayerInfoRecord info{.roleid = r.id,
                                         .userId = r.user,
                                         .name = r.name,
                                         .gender = r.gender,
                                         .clan = r.clan,
                                         .camp = r.camp,
                                         .grade = r.grade,
                                         .level = r.level,
                                         .title = r.title,
                                         .hp = r.hp,
                                         .exp = r.exp,
                                         .sceneuid = r.scene,
                                         .x = r.x,
                                         .y = r.y,
                                         .z = r.z,
                                         .guildId = r.guildId,
                                         .guild = r.guild,
                                         .createDttm = r.created};
    messages.push_back(wire::Encoded(ProtocolOut::CMD_PLAYER_INFO, info));
    // A 16-bit count, then for each attribute one id byte and its value as a varint. The pairs (1,
    // 5) and (2, 9) give the count 2, then 1, 5, 2, 9. An empty list still sends its count of 0.
    Bytes list = Int16LE(static_cast<std::int16_t>(attributes.size()));
    for (const auto& [id, value] : attributes) {
        list.push_back(id);
        const Bytes v = SignedVarint(value);
        list.insert(list.end(), v.begin(), v.end());
    }
    messages.push_back(Payload(ProtocolOut::CMD_PLAYER_ATTR, list));
    messages.push_back(wire::Encoded(ProtocolOut::CMD_ROLE_POWER, Message::PowerRecord{power}));
    messages.push_back(wire::Encoded(ProtocolOut::CMD_ROLE_ALLPOWER, Message::PowerRecord{totalPower}));
    Message::AllResourcePointRecord points;
    for (const Balance& b : balances) points.points.push_back({b.id, b.value, b.total});
    messages.push_back(wire::Encoded(ProtocolOut::CMD_POINT_INFO, points));
    Bytes owned = Int16LE(static_cast<std::int16_t>(titles.size()));
    for (const Title& t : titles) {
        // The fields are written without tags, so their order and widths are the format; moving
        // one shifts everything after it.
        const Bytes entry = Concat({SignedVarint(t.id), Int64LE(r.id), SignedVarint(t.titleId),
                                    SignedVarint(t.quality), SignedVarint(t.checkNew), Int64LE(t.created),
                                    Int64LE(0), Text(t.name), Int64LE(t.power)});
        owned.insert(owned.end(), entry.begin(), entry.end());
    }
    messages.push_back(Payload(ProtocolOut::CMD_TITLE_INFO, owned));
    messages.push_back(Payload(ProtocolOut::CMD_OPEN_DAY, SignedVarint(openDay)));
    return messages;
}

void RoleFixture::AttachTo(GameServer& server, RoleSource source) const {
    // The fixture is captured by value, so the handler does not depend on this object staying
    // alive.
    server.SetRoleEntry([fixture = *this, source = std::move(source)](GameServer& to, const Bytes& request) {
        if (!source) {
            to.Send(fixture.EntryMessages());
            return;
        }
        // A role login or creation the desk will refuse tells no role.
        if (const std::optional<LoginDesk::EnteringRole> entering = source(to, request))
            to.Send(fixture.EntryMessages(*entering));
    });
}

}  // namespace realm
