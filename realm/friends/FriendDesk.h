#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's friend desk. Asked for the lists (6016) it answers with the friend lists (6000: three
// friends, two of them online, one in a custom group, and a blacklisted role), a refreshed friend
// record (6001), the two custom groups (6002) and two applications (6011); the scripted online
// changes (6114) follow. A search by id (6006) and by name (6007) finds the desk's players, the
// recommendations (6009) list two of them. Adding (6000), blacklisting (6001), deleting (6008) and
// the group requests (6011 to 6015) are kept and answered with the new lists (6000 or 6002). Two
// friends' wishes (6022) and an answer to the player's own wish (6024) come at scripted times; a
// wish answer (6023) is kept and accepted. The gift questions: 6017 answers whether the player is
// in the receiver's list (every friend but the blacklisted one), 6018 the counts so far, a gift
// (6019) is kept and raises the counts, and a popularity gift (7066) comes at a scripted time.
class FriendDesk : public Desk {
public:
    struct Player {
        std::int64_t id = 0;
        std::string name;
        std::int32_t lv = 30;
        // 1 friend, 2 blacklisted, 0 a stranger.
        std::int32_t status = 1;
        bool online = true;
        std::int32_t group = 0;
        std::int32_t friendly = 0;
    };
    struct Group {
        std::int32_t id = 0;
        std::string name;
        std::vector<std::int64_t> members;
    };
    struct Request {
        std::int32_t command = 0;
        Bytes payload;
    };
    struct Timing {
        double onlineChange = 3;  // 7004 comes online, 7003 goes offline
        double wishes = 2;
        double wishAnswer = 6;
        double popularityGift = 8;
    };

    static constexpr std::int32_t kGiftItem = 30101;

    FriendDesk();
    void SetTiming(Timing timing);
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;
    std::vector<Player> Players() const;
    std::vector<Group> Groups() const;

    // The messages as the desk writes them.
    static Bytes FriendList(const std::vector<Player>& players);
    static Bytes FriendAttr(const Player& player);
    static Bytes GroupList(const std::vector<Group>& groups);
    static Bytes Application(const Player& player);
    static Bytes OnlineState(std::int64_t id, bool online);
    static Bytes Wish(const std::string& name, std::int64_t id, std::int32_t type, std::int32_t value);
    static Bytes WishNotify(std::int64_t id, const std::string& name, std::int32_t type);
    static Bytes PopularityGift(std::int32_t itemId, std::int32_t count, const std::string& sender);

private:
    void OnRequest(GameServer& server, const Bytes& payload);
    void ScheduleLocked(GameServer::PeerId peer, double seconds, Bytes payload);
    std::vector<Player> FriendsLocked() const;

    Timing timing_;
    std::vector<Player> players_;
    std::vector<Group> groups_;
    std::vector<Player> applicants_;
    std::vector<Request> requests_;
    std::int32_t nextGroup_ = 20;
    std::int32_t given_ = 0;
};

}  // namespace realm
