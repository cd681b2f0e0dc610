#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

// The friend circle's side on the game server, without game rules:
// - 6010 answers the personal card of the role asked: its card from the fixture, or a plain one
//   named as SetNames says;
// - 6103 answers the asked role's gifts, gift slots, medals and medal slots from the fixture
//   (four empty texts for a role without a line), 6105 the fixture's received gifts of the asked
//   item to the asking role;
// - 6101, 6102 and 6104 are kept and answered with nothing the client reads;
// - with a push time, every role login hears 6304 that many seconds later.
// Every circle request is kept in order.
class CircleDesk : public Desk {
public:
    struct Card {
        std::int64_t roleId = 0;
        std::int32_t level = 0;
        std::int32_t clan = 0;
        std::int32_t gender = 0;
        std::int32_t certificate = 0;
        std::string constel, appelation, birthday, gang, headUrl, homeTown, liveCity, mate, oldName,
            serverName, thanksWords, tags;
        std::int32_t popularDegree = 0;
        std::int32_t weeklyPopDegree = 0;
        std::int32_t starCoin = 0;
        std::int32_t serverId = 0;
        std::string name;
    };
    struct Gifts {
        std::string gifts, giftSlots, medals, medalSlots;
    };
    struct Received {
        std::int64_t roleId = 0;
        std::int32_t itemId = 0;
        std::int32_t num = 0;
        std::int64_t senderId = 0;
        std::int32_t createTiem = 0;
        std::string senderName;
        std::int32_t clan = 0;
        std::int32_t level = 0;
    };
    struct Fixture {
        std::map<std::int64_t, Card> cards;
        std::map<std::int64_t, Gifts> gifts;
        std::vector<Received> received;
    };

    explicit CircleDesk(RoleOfPeer roles = {});

    void SetFixture(Fixture fixture);

    // The name of a role without a card of its own.
    void SetNames(std::function<std::string(std::int64_t role)> names);
    // 6304 this many seconds after each role login; none: never.
    void SetPush(std::optional<double> seconds);
    void AttachTo(GameServer& server);

    std::vector<Bytes> Requests() const;

    // The fixture of fixtures/realm/CircleCards.txt; none, with the reason, when it cannot be read.
    static std::optional<Fixture> LoadDemo(std::string& error);
    static std::optional<Fixture> Parse(const std::string& text, std::string& error);

    static Bytes CardPayload(const Card& card);
    static Bytes GiftsPayload(std::int64_t role, const Gifts& gifts);
    static Bytes ReceivedPayload(const std::vector<Received>& records);

private:
    void OnRequest(GameServer& server, std::int32_t id, const Bytes& payload);

    Fixture fixture_;
    RoleOfPeer roles_;
    std::function<std::string(std::int64_t)> names_;
    std::optional<double> push_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
