/*
 * Plays a scripted guild quiz and hands out extra awards over the connection's messages. One
 * handler sorts the messages by id: the ready message leads to Serve, which starts the quiz at
 * once or leaves a deadline in due_ for Advance to pick up, and a guild chat line leads to Answer.
 * Start moves step_ to 2, the one step in which Answer accepts a line, and Answer sets it back to
 * 0. The step and the answered flag belong to the desk as a whole, while served_ and due_ are kept
 * per peer. The option code at the end parses the arguments, builds the desk and has the realm's
 * steps call Advance.
 */
#include "realm/guild/GuildQuizDesk.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolOut.h"
#include "realm/Realm.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/chat/ChatDesk.h"

namespace realm {

namespace {

// A negative value goes out as its unsigned 32-bit pattern, so -1 is encoded as 4294967295.
Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

// The count comes first and must match the texts that follow; an empty list is the count 0 alone.
Bytes Names(const std::vector<std::string>& names) {
    Bytes body = V(static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) body = Concat({body, Text(name)});
    return body;
}

// The reveal's seconds, and the seconds a state answer gives for a waiting or answering step.
constexpr std::int32_t kRevealSeconds = 3;
constexpr std::int32_t kAnswerSeconds = 60;

}  // namespace

std::vector<GuildQuizDesk::Award> GuildQuizDesk::DemoAwards() { return {{5138, 1}, {5130, 0}}; }

Bytes GuildQuizDesk::Started() { return Payload(ProtocolOut::CMD_GUILD_ANSWER_START); }
Bytes GuildQuizDesk::Prepare() { return Payload(ProtocolOut::CMD_GUILD_ANSWER_PREPARE); }
Bytes GuildQuizDesk::Question(std::int32_t id) { return Payload(ProtocolOut::CMD_GUILD_START_ANSWER, V(id)); }
Bytes GuildQuizDesk::Reveal(const std::vector<std::string>& names) {
    return Payload(ProtocolOut::CMD_GUILD_ANSWER_REWARD, Concat({Text(""), Names(names)}));
}
Bytes GuildQuizDesk::Result(std::int32_t results, std::int32_t flag) {
    return Payload(ProtocolOut::CMD_GUILD_ANSWER_RESULT, Concat({V(results), V(flag)}));
}
Bytes GuildQuizDesk::Ended() { return Payload(ProtocolOut::CMD_GUILD_ANSWER_END); }
Bytes GuildQuizDesk::Info(std::int32_t step, std::int32_t questionId, std::int32_t sec,
                          const std::vector<std::string>& names) {
    Bytes body = Concat({V(step), V(questionId), V(sec)});
    // The reveal's text and names belong to steps 3, 6 and so on. Step 0 is also divisible by 3,
    // so it is ruled out first.
    if (step != 0 && step % 3 == 0) body = Concat({body, Text(""), Names(names)});
    return Payload(ProtocolOut::CMD_GUILD_ANSWER_INFO, body);
}
Bytes GuildQuizDesk::Awards(const std::vector<Award>& awards) {
    // The count here is a fixed 16-bit number, unlike the varint count in Names.
    Bytes body = Int16LE(static_cast<std::int16_t>(awards.size()));
    for (const Award& award : awards) body = Concat({body, V(award.activityId), V(award.flag)});
    return Payload(ProtocolOut::CMD_ACTIVITY_EXTRA_AWARD_INFO, body);
}

void GuildQuizDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(
        {kReady, ProtocolIn::CMD_GUILD_ANSWER_INFO, ProtocolIn::CMD_ACTIVITY_EXTRA_AWARD, ChatDesk::kSend},
        [this](GameServer& to, std::int32_t id, const Bytes& payload) {
            if (id == kReady) {
                Serve(to);
            } else if (id == ProtocolIn::CMD_GUILD_ANSWER_INFO) {
                // Serve and Answer take the mutex themselves, so it is locked only inside the
                // branches that touch the state directly.
                std::lock_guard lock(mutex_);
                if (quiz_)
                    to.Send(
                        Info(step_, quiz_->questionId, step_ % 3 == 0 ? kRevealSeconds : kAnswerSeconds, {}));
            } else if (id == ProtocolIn::CMD_ACTIVITY_EXTRA_AWARD) {
                const std::optional<std::int32_t> activity = FirstInt32(payload);
                if (!activity) return;
                std::lock_guard lock(mutex_);
                // The request is recorded even when no award has this activity, and a repeated
                // request is recorded again.
                collected_.push_back(*activity);
                for (Award& award : awards_)
                    if (award.activityId == *activity) award.flag = 1;
                to.Send(Awards(awards_));
            } else if (id == ChatDesk::kSend) {
                Answer(to, payload);
            }
        });
}

void GuildQuizDesk::Serve(GameServer& server) {
    std::lock_guard lock(mutex_);
    // The ready message can come more than once on a connection; only the first one from a peer is
    // served.
    if (!served_.insert(server.CurrentPeer()).second) return;
    if (!awards_.empty()) {
        // The member took part once in each guild activity, which earns its extra award.
        std::vector<ActivityDesk::Number> numbers;
        for (const Award& award : awards_) numbers.push_back({award.activityId, 1, false, 0, 1});
        server.Send(ActivityDesk::Numbers(numbers));
        server.Send(Awards(awards_));
    }
    if (!quiz_) return;
    if (quiz_->at > 0) {
        // The delay counts from this peer's ready message, so each peer has its own deadline.
        due_[server.CurrentPeer()] = std::chrono::steady_clock::now() + SteadySeconds(quiz_->at);
        return;
    }
    Start(server, server.CurrentPeer());
}

void GuildQuizDesk::Start(GameServer& server, GameServer::PeerId peer) {
    server.SendTo(peer, Started());
    server.SendTo(peer, Prepare());
    server.SendTo(peer, Question(quiz_->questionId));
    step_ = 2;
}

void GuildQuizDesk::Advance(std::chrono::steady_clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (!server_ || !quiz_) return;
    // erase returns the next entry, so the iterator is stepped by hand only when an entry stays.
    for (auto due = due_.begin(); due != due_.end();) {
        if (due->second > now) {
            ++due;
            continue;
        }
        Start(*server_, due->first);
        due = due_.erase(due);
    }
}

void GuildQuizDesk::Answer(GameServer& server, const Bytes& payload) {
    const std::optional<ChatDesk::Sent> sent = ChatDesk::ReadSent(payload);
    if (!sent || sent->channel != kGuildChannel) return;
    std::lock_guard lock(mutex_);
    // Only the first guild line during step 2 is judged; lines before the start or after the
    // answer pass as ordinary chat.
    if (!quiz_ || step_ != 2 || answered_) return;
    answered_ = true;
    // The text must match exactly, including case and spaces. A right line gives Result(1, 1) and
    // a reveal with one name, a wrong one Result(2, 0) and an empty reveal.
    const bool right = sent->text == quiz_->answer;
    server.Send(Result(right ? 1 : 2, right ? 1 : 0));
    server.Send(Reveal(right ? std::vector<std::string>{quiz_->answerer} : std::vector<std::string>{}));
    server.Send(Ended());
    step_ = 0;
}

std::int32_t GuildQuizDesk::QuizStep() const {
    std::lock_guard lock(mutex_);
    return step_;
}

std::vector<std::int32_t> GuildQuizDesk::Collected() const {
    std::lock_guard lock(mutex_);
    return collected_;
}

bool GuildQuizOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--guild-awards") {
        awards = true;
        return true;
    }
    if (arg != "--guild-quiz") return false;
    if (i + 1 >= argc) {
        // A faulty value still returns true, because the option was recognised; the caller learns
        // of the failure from error.
        error = arg + " needs a value";
        return true;
    }
    std::string text = argv[++i];
    double at = 0;
    // The last @ parts the delay from the rest. For 12:abc@5 the seconds are 5 and the text
    // shrinks to 12:abc; the colon then gives ID 12 and the answer abc. An answer holding an @
    // therefore needs a delay after it, as in 12:a@b@0.
    if (const std::size_t mark = text.rfind('@'); mark != std::string::npos) {
        const std::string seconds = text.substr(mark + 1);
        const char* last = seconds.data() + seconds.size();
        const auto [stop, rc] = std::from_chars(seconds.data(), last, at);
        if (seconds.empty() || rc != std::errc() || stop != last || at < 0) {
            error = "--guild-quiz needs ID:ANSWER[@SECONDS], not '" + text + "'";
            return true;
        }
        text.resize(mark);
    }
    const std::size_t colon = text.find(':');
    std::int32_t id = 0;
    // Without a colon the whole text is parsed as the ID, and the colon check below refuses it
    // even if it is a number.
    const char* end = text.data() + (colon == std::string::npos ? text.size() : colon);
    const auto [stop, rc] = std::from_chars(text.data(), end, id);
    if (colon == std::string::npos || rc != std::errc() || stop != end || id < 1) {
        error = "--guild-quiz needs ID:ANSWER, not '" + text + "'";
        return true;
    }
    quiz = GuildQuizDesk::Quiz{id, text.substr(colon + 1)};
    quiz->at = at;
    return true;
}

bool GuildQuizOptions::AttachTo(Realm& realm) {
    GuildQuizDesk& desk = realm.Make<GuildQuizDesk>(
        quiz, awards ? GuildQuizDesk::DemoAwards() : std::vector<GuildQuizDesk::Award>{});
    desk.AttachTo(realm.Server());
    // The step holds a reference, so the desk must live as long as the realm runs its steps.
    realm.Steps([&desk] { desk.Advance(); });
    return true;
}

}  // namespace realm
