#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

class Realm;

// The realm's guild quiz and the guild activities' extra awards. Once a connection's HUD is ready
// the quiz starts (24100) and its first question is announced (24102) and asked (24103). The first
// line the client then writes on the guild channel (20000 on 1019) is its answer: the member's
// result follows (24105: 1 and the top-three flag for the right answer, 2 otherwise), then the
// reveal with that member among the best (24104) and the end (24101). A state request (24106)
// is answered with the step the quiz is at. A quiz set to start later starts that many seconds
// after the HUD is ready, when the realm's loop advances the desk past it. The extra awards are
// told once the HUD is ready: the member's one participation in each of their activities (17201),
// which earns it, then the awards (17213), one collected and one not; a collect request (17212)
// marks its activity and tells them again.
class GuildQuizDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kGuildChannel = 1019;

    struct Quiz {
        std::int32_t questionId = 1;
        std::string answer;
        // The name the reveal lists for a right answer.
        std::string answerer = "玩家";
        // Seconds after the HUD is ready.
        double at = 0;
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
    // The quiz step the desk has reached.
    std::int32_t QuizStep() const;
    // Starts the quizzes due by then; the realm's loop calls it with the clock's time.
    void Advance(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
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
    // Called with the lock held.
    void Start(GameServer& server, GameServer::PeerId peer);
    void Answer(GameServer& server, const Bytes& payload);

    std::optional<Quiz> quiz_;
    std::vector<Award> awards_;
    std::int32_t step_ = 0;
    bool answered_ = false;
    std::set<GameServer::PeerId> served_;
    std::map<GameServer::PeerId, std::chrono::steady_clock::time_point> due_;
    std::vector<std::int32_t> collected_;
};

// The options of the quiz desk:
//   --guild-quiz ID:ANSWER[@S]  the guild quiz asks question ID, whose right answer is ANSWER, S
//                            seconds after the HUD is ready (at once without S)
//   --guild-awards           the guild activities' extra awards are told (17213)
struct GuildQuizOptions {
    static constexpr const char* kUsage =
        "  --guild-quiz ID:ANSWER[@S]  once the HUD is ready (S seconds later with @S), the guild quiz\n"
        "                           asks question ID (24100-24106)\n"
        "  --guild-awards           once the HUD is ready, the guild activities' extra awards (17213)\n";

    std::optional<GuildQuizDesk::Quiz> quiz;
    bool awards = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The guild quiz and the guild activities' extra awards.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
