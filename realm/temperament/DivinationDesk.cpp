/*
 * Keeps one divination record and moves it on as requests arrive, answering with messages built
 * from it. HUD ready puts the record back to an offer, a draw and then a confirmation raise its
 * sign type from 1 to 2 to 3, and every request is logged whether or not it is answered. The
 * record belongs to the desk, not to a connection, so a ready from any peer starts it over.
 * Handlers change state under the mutex and send once it is released.
 */
#include "realm/temperament/DivinationDesk.h"
#include "realm/net/RequestLines.h"

#include <iostream>

namespace realm {

Bytes DivinationDesk::Data(const Record& record) {
    return Payload(ProtocolOut::CMD_PRE_DIVINATION,
                   Concat({Varint(static_cast<std::uint32_t>(record.signId)),
                           Varint(static_cast<std::uint32_t>(record.surplusCount)),
                           Int32LE(record.prescription), Bytes{static_cast<std::uint8_t>(record.signType)}}));
}

Bytes DivinationDesk::Result(std::int32_t command, std::uint8_t result) { return Payload(command, {result}); }

// Whole seconds, the rest dropped: 12999 ms gives 12.
std::int32_t DivinationDesk::Now(const GameServer& server) {
    return static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
}

void DivinationDesk::SetValidSeconds(std::int32_t seconds) { SetLocked(validSeconds_, seconds); }

void DivinationDesk::CloseLater(double seconds) { SetLocked(closeAfter_, seconds); }

void DivinationDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(kReady, [this](GameServer& on, std::int32_t, const Bytes&) { OnReady(on); });
    for (const std::int32_t id :
         {ProtocolIn::CMD_PRE_DIVINATION, ProtocolIn::CMD_DIVINE, ProtocolIn::CMD_CONFIRM_DIVINATION,
          ProtocolIn::CMD_USE_DIVINATION, ProtocolIn::CMD_OPEN_DIVINATION_BOX})
        server.On(id, [this](GameServer& on, std::int32_t id, const Bytes& payload) {
            OnRequest(on, id, payload);
        });
}

void DivinationDesk::OnReady(GameServer& server) {
    Bytes offer;
    {
        std::lock_guard lock(mutex_);
        // The third field is an end time, not a duration: at server second 5000 with 3600 s valid
        // it is 8600.
        record_ = Record{0, 0, Now(server) + validSeconds_, 1};
        offer = Data(record_);
        // The close sends a default record, sign type 0; record_ itself stays as it is.
        if (closeAfter_)
            Later(server.CurrentPeer(), Data(Record{}),
                  std::chrono::steady_clock::now() + SteadySeconds(*closeAfter_));
    }
    server.Send(offer);
}

void DivinationDesk::OnRequest(GameServer& server, std::int32_t command, const Bytes& payload) {
    // The body starts after two leading bytes, which the payload must hold.
    const Bytes body(payload.begin() + 2, payload.end());
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        // Logged before the switch, so requests that fall to the default case are kept too.
        requests_.push_back({command, body});
        switch (command) {
            case ProtocolIn::CMD_PRE_DIVINATION:
                answers.push_back(Data(record_));
                break;
            case ProtocolIn::CMD_DIVINE:
                // Only an offered sign can be drawn; a second shake neither answers nor extends
                // the validity.
                if (record_.signType != 1) break;
                record_ = Record{kSign, 3, Now(server) + validSeconds_, 2};
                answers.push_back(Data(record_));
                break;
            case ProtocolIn::CMD_CONFIRM_DIVINATION:
                // Types 2 and 3 both pass, so asking again is granted again.
                if (record_.signType < 2) break;
                record_.signType = 3;
                answers.push_back(Result(ProtocolOut::CMD_CONFIRM_DIVINATION, 1));
                break;
            default:
                break;
        }
    }
    if (print && RequestLines::Shown())
        std::cout << "realm: divination request " << command << " [" << Hex(body) << "]" << std::endl;
    server.Send(answers);
}

std::vector<DivinationDesk::Request> DivinationDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace realm
