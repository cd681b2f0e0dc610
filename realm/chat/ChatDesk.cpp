/*
 * Builds the chat and quiz payloads the server sends and decides who receives them. Script text
 * passes through LoadScript and ParseScript into finished payloads, which AddScript queues behind
 * the scripted lines. AttachTo registers two handlers: one plays the script on a connection's
 * first ready request, the other hands a client's line to Answer, which decodes it with ReadSent,
 * looks up the speaker and sends it on. Both handlers use the desk's members under mutex_, while
 * the payload builders are static and touch no shared state.
 */
#include "realm/chat/ChatDesk.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/MarkedNames.h"

namespace realm {

namespace {

// Reads a whole word as a number: the parse must succeed and stop exactly at the end. So 12
// passes, while 12x, an empty text, a leading plus sign and a value too large for T are refused.
template <class T>
bool Number(std::string_view text, T& into) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The next word of a script line (up to a blank), consumed.
std::string_view Word(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    // Drops just one blank after the word, so a TEXT field keeps the others: "notice 3  hi" gives
    // the words notice and 3 and leaves " hi".
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

// Splits at commas, so "101,102" gives two ids. One bad or empty piece, as in "101,,102", refuses
// the whole list, but a comma at the very end just ends it.
std::optional<std::vector<std::int32_t>> Scenes(std::string_view text) {
    std::vector<std::int32_t> scenes;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::int32_t scene = 0;
        if (!Number(text.substr(0, comma), scene)) return std::nullopt;
        scenes.push_back(scene);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    if (scenes.empty()) return std::nullopt;
    return scenes;
}

Bytes KeyBytes(const std::string& key) {
    Bytes out = Int32LE(static_cast<std::int32_t>(key.size()));
    out.insert(out.end(), key.begin(), key.end());
    return out;
}

// A little-endian reader over a payload's body; every read fails past the end.
struct Reader {
    const Bytes& bytes;
    // Reading starts behind the two bytes of the command id.
    std::size_t at = 2;
    bool ok = true;
    std::uint64_t Little(std::size_t count) {
        // The position is tested first because the sizes are unsigned: with a one-byte payload,
        // size minus at would wrap to a huge number and let the read through.
        if (!ok || at > bytes.size() || bytes.size() - at < count) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        // The cast has to come before the shift, since a byte is otherwise widened only to int,
        // too narrow for shifts up to 56. Bytes 16 and 39 give 16 + 39 * 256 = 10000.
        for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
        at += count;
        return value;
    }
    std::string Chunk(std::size_t count) {
        if (!ok || at > bytes.size() || bytes.size() - at < count) {
            ok = false;
            return {};
        }
        std::string out(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        return out;
    }
};

}  // namespace

ChatDesk::Script ChatDesk::Demo() {
    Script script;
    script.quiz = {"武林大会每几年举办一次？", "四年", "三年", "五年", "十年"};
    script.lines = {
        {1011, "王五", 300001, "世界频道有人吗？"},
        {1012, "李四", 300002, "队伍集合了"},
        {1015, "赵六", 300003, "当前频道打个招呼"},
        {1016, "钱七", 300004, "喇叭：收购材料"},
        {1017, "孙八", 300005, "招募队友一起打副本"},
        {1018, "", 0, "服务器将于今晚维护"},
        {1019, "周九", 300006, "帮会今晚集合"},
        {1020, "吴十", 300007, "阵营战开始了"},
        {1021, "郑一", 300008, "团队准备开战"},
        {1022, "GM", 0, "欢迎来到江湖"},
        {1023, "冯二", 300009, "团队招募"},
        {1011, "<href=3.77.1.1.100.0>入队</href></color>", 300010, "这个名字想冒充链接"},
    };
    return script;
}

void ChatDesk::SetSpeakers(std::function<std::optional<Speaker>(GameServer::PeerId)> speakers) {
    SetLocked(speakers_, std::move(speakers));
}
void ChatDesk::SetSceneOf(SceneOfPeer sceneOf) { SetLocked(sceneOf_, std::move(sceneOf)); }
void ChatDesk::SetTeamOf(std::function<std::optional<std::int64_t>(GameServer::PeerId)> teamOf) {
    SetLocked(teamOf_, std::move(teamOf));
}
void ChatDesk::AddScript(std::vector<Bytes> payloads) {
    std::lock_guard lock(mutex_);
    for (Bytes& payload : payloads) script_.extra.push_back(std::move(payload));
}

Bytes ChatDesk::Quiz(const std::vector<std::string>& texts) {
    Bytes body;
    // Five texts are written whatever the input: missing ones go out empty and extra ones are
    // ignored, so the message keeps its shape.
    for (std::size_t i = 0; i < 5; ++i) {
        const Bytes text = Text(i < texts.size() ? texts[i] : std::string());
        body.insert(body.end(), text.begin(), text.end());
    }
    return Payload(ProtocolOut::CMD_ANSWER_ATTR, body);
}

// A scripted line has no Speaker, so fixed numbers fill the clan, gender, level and faction places
// that the other overload takes from one. The closing zero is the voice length, so no key follows.
Bytes ChatDesk::ChatLine(const Line& line) {
    return Payload(ProtocolOut::CMD_GM_MSG_CALLBACK,
                   Concat({Text(MarkedNames::Name(line.senderName)), Int64LE(line.senderId), Varint(1),
                           Varint(1), Varint(30), Varint(1), Varint(static_cast<std::uint32_t>(line.channel)),
                           Text(line.text), Varint(0)}));
}

Bytes ChatDesk::ChatLine(const Speaker& from, const Sent& sent) {
    Bytes body = Concat({Text(from.name), Int64LE(from.roleId), SignedVarint(from.clan),
                         SignedVarint(from.gender), SignedVarint(from.level), SignedVarint(from.faction),
                         SignedVarint(sent.channel), Text(sent.text), SignedVarint(sent.voiceSec)});
    if (sent.voiceSec != 0) {
        const Bytes key = KeyBytes(sent.voiceKey);
        body.insert(body.end(), key.begin(), key.end());
    }
    return Payload(ProtocolOut::CMD_GM_MSG_CALLBACK, body);
}

// Each partner is written as the same block: id, name, level, clan, faction, a zero and an empty
// text. The order is not that of ChatLine, which puts the name before the id and also carries the
// gender.
Bytes ChatDesk::PrivateLine(const Speaker& from, const Speaker& to, const Sent& sent, std::int64_t sendTime) {
    Bytes body =
        Concat({Int64LE(from.roleId), Text(from.name), SignedVarint(from.level), SignedVarint(from.clan),
                SignedVarint(from.faction), Varint(0), Text(""), Int64LE(to.roleId), Text(to.name),
                SignedVarint(to.level), SignedVarint(to.clan), SignedVarint(to.faction), Varint(0), Text(""),
                Text(sent.text), Int64LE(sendTime), SignedVarint(sent.voiceSec)});
    if (sent.voiceSec > 0) {
        const Bytes key = KeyBytes(sent.voiceKey);
        body.insert(body.end(), key.begin(), key.end());
    }
    return Payload(ProtocolOut::CMD_SEND_PRIVATE_MSG, body);
}

Bytes ChatDesk::Marquee(const std::string& text) { return Payload(ProtocolOut::CMD_MARQUEE_MSG, Text(text)); }

Bytes ChatDesk::Present(const std::string& name, std::int64_t roleId, std::int32_t count,
                        std::int32_t itemId) {
    return Payload(ProtocolOut::CMD_SEND_MSG_PRESENT,
                   Concat({Text(name), Int64LE(roleId), Varint(0), Varint(0), Varint(0), Varint(1),
                           SignedVarint(count), Varint(1), SignedVarint(itemId)}));
}

Bytes ChatDesk::Notice(std::uint8_t type, const std::string& text) {
    return Payload(ProtocolOut::CMD_SEND_MSG_NOTICE, Concat({Bytes{type}, Text(text)}));
}

Bytes ChatDesk::EquipMake(std::int64_t roleId, const std::string& name, std::int32_t itemId) {
    return Payload(ProtocolOut::CMD_EQUIP_MAKE_BROAD,
                   Concat({Int64LE(roleId), Text(name), SignedVarint(itemId)}));
}

Bytes ChatDesk::Robbers(const std::vector<std::int32_t>& scenes, std::int64_t roleId,
                        const std::string& name) {
    Bytes body = Int16LE(static_cast<std::int16_t>(scenes.size()));
    for (const std::int32_t scene : scenes) {
        const Bytes id = SignedVarint(scene);
        body.insert(body.end(), id.begin(), id.end());
    }
    return Payload(ProtocolOut::CMD_VISIT_HUNDRED_REFRESH, Concat({body, Int64LE(roleId), Text(name)}));
}

Bytes ChatDesk::Envoy(const std::vector<std::int32_t>& scenes) {
    // The count is a single byte, unlike the 16-bit one of Robbers, so at most 255 scenes fit; 256
    // would be written as 0. ParseScript checks this before it calls.
    Bytes body{static_cast<std::uint8_t>(scenes.size())};
    for (const std::int32_t scene : scenes) {
        const Bytes id = SignedVarint(scene);
        body.insert(body.end(), id.begin(), id.end());
    }
    return Payload(ProtocolOut::CMD_TIANGANG_REFRESHBROAD, body);
}

// The body holds channel, receiver, text behind a 16-bit count, voice length and key behind a
// 32-bit count. The key's count is read even when the voice length is zero, and bytes after the
// key are ignored.
std::optional<ChatDesk::Sent> ChatDesk::ReadSent(const Bytes& payload) {
    if (!IsCommand(payload, kSend)) return std::nullopt;
    Reader in{payload};
    Sent sent;
    sent.channel = static_cast<std::int32_t>(in.Little(4));
    sent.receiver = static_cast<std::int64_t>(in.Little(8));
    const auto textBytes = static_cast<std::int16_t>(in.Little(2));
    if (textBytes < 0) return std::nullopt;
    sent.text = in.Chunk(static_cast<std::size_t>(textBytes));
    sent.voiceSec = static_cast<std::int32_t>(in.Little(4));
    const auto keyBytes = static_cast<std::int32_t>(in.Little(4));
    if (keyBytes < 0) return std::nullopt;
    sent.voiceKey = in.Chunk(static_cast<std::size_t>(keyBytes));
    // Catches a cut payload in one place: a failed read gives zero or an empty text, which the
    // sign checks above let pass.
    if (!in.ok) return std::nullopt;
    return sent;
}

// Payloads come out in the order of the lines. The first bad line ends the parse and drops what
// was built before it. Blank and comment lines are skipped but still counted, so the number in the
// message matches the file.
std::optional<std::vector<Bytes>> ChatDesk::ParseScript(const std::string& text, std::string& error) {
    std::vector<Bytes> payloads;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        // LoadScript opens files in binary mode, so a CR LF line still has its CR here. Left in,
        // it would end up in TEXT or spoil a number at the end of the line.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string_view rest = raw;
        const std::string_view kind = Word(rest);
        if (kind.empty() || kind[0] == '#') continue;
        const auto bad = [&] {
            error = "chat script line " + std::to_string(number) + ": cannot read '" + raw + "'";
            return std::nullopt;
        };
        if (kind == "marquee") {
            payloads.push_back(Marquee(std::string(rest)));
        } else if (kind == "notice") {
            std::uint32_t type = 0;
            if (!Number(Word(rest), type) || type > 255) return bad();
            payloads.push_back(Notice(static_cast<std::uint8_t>(type), std::string(rest)));
        } else if (kind == "present") {
            const std::string name(Word(rest));
            std::int64_t role = 0;
            std::int32_t count = 0, item = 0;
            // The tests themselves consume the words, from left to right, so their order is the
            // order of the fields in the script line.
            if (name.empty() || !Number(Word(rest), role) || !Number(Word(rest), count) ||
                !Number(Word(rest), item))
                return bad();
            payloads.push_back(Present(name, role, count, item));
        } else if (kind == "line") {
            Line line;
            if (!Number(Word(rest), line.channel) || !Number(Word(rest), line.senderId)) return bad();
            line.senderName = std::string(Word(rest));
            if (line.senderName.empty()) return bad();
            line.text = std::string(rest);
            payloads.push_back(ChatLine(line));
        } else if (kind == "forge") {
            std::int64_t role = 0;
            std::int32_t item = 0;
            if (!Number(Word(rest), role)) return bad();
            const std::string name(Word(rest));
            if (name.empty() || !Number(Word(rest), item)) return bad();
            payloads.push_back(EquipMake(role, name, item));
        } else if (kind == "robbers") {
            std::int64_t role = 0;
            if (!Number(Word(rest), role)) return bad();
            const std::string name(Word(rest));
            const auto scenes = Scenes(Word(rest));
            if (name.empty() || !scenes) return bad();
            payloads.push_back(Robbers(*scenes, role, name));
        } else if (kind == "envoy") {
            const auto scenes = Scenes(Word(rest));
            if (!scenes || scenes->size() > 255) return bad();
            payloads.push_back(Envoy(*scenes));
        } else {
            return bad();
        }
    }
    return payloads;
}

std::optional<std::vector<Bytes>> ChatDesk::LoadScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // A relative path that is not found from here names a file under the fixtures.
    if (!in && !path.empty() && path[0] != '/')
        in.open(std::string(REALM_FIXTURES_DIR) + "/" + path, std::ios::binary);
    // Covers both tries: a successful open clears the error left by the failed first one.
    if (!in) {
        error = "cannot read the chat script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), error);
}

void ChatDesk::Answer(GameServer& server, const Bytes& payload) {
    const std::optional<Sent> sent = ReadSent(payload);
    if (!sent) return;
    // Held to the end, so the speaker, team and scene lookups run with mutex_ locked. They should
    // not call back into methods of this desk that lock it.
    std::lock_guard lock(mutex_);
    const GameServer::PeerId from = server.CurrentPeer();
    const std::optional<Speaker> speaker = speakers_ ? speakers_(from) : std::nullopt;
    if (print_)
        std::cout << "realm: chat " << kSend << " channel " << sent->channel << " receiver " << sent->receiver
                  << " voice " << sent->voiceSec << " text " << sent->text << std::endl;
    if (!speaker) return;
    const std::vector<GameServer::PeerId> peers = server.Peers();
    if (sent->channel == 1010) {
        std::optional<Speaker> partner;
        std::vector<GameServer::PeerId> partnerPeers;
        for (const GameServer::PeerId peer : peers) {
            const std::optional<Speaker> who = speakers_(peer);
            // The receiver's role may be found on several connections; all of them are collected,
            // and the last one found describes the partner.
            if (!who || who->roleId != sent->receiver) continue;
            partner = who;
            partnerPeers.push_back(peer);
        }
        // With nobody connected under the receiver's id, the sender gets no copy either.
        if (!partner) return;
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        const Bytes line = PrivateLine(*speaker, *partner, *sent, now);
        // The sender gets its copy here and is left out of the loop below, so a line written to
        // oneself arrives once on this connection.
        server.SendTo(from, line);
        for (const GameServer::PeerId peer : partnerPeers)
            if (peer != from) server.SendTo(peer, line);
        return;
    }
    const Bytes line = ChatLine(*speaker, *sent);
    const bool team = sent->channel == 1012 || sent->channel == 1021;
    const bool scene = sent->channel == 1015;
    const std::optional<std::int64_t> myTeam = team && teamOf_ ? teamOf_(from) : std::nullopt;
    const std::optional<std::int32_t> myScene = scene && sceneOf_ ? sceneOf_(from) : std::nullopt;
    for (const GameServer::PeerId peer : peers) {
        bool hears = true;
        // The sender hears its own line even without a team. The myTeam test also guards the call:
        // it holds a value only if teamOf_ is set, and a peer without a team does not equal it.
        if (team) hears = peer == from || (myTeam && teamOf_(peer) == myTeam);
        if (scene) hears = peer == from || (myScene && sceneOf_(peer) == myScene);
        if (hears) server.SendTo(peer, line);
    }
    // Private lines have already returned, so only lines on other channels are echoed. The copy
    // keeps the text, length and key, and the writer becomes the receiver.
    if (voiceEcho_ && sent->voiceSec > 0) {
        Sent echo = *sent;
        echo.channel = 1010;
        echo.receiver = speaker->roleId;
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        server.SendTo(from, PrivateLine(*voiceEcho_, *speaker, echo, now));
    }
}

void ChatDesk::SetVoiceEcho(std::optional<Speaker> echo) { SetLocked(voiceEcho_, std::move(echo)); }

void ChatDesk::AttachTo(GameServer& server) {
    server.On(kSend, [this](GameServer& to, std::int32_t, const Bytes& payload) { Answer(to, payload); });
    server.On(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, [this](GameServer& to, std::int32_t, const Bytes&) {
        std::lock_guard lock(mutex_);
        // The client asks for the server level more than once (when the HUD is up, and again when
        // it has loaded and at every level-up); the script plays once a connection.
        if (!served_.insert(to.CurrentPeer()).second) return;
        if (!script_.quiz.empty()) to.Send(Quiz(script_.quiz));
        for (const Line& line : script_.lines) to.Send(ChatLine(line));
        to.Send(script_.extra);
    });
}

}  // namespace realm
