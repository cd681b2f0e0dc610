/*
 * Plays the server's side of the stove: it keeps one stove state in memory, changes it on requests
 * and answers with the new values. At a role entry the handler in AttachTo puts the state, the
 * experience items and the claimed total back to their start. OnPayload then dispatches five
 * commands, using the Parse methods to read a request and the static message builders to form the
 * answers. State and request log are guarded by mutex_; answers are gathered under the lock and
 * sent after it is released. The count given to SetExperienceItems outlives a login, while the
 * running count does not.
 */
#include "realm/items/StoveDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

std::vector<StoveDesk::Material> StoveDesk::PresentMaterials() { return {{200011, 5}, {105148, 2}}; }

std::vector<StoveDesk::Material> StoveDesk::MissingMaterials() {
    // The middle entry is the one item InquiryAnswer has a booth for, so an inquiry about this
    // list meets both kinds of answer.
    return {{200099, 9}, {kBoothItem, 3}, {105312, 2}};
}

std::vector<StoveDesk::Reward> StoveDesk::Rewards() {
    // Ids repeat in this list, so a win is named by position. With kWonIndex at 3 the fourth entry
    // wins, five of item 105201.
    return {{105148, 1}, {200011, 3}, {200010, 1},   {105201, 5},
            {105148, 2}, {200011, 6}, {100002, 500}, {105201, 1}};
}

// The layout is the count as an unsigned varint, then the id and count of each reward, then the
// winner's index counted from 0.
Bytes StoveDesk::RewardMessage(const std::vector<Reward>& rewards, std::int32_t won) {
    Bytes body = Varint(static_cast<std::uint32_t>(rewards.size()));
    for (const Reward& reward : rewards) {
        const Bytes entry = Concat({SignedVarint(reward.itemId), SignedVarint(reward.count)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    const Bytes index = SignedVarint(won);
    body.insert(body.end(), index.begin(), index.end());
    return Payload(ProtocolOut::CMD_STOVE_RESULT, body);
}

Bytes StoveDesk::ExpMessage(std::int32_t level, std::int32_t exp) {
    // The last two fields of the message are sent as 0 whatever the level and experience are.
    return Payload(ProtocolOut::CMD_STOVE_EXP,
                   Concat({SignedVarint(level), SignedVarint(exp), SignedVarint(0), SignedVarint(0)}));
}

std::optional<std::vector<StoveDesk::Inquiry>> StoveDesk::ParseInquiry(const Bytes& payload) {
    // Four bytes are the least a request can have: two of command id and two of entry count.
    if (!IsCommand(payload, ProtocolIn::CMD_GET_MIN_PRICE_STALL) || payload.size() < 4) return std::nullopt;
    // The low byte comes first: bytes 2 and 0 give 2. Two bytes of 0xFF give -1, which the next
    // check refuses.
    const auto count = static_cast<std::int16_t>(payload[2] | (payload[3] << 8));
    // An entry is three int32 values, 12 bytes, so three entries need 4 + 36 = 40 bytes. The
    // negative count is ruled out first, because cast to size_t it would become a huge number.
    // Bytes after the last entry are ignored.
    if (count < 0 || payload.size() < 4 + static_cast<std::size_t>(count) * 12) return std::nullopt;
    std::vector<Inquiry> entries;
    for (std::int16_t i = 0; i < count; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i) * 12;
        // The size check above covers these offsets, which is why the results are dereferenced
        // without a test.
        entries.push_back({*Int32At(payload, at), *Int32At(payload, at + 4), *Int32At(payload, at + 8)});
    }
    return entries;
}

Bytes StoveDesk::InquiryAnswer(const std::vector<Inquiry>& entries) {
    // The answer holds one record per entry in the order asked, so its count equals the inquiry's.
    Bytes body = Int16LE(static_cast<std::int16_t>(entries.size()));
    for (const Inquiry& entry : entries) {
        Bytes one = SignedVarint(entry.itemId);
        // After the item id a byte tells whether a booth follows: 1 with the booth's fields, or a
        // lone 0. The booth offers exactly the count asked, in the currency asked.
        if (entry.itemId == kBoothItem) {
            // A booth of one good: the missing count of the item at one price, no item record.
            one = Concat({one, Bytes{1}, Int64LE(kBoothRole), Text("摊主的小摊"), SignedVarint(1), Int32LE(0),
                          SignedVarint(8), Int16LE(1), SignedVarint(1), SignedVarint(entry.itemId),
                          SignedVarint(entry.count), SignedVarint(entry.currency), SignedVarint(kBoothPrice),
                          SignedVarint(0), Int32LE(0)});
        } else {
            one.push_back(0);
        }
        body.insert(body.end(), one.begin(), one.end());
    }
    return Payload(ProtocolOut::CMD_GET_MIN_PRICE_STALL, body);
}

// Callers must hold mutex_, since it reads expItems_. With none left it gives a delete of the cell
// instead of a stack of zero.
Bytes StoveDesk::ExpItems() const {
    if (expItems_ <= 0) return ItemDesk::ItemDelete(kExpItemCell);
    ItemDesk::Item item;
    item.index = kExpItemCell;
    item.itemId = kExpItem;
    item.num = expItems_;
    return ItemDesk::ItemList({item});
}

Bytes StoveDesk::StateMessage(const State& state) {
    return Payload(
        ProtocolOut::CMD_STOVE_PRE,
        Concat({SignedVarint(state.level), SignedVarint(state.exp), SignedVarint(state.resets),
                SignedVarint(state.perRound), SignedVarint(state.openings), SignedVarint(state.roundItemId),
                SignedVarint(state.roundItemCount), SignedVarint(state.isOpen)}));
}

Bytes StoveDesk::Materials(const std::vector<Material>& list) {
    Bytes body = Varint(static_cast<std::uint32_t>(list.size()));
    for (const Material& material : list) {
        const Bytes entry = Concat({SignedVarint(material.itemId), SignedVarint(material.count)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    return Payload(ProtocolOut::CMD_STOVE, body);
}

std::optional<std::int32_t> StoveDesk::ParseAsk(const Bytes& payload) {
    // Seven bytes are needed: the command id, an int32 whose value is not used, and the flag byte
    // at offset 6.
    if (!IsCommand(payload, kStove) || payload.size() < 7 || !Int32At(payload, 2)) return std::nullopt;
    // The byte widens to 0 to 255. OnPayload takes 1 as a reset and any other value as a request
    // for the list.
    return payload[6];
}

void StoveDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        State state;
        Bytes expItems;
        {
            // Every login starts from the demo's stove again.
            std::lock_guard lock(mutex_);
            state_ = State{};
            // A copy is taken under the lock so that the message can be built and sent after it is
            // released.
            state = state_;
            expItems_ = expItemsAtLogin_;
            rewardsClaimed_ = 0;
            // With no items set, expItems stays empty and nothing is sent for the cell, not even a
            // delete.
            if (expItems_ > 0) expItems = ExpItems();
        }
        to.Send(StateMessage(state));
        if (!expItems.empty()) to.Send(expItems);
    });
    server.On(
        {kStove, ProtocolIn::CMD_STOVE_EXP, ProtocolIn::CMD_STOVE_RESULT, ProtocolIn::CMD_STOVE_RESULT_GET,
         ProtocolIn::CMD_GET_MIN_PRICE_STALL},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// Only the count for later logins changes; the stock of the present one stays as it is until the
// next role entry.
void StoveDesk::SetExperienceItems(std::int32_t count) { SetLocked(expItemsAtLogin_, count); }

std::vector<StoveDesk::Request> StoveDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void StoveDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    std::string said;
    bool print = false;
    {
        // The lock covers the whole dispatch. An early return for a malformed request releases it,
        // and then nothing is recorded, printed or sent.
        std::lock_guard lock(mutex_);
        print = print_;
        if (id == kStove) {
            const std::optional<std::int32_t> flag = ParseAsk(payload);
            if (!flag) return;
            requests_.push_back({kStove, *flag});
            if (*flag == 1) {
                // Raised before the state message is built, so the client already sees the new
                // number of resets ahead of the new list.
                ++state_.resets;
                answers.push_back(StateMessage(state_));
                answers.push_back(Materials(MissingMaterials()));
                said = "material reset";
            } else {
                answers.push_back(Materials(PresentMaterials()));
                said = "material list";
            }
        } else if (id == ProtocolIn::CMD_STOVE_EXP) {
            if (!Int32At(payload, 2) || payload.size() < 7) return;
            // The flag byte is only logged; the feed gains the same whatever it holds.
            requests_.push_back({id, payload[6]});
            state_.exp += kExpPerFeed;
            // What is left over carries to the next level. From level 3 with 40, six feeds bring
            // 340; 300 are taken off, leaving level 4 with 40. At level 15 the loop stops and
            // experience just keeps adding up.
            while (state_.level < 15 && state_.exp >= state_.level * 100) {
                state_.exp -= state_.level * 100;
                ++state_.level;
            }
            answers.push_back(ExpMessage(state_.level, state_.exp));
            // A feed counts even when no items are in stock; the cell is only updated while there
            // are some. Feeding the last one makes ExpItems answer with the delete.
            if (expItems_ > 0) {
                --expItems_;
                answers.push_back(ExpItems());
            }
            said =
                "feed, level " + std::to_string(state_.level) + " experience " + std::to_string(state_.exp);
        } else if (id == ProtocolIn::CMD_STOVE_RESULT) {
            if (!Int32At(payload, 2)) return;
            requests_.push_back({id, 0});
            // Openings start at 1, so the first one of a login is reported as 2. Both changes must
            // come before the state message below.
            ++state_.openings;
            state_.isOpen = 0;
            answers.push_back(RewardMessage(Rewards(), kWonIndex));
            answers.push_back(StateMessage(state_));
            said = "opening, reward " + std::to_string(kWonIndex) + " won";
        } else if (id == ProtocolIn::CMD_STOVE_RESULT_GET) {
            requests_.push_back({id, 0});
            // Taken as a copy, because the vector from Rewards() is gone after this statement and
            // a plain reference to its element would dangle.
            const Reward won = Rewards()[kWonIndex];
            rewardsClaimed_ += won.count;
            ItemDesk::Item item;
            item.index = kRewardCell;
            item.itemId = won.itemId;
            // The cell is told its new total, not the amount added: the first claim shows 5, the
            // second 10.
            item.num = rewardsClaimed_;
            answers.push_back(ItemDesk::ItemList({item}));
            said = "reward claimed";
        } else if (id == ProtocolIn::CMD_GET_MIN_PRICE_STALL) {
            const std::optional<std::vector<Inquiry>> entries = ParseInquiry(payload);
            if (!entries) return;
            // The number of entries is logged in place of a flag.
            requests_.push_back({id, static_cast<std::int32_t>(entries->size())});
            answers.push_back(InquiryAnswer(*entries));
            said = "market inquiry for " + std::to_string(entries->size()) + " materials";
        } else {
            return;
        }
    }
    // Reached only after a handled request, with the lock released; print was copied while it was
    // held.
    if (print) std::cout << "realm: stove " << said << std::endl;
    server.Send(answers);
}
}  // namespace realm
