#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

// The realm's guild quiz and the guild activities' extra awards. Once a connection's HUD is ready
// the quiz starts (24100) and its first question is announced (24102) and asked (24103). The first
// line the client then writes on the guild channel (20000 on 1019) is its answer: the member's
// result follows (24105: 1 and the top-three flag for the right answer, 2 otherwise), then the
// reveal with that member among the best (24104) and the end (24101). A state request (24106)
// is answered with the step the quiz is at. The extra awards (17213) are told at the same time,
// one collected and one not; a collect request (17212) marks its activity and tells them again.
class GuildQuizDesk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kGuildChannel = 1019;

    struct Quiz {
        std::int32_t questionId = 1;
        std::string answer;
        // The name the reveal lists for a right answer.
        std::string answerer = "玩家";
    };
    struct Award {
        std::int32_t activityId = 0;
        std::int32_t flag = 0;
    };

    // The demo's awards: the quiz's collected, the bonfire's waiting.
    static std::vector<Award> DemoAwards();

    GuildQuizDesk(std::optional<Quiz> quiz, std::vector<Award> awards)
        : quiz_(std::move(quiz)), awards_(std::move(awards)) {}

    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);
    std::int32_t Step() const;
    std::vector<std::int32_t> Collected() const;

    static Bytes Started();
    static Bytes Prepare();
    static Bytes Question(std::int32_t id);
    static Bytes Reveal(const std::vector<std::string>& names);
    static Bytes Result(std::int32_t results, std::int32_t flag);
    static Bytes Ended();
    static Bytes Info(std::int32_t step, std::int32_t questionId, std::int32_t sec,
                      const std::vector<std::string>& names);
    static Bytes Awards(const std::vector<Award>& awards);

private:
    void Serve(GameServer& server);
    void Answer(GameServer& server, const Bytes& payload);

    mutable std::mutex mutex_;
    std::optional<Quiz> quiz_;
    std::vector<Award> awards_;
    std::int32_t step_ = 0;
    bool answered_ = false;
    std::set<GameServer::PeerId> served_;
    std::vector<std::int32_t> collected_;
};

// The options of the quiz desk:
//   --guild-quiz ID:ANSWER   the guild quiz asks question ID, whose right answer is ANSWER
//   --guild-awards           the guild activities' extra awards are told (17213)
struct GuildQuizOptions {
    static constexpr const char* kUsage =
        "  --guild-quiz ID:ANSWER   once the HUD is ready, the guild quiz asks question ID (24100-24106)\n"
        "  --guild-awards           once the HUD is ready, the guild activities' extra awards (17213)\n";

    std::optional<GuildQuizDesk::Quiz> quiz;
    bool awards = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
};

}  // namespace realm
