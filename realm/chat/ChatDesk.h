#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's chat and quiz traffic. Once the client's HUD is ready (its first server level
// request, 19525) the server asks the scripted quiz question (10000: the question and four
// answers) and sends the scripted chat lines (30000), one of every channel by default, one of them
// from a sender whose name holds link and colour markup, then the entries of a chat script.
//
// A line the client writes (20000) is answered like a chat server: 30000 to the channel's
// audience (the sender's team for 1012 and 1021, the sender's scene for 1015, everybody for the
// other channels) and, for a private line (1010), 30002 to both partners. The client's quiz
// answers (10000) and role queries from player links (1102) are recorded with everything else the
// server receives, and not answered.
class ChatDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kAnswer = ProtocolIn::CMD_ANSWER_MSG;
    static constexpr std::int32_t kRoleQuery = ProtocolIn::CMD_ROLE_MINI_INFO_QUERY;
    static constexpr std::int32_t kSend = ProtocolIn::CMD_GM_MSG;

    struct Line {
        std::int32_t channel = 0;
        std::string senderName;
        std::int64_t senderId = 0;
        std::string text;
    };
    struct Script {
        // The question and its four answers, the first the right one; an empty question asks none.
        std::vector<std::string> quiz;
        std::vector<Line> lines;
        // Whole payloads sent after the lines (a chat script's entries).
        std::vector<Bytes> extra;
    };
    // Who speaks on a connection.
    struct Speaker {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t level = 0;
        std::int32_t clan = 0;
        std::int32_t gender = 0;
        std::int32_t faction = 0;
    };
    // What a 20000 carried.
    struct Sent {
        std::int32_t channel = 0;
        std::int64_t receiver = 0;
        std::string text;
        std::int32_t voiceSec = 0;
        std::string voiceKey;
    };

    // A question and a line of each channel the bar shows, the forged name among them.
    static Script Demo();

    explicit ChatDesk(Script script) : script_(std::move(script)) {}

    // The speaker of a connection (none: its lines go unanswered), its scene and its team.
    void SetSpeakers(std::function<std::optional<Speaker>(GameServer::PeerId)> speakers);
    void SetSceneOf(SceneOfPeer sceneOf);
    void SetTeamOf(std::function<std::optional<std::int64_t>(GameServer::PeerId)> teamOf);
    // A voice line a client writes on a channel is then also told back to that client by this
    // speaker as a private voice line with the same clip, the way a listener repeats it.
    void SetVoiceEcho(std::optional<Speaker> echo);
    // Appends the entries of a chat script (ParseScript).
    void AddScript(std::vector<Bytes> payloads);

    // Sends the script after the first ready request of each connection and answers every 20000; the
    // responder keeps this object, which must outlive the server's connection.
    void AttachTo(GameServer& server);

    // A chat script: one entry a line, '#' starts a comment line:
    //   marquee TEXT                              30003
    //   present NAME ROLEID COUNT ITEMID          30004
    //   notice TYPE TEXT                          30005
    //   line CHANNEL ROLEID NAME TEXT             30000 from another sender
    //   forge ROLEID NAME ITEMID                  7026
    //   robbers ROLEID NAME SCENE[,SCENE...]      9104
    //   envoy SCENE[,SCENE...]                    19403
    // TEXT runs to the end of the line and may hold any byte but a line break. None, with the
    // line number in `error`, for a malformed entry.
    static std::optional<std::vector<Bytes>> ParseScript(const std::string& text, std::string& error);
    // A relative path not found from the working folder is read under the fixtures folder.
    static std::optional<std::vector<Bytes>> LoadScript(const std::string& path, std::string& error);

    // The payloads, command id first.
    static Bytes Quiz(const std::vector<std::string>& texts);
    static Bytes ChatLine(const Line& line);
    static Bytes ChatLine(const Speaker& from, const Sent& sent);
    static Bytes PrivateLine(const Speaker& from, const Speaker& to, const Sent& sent, std::int64_t sendTime);
    static Bytes Marquee(const std::string& text);
    static Bytes Present(const std::string& name, std::int64_t roleId, std::int32_t count,
                         std::int32_t itemId);
    static Bytes Notice(std::uint8_t type, const std::string& text);
    static Bytes EquipMake(std::int64_t roleId, const std::string& name, std::int32_t itemId);
    static Bytes Robbers(const std::vector<std::int32_t>& scenes, std::int64_t roleId,
                         const std::string& name);
    static Bytes Envoy(const std::vector<std::int32_t>& scenes);
    // The fields of a 20000 payload; none when it is cut or lies about a count.
    static std::optional<Sent> ReadSent(const Bytes& payload);

private:
    void Answer(GameServer& server, const Bytes& payload);

    Script script_;
    std::optional<Speaker> voiceEcho_;
    std::function<std::optional<Speaker>(GameServer::PeerId)> speakers_;
    std::function<std::optional<std::int32_t>(GameServer::PeerId)> sceneOf_;
    std::function<std::optional<std::int64_t>(GameServer::PeerId)> teamOf_;
    std::set<GameServer::PeerId> served_;
};

}  // namespace realm
