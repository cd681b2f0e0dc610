/*
 * Answers the camp requests from one record shared by whoever asks. The static builders turn
 * values into payloads. OnRequest notes the command id, checks and changes the record under the
 * lock, builds the answer there and sends it once the lock is released. The result codes are
 * chosen in OnRequest, while the builders decide which fields follow a given code.
 */
#include "realm/battle/CampDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/RequestLines.h"

namespace realm {

namespace {

Bytes CampVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }
// Keeps the low eight bits only: 55 stays 55, but 256 would go out as 0.
std::uint8_t B(std::int32_t value) { return static_cast<std::uint8_t>(value); }

}  // namespace

Bytes CampDesk::BasicInfo(const Record& r) {
    return Payload(ProtocolOut::CMD_CAMP_GETCOUNT,
                   Concat({Bytes{B(r.zhangJianNum), B(r.yinRenNum), B(r.camp)}, CampVarint(r.grade),
                           Int32LE(r.exp), CampVarint(r.killNum), CampVarint(r.maxKillNum)}));
}

// The camp byte follows only result 1, so for a refusal the `camp` argument is ignored and callers
// pass 0.
Bytes CampDesk::JoinAnswer(std::int32_t command, std::uint8_t result, std::uint8_t camp) {
    return result == 1 ? Payload(command, Bytes{result, camp}) : Payload(command, Bytes{result});
}

// Grade and points go out with refusals too, so the answer carries the record's current values
// whatever the result.
Bytes CampDesk::JunJieUp(std::uint8_t result, std::int32_t grade, std::int32_t exp) {
    return Payload(ProtocolOut::CMD_CAMP_UPJUNJIE, Concat({Bytes{result}, CampVarint(grade), Int32LE(exp)}));
}

Bytes CampDesk::Recommend(const Record& r) {
    return Payload(ProtocolOut::CMD_CAMP_RECOMMEND, Bytes{B(r.limitCamp), B(r.recommendCamp)});
}

// The two counts follow only result 1; a refusal is the result byte alone.
Bytes CampDesk::KillReward(std::uint8_t result, std::int32_t killNum, std::int32_t maxKillNum) {
    if (result != 1) return Payload(ProtocolOut::CMD_CAMP_REWARD_KILLNUMWEEKLY, Bytes{result});
    return Payload(ProtocolOut::CMD_CAMP_REWARD_KILLNUMWEEKLY,
                   Concat({Bytes{result}, CampVarint(killNum), CampVarint(maxKillNum)}));
}

// The price travels as a signed 16-bit number, so `needGold` must stay at or below 32767 to arrive
// unchanged.
Bytes CampDesk::ChangeInfo(const Record& r) {
    return Payload(ProtocolOut::CMD_CAMP_CHANGE_INFO,
                   Concat({Bytes{B(r.limitCamp)}, Int16LE(static_cast<std::int16_t>(r.needGold))}));
}

Bytes CampDesk::Enter(std::uint8_t result, std::int32_t sceneId) {
    if (result != 1) return Payload(ProtocolOut::CMD_CAMP_GET_MAPID, Bytes{result});
    return Payload(ProtocolOut::CMD_CAMP_GET_MAPID, Concat({Bytes{result}, CampVarint(sceneId)}));
}

// Writes six scores whatever the vector's size: missing ones become 0 and those past the sixth are
// dropped. {5, 7} goes out as 5, 7, 0, 0, 0, 0.
Bytes CampDesk::PvpScores(const std::vector<std::int32_t>& six) {
    Bytes body;
    for (std::size_t i = 0; i < 6; ++i) body = Concat({body, CampVarint(i < six.size() ? six[i] : 0)});
    return Payload(ProtocolOut::CMD_CAMP_SCORE, body);
}

Bytes CampDesk::DieLost(const std::string& killer, const std::string& items) {
    return Payload(ProtocolOut::CMD_CAMP_DIE_LOST, Concat({Text(killer), Text(items)}));
}

void CampDesk::AttachTo(GameServer& server) {
    // Each id listed here needs its case in OnRequest; one without a case would be noted in
    // `heard_` but get no answer.
    server.On({ProtocolIn::CMD_CAMP_GETCOUNT, ProtocolIn::CMD_CAMP_JOIN, ProtocolIn::CMD_CAMP_CHANGE,
               ProtocolIn::CMD_CAMP_UPJUNJIE, ProtocolIn::CMD_CAMP_RECOMMEND,
               ProtocolIn::CMD_CAMP_REWARD_KILLNUMWEEKLY, ProtocolIn::CMD_CAMP_CHANGE_INFO,
               ProtocolIn::CMD_CAMP_GET_MAPID},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnRequest(to, id, payload); });
}

CampDesk::Record CampDesk::Current() const {
    std::lock_guard lock(mutex_);
    return record_;
}

std::vector<std::int32_t> CampDesk::Heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
}

void CampDesk::OnRequest(GameServer& to, std::int32_t id, const Bytes& payload) {
    // Gives -1 for a byte past the end. Since -1 is neither camp 1 nor camp 2, a request cut short
    // is refused like one with a wrong camp.
    const auto byteAt = [&payload](std::size_t at) -> std::int32_t {
        return payload.size() > at ? payload[at] : -1;
    };
    Bytes answer;
    {
        std::lock_guard lock(mutex_);
        heard_.push_back(id);
        Record& r = record_;
        switch (id) {
            case ProtocolIn::CMD_CAMP_GETCOUNT:
                answer = BasicInfo(r);
                break;
            case ProtocolIn::CMD_CAMP_JOIN: {
                const std::int32_t camp = byteAt(2);
                // Having a camp is tested first, so a member gets 2 whichever camp is named; 3 is
                // left for a role without a camp that names something other than 1 or 2.
                if (r.camp != 0) {
                    answer = JoinAnswer(id, 2, 0);
                } else if (camp != 1 && camp != 2) {
                    answer = JoinAnswer(id, 3, 0);
                } else {
                    r.camp = camp;
                    answer = JoinAnswer(id, 1, B(camp));
                }
                break;
            }
            case ProtocolIn::CMD_CAMP_CHANGE: {
                const std::int32_t camp = byteAt(2);
                // Naming the present camp is refused like an unknown one: in camp 1, asking for 1
                // gives 5, while asking for 2 moves the record and gives 1.
                if ((camp != 1 && camp != 2) || camp == r.camp) {
                    answer = JoinAnswer(id, 5, 0);
                } else {
                    r.camp = camp;
                    answer = JoinAnswer(id, 1, B(camp));
                }
                break;
            }
            case ProtocolIn::CMD_CAMP_UPJUNJIE:
                if (r.camp == 0) {
                    answer = JunJieUp(2, r.grade, r.exp);
                } else if (r.grade >= kTopGrade) {
                    answer = JunJieUp(4, r.grade, r.exp);
                } else {
                    // The points start again at 0 with each rank. The default record, grade 2 with
                    // 100 points, becomes grade 3 with 0, and the answer is built after the change
                    // so it carries the new values.
                    ++r.grade;
                    r.exp = 0;
                    answer = JunJieUp(1, r.grade, r.exp);
                }
                break;
            case ProtocolIn::CMD_CAMP_RECOMMEND:
                answer = Recommend(r);
                break;
            case ProtocolIn::CMD_CAMP_REWARD_KILLNUMWEEKLY:
                if (r.camp == 0) {
                    // A target of 0 or less is refused too; otherwise 0 kills would count as
                    // having reached it.
                    answer = KillReward(2, 0, 0);
                } else if (r.maxKillNum <= 0 || r.killNum < r.maxKillNum) {
                    answer = KillReward(3, 0, 0);
                } else {
                    // Claiming uses up the kills and raises the next target by 10. From 10 of 10
                    // the record goes to 0 of 20, so a second claim straight after gets 3.
                    r.killNum = 0;
                    r.maxKillNum += 10;
                    answer = KillReward(1, r.killNum, r.maxKillNum);
                }
                break;
            case ProtocolIn::CMD_CAMP_CHANGE_INFO:
                answer = ChangeInfo(r);
                break;
            case ProtocolIn::CMD_CAMP_GET_MAPID:
                answer = r.camp == 0 ? Enter(3, 0) : Enter(1, kCampScene);
                break;
            default:
                // Leaves the whole function, not just the switch, so no empty answer is sent.
                return;
        }
        if (print_ && RequestLines::Shown())
            std::cerr << "realm: camp request " << id << " " << Hex(payload) << "\n";
    }
    // The answer was completed under the lock, so a request handled meanwhile cannot alter it.
    to.Send(answer);
}

}  // namespace realm
