/*
 * Answers the friend circle's requests on the game server out of a fixture held in memory. Parse
 * turns the fixture's lines into maps by role and a list of received gifts; OnRequest records each
 * request, looks up the role or item asked for and has a static payload builder lay out the
 * answer. The setters, the login hook and OnRequest share this state under mutex_. Fixture, names
 * and push time are read when a request or login arrives, so they may be set before or after
 * AttachTo.
 */
#include "realm/circle/CircleDesk.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/RequestLines.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

// Takes a number only when it fills the whole word: for "12x" from_chars stops at the x, short of
// the text's end, and the word is refused, though value may already hold 12. An empty word, a
// leading '+' and a number too large for T are refused too.
template <class T>
bool Whole(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "-" stands for an empty text in the fixture.
std::string Field(const std::string& text) { return text == "-" ? std::string() : text; }

}  // namespace

CircleDesk::CircleDesk(RoleOfPeer roles) : roles_(std::move(roles)) {}

void CircleDesk::SetFixture(Fixture fixture) { SetLocked(fixture_, std::move(fixture)); }

void CircleDesk::SetNames(std::function<std::string(std::int64_t role)> names) {
    SetLocked(names_, std::move(names));
}

void CircleDesk::SetPush(std::optional<double> seconds) { SetLocked(push_, seconds); }

std::vector<Bytes> CircleDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Values go out without names, so their order alone tells the reader which is which; an empty text
// is still written to hold its place.
Bytes CircleDesk::CardPayload(const Card& card) {
    Bytes body = Concat({Int64LE(card.roleId), SignedVarint(card.level), SignedVarint(card.clan),
                         SignedVarint(card.gender), SignedVarint(card.certificate)});
    for (const std::string* text :
         {&card.constel, &card.appelation, &card.birthday, &card.gang, &card.headUrl, &card.homeTown,
          &card.liveCity, &card.mate, &card.oldName, &card.serverName, &card.thanksWords, &card.tags}) {
        const Bytes field = Text(*text);
        body.insert(body.end(), field.begin(), field.end());
    }
    const Bytes tail = Concat({SignedVarint(card.popularDegree), SignedVarint(card.weeklyPopDegree),
                               SignedVarint(card.starCoin), SignedVarint(card.serverId), Text(card.name)});
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_FRIEND_ZONE_QUREY_ONE, body);
}

Bytes CircleDesk::GiftsPayload(std::int64_t role, const Gifts& gifts) {
    return Payload(ProtocolOut::CMD_FRIEND_ZONE_QUERY_PRESENTSLOTS_POS,
                   Concat({Int64LE(role), Text(gifts.gifts), Text(gifts.giftSlots), Text(gifts.medals),
                           Text(gifts.medalSlots)}));
}

Bytes CircleDesk::ReceivedPayload(const std::vector<Received>& records) {
    // The count goes first to tell how many records follow; an empty list still makes a payload,
    // its body a count of 0.
    Bytes body = Varint(static_cast<std::uint32_t>(records.size()));
    for (const Received& r : records) {
        const Bytes one = Concat({Int64LE(r.roleId), SignedVarint(r.itemId), SignedVarint(r.num),
                                  Int64LE(r.senderId), SignedVarint(r.createTiem), Text(r.senderName),
                                  SignedVarint(r.clan), SignedVarint(r.level)});
        body.insert(body.end(), one.begin(), one.end());
    }
    return Payload(ProtocolOut::CMD_FRIEND_ZONE_GET_RECEIVE_POP_ITEMS_INFO, body);
}

// The handlers hold a bare pointer to this desk, so it must live as long as the server may call
// them.
void CircleDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        std::lock_guard lock(mutex_);
        // Looked at on each login, so a later SetPush counts for the logins after it. With 2.5 the
        // notice is due 2.5 seconds after the login, for the peer that logged in.
        if (!push_) return;
        const auto at = std::chrono::steady_clock::now() + SteadySeconds(*push_);
        Later(on.CurrentPeer(), Payload(ProtocolOut::CMD_FRIEND_ZONE_NOTICE), at);
    });
    server.On({ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE, ProtocolIn::CMD_FRIEND_ZONE_CHANGE_HEAD,
               ProtocolIn::CMD_FRIEND_ZONE_CHANGE_INFO, ProtocolIn::CMD_FRIEND_ZONE_QUERY_PRESENTSLOTS_POS,
               ProtocolIn::CMD_FRIEND_ZONE_CHANGE_PRESENTSLOTS_POS,
               ProtocolIn::CMD_FRIEND_ZONE_GET_RECEIVE_POP_ITEMS_INFO},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
}

void CircleDesk::OnRequest(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::optional<Bytes> answer;
    {
        // The lock covers the recording and the lookup and ends before Send; answer holds finished
        // bytes, so sending needs nothing of the fixture any more.
        std::lock_guard lock(mutex_);
        requests_.push_back(payload);
        // The printout leaves out the first two bytes; the min keeps its start inside a payload
        // shorter than that.
        if (print_ && RequestLines::Shown())
            std::cout << "realm: circle request " << id << " "
                      << Hex(Bytes(payload.begin() +
                                       static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, payload.size())),
                                   payload.end()))
                      << std::endl;
        switch (id) {
            case ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE: {
                // The role is read behind the first two bytes. When none can be read there, the
                // request stays recorded but goes unanswered.
                const std::optional<std::int64_t> role = Int64At(payload, 2);
                if (!role) break;
                if (const auto card = fixture_.cards.find(*role); card != fixture_.cards.end()) {
                    answer = CardPayload(card->second);
                } else {
                    // What is not set here stays zero or empty. Without a names_ callback, role 42
                    // is called "role42"; with one, the callback runs while mutex_ is held.
                    Card plain;
                    plain.roleId = *role;
                    plain.level = 1;
                    plain.serverId = 1;
                    plain.name = names_ ? names_(*role) : "role" + std::to_string(*role);
                    answer = CardPayload(plain);
                }
                break;
            }
            case ProtocolIn::CMD_FRIEND_ZONE_QUERY_PRESENTSLOTS_POS: {
                const std::optional<std::int64_t> role = Int64At(payload, 2);
                if (!role) break;
                const auto gifts = fixture_.gifts.find(*role);
                answer = GiftsPayload(*role, gifts == fixture_.gifts.end() ? Gifts{} : gifts->second);
                break;
            }
            case ProtocolIn::CMD_FRIEND_ZONE_GET_RECEIVE_POP_ITEMS_INFO: {
                const std::optional<std::int32_t> item = FirstInt32(payload);
                if (!item) break;
                // When the peer's role is unknown the role filter falls away, and the records of
                // the item go out for every role in the fixture.
                const std::optional<std::int64_t> asking =
                    roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
                std::vector<Received> records;
                for (const Received& r : fixture_.received)
                    if (r.itemId == *item && (!asking || r.roleId == *asking)) records.push_back(r);
                answer = ReceivedPayload(records);
                break;
            }
            default:
                break;
        }
    }
    if (answer) server.Send(*answer);
}

std::optional<CircleDesk::Fixture> CircleDesk::Parse(const std::string& text, std::string& error) {
    Fixture fixture;
    for (const FixtureLine& line : FixtureLines(text)) {
        const std::vector<std::string>& f = line.words;
        const auto bad = [&] {
            error = "line " + std::to_string(line.number) + ": malformed " + f[0];
            return std::nullopt;
        };
        // 23 words: the keyword, five numbers (1 to 5), twelve texts (6 to 17), four numbers (18
        // to 21) and the name (22). A text left empty needs its "-", or the count falls short.
        if (f[0] == "card" && f.size() == 23) {
            Card c;
            if (!Whole(f[1], c.roleId) || !Whole(f[2], c.level) || !Whole(f[3], c.clan) ||
                !Whole(f[4], c.gender) || !Whole(f[5], c.certificate) || !Whole(f[18], c.popularDegree) ||
                !Whole(f[19], c.weeklyPopDegree) || !Whole(f[20], c.starCoin) || !Whole(f[21], c.serverId))
                return bad();
            std::string* texts[] = {&c.constel, &c.appelation, &c.birthday,    &c.gang,
                                    &c.headUrl, &c.homeTown,   &c.liveCity,    &c.mate,
                                    &c.oldName, &c.serverName, &c.thanksWords, &c.tags};
            // Word 6 goes to constel and word 17 to tags, so the table's order is the order of the
            // words in the line.
            for (std::size_t i = 0; i < std::size(texts); ++i) *texts[i] = Field(f[6 + i]);
            c.name = Field(f[22]);
            // A second card for the same role replaces the first, as with gifts; received lines
            // add up instead.
            fixture.cards[c.roleId] = std::move(c);
        } else if (f[0] == "gifts" && f.size() == 6) {
            std::int64_t role = 0;
            if (!Whole(f[1], role)) return bad();
            // "gifts 7 a - b -" gives role 7 the gifts "a" and the medals "b", with both slot
            // texts empty.
            fixture.gifts[role] = Gifts{Field(f[2]), Field(f[3]), Field(f[4]), Field(f[5])};
        } else if (f[0] == "received" && f.size() == 9) {
            Received r;
            if (!Whole(f[1], r.roleId) || !Whole(f[2], r.itemId) || !Whole(f[3], r.num) ||
                !Whole(f[4], r.senderId) || !Whole(f[5], r.createTiem) || !Whole(f[7], r.clan) ||
                !Whole(f[8], r.level))
                return bad();
            r.senderName = Field(f[6]);
            fixture.received.push_back(std::move(r));
        } else {
            return bad();
        }
    }
    return fixture;
}

std::optional<CircleDesk::Fixture> CircleDesk::LoadDemo(std::string& error) {
    const std::string path = std::string(REALM_FIXTURES_DIR) + "/realm/CircleCards.txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace realm
