/*
 * Decodes the welfare messages and hands their contents to the model or to the tab proxy
 * concerned. RegisterDecoders ties each opcode to a static handler; a handler reads a record from
 * the bytes, then looks up its receiver and calls it. Records whose layout depends on a leading
 * field have hand-written Read and Write pairs here, which must branch alike. Three messages pass
 * through a separate On... step that takes the finished record, so decoding stays apart from
 * acting on it.
 */
#include "features/welfare/window/model/WelfareMessage.h"

#include <span>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/MutualFundPo.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareIdList.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Facade.h"

namespace Message {

namespace {

// Looks the tab's proxy up under its own NAME at every call, so nothing is cached between
// messages. Null comes back without a current facade, and callers test for it.
template <class Tab>
Tab* TabOf() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<Tab>(Tab::NAME) : nullptr;
}

}  // namespace

std::string Int32Text::Read(ByteArray& in) {
    const std::vector<std::uint8_t> bytes = in.ReadBytes();
    // The bytes are copied one for one, with no check or conversion of the encoding.
    return std::string(bytes.begin(), bytes.end());
}

void Int32Text::Write(ByteArray& out, const std::string& value) {
    // The span views the string's own storage as bytes, so it is valid only while value is alive
    // and unchanged.
    out.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

// The kind decides what is read next: 0 or 2 fills sevenDay, 1 fills signIn, and another value
// leaves both empty, which OnAward then logs.
CheckinRewardRecord CheckinRewardRecord::Read(ByteArray& in) {
    CheckinRewardRecord record;
    record.kind = in.ReadInt();
    if (IsSevenDay(record.kind)) {
        record.sevenDay = SevenDayStateRecord::Read(in);
    } else if (record.kind == 1) {
        record.signIn = SignInStateRecord::Read(in);
    }
    return record;
}

// Follows the branches of Read. A state that is missing for its kind is written with default
// values, because a reader of that kind expects those fields to follow.
void CheckinRewardRecord::Write(ByteArray& out) const {
    out.WriteInt(kind);
    if (IsSevenDay(kind)) {
        sevenDay.value_or(SevenDayStateRecord{}).Write(out);
    } else if (kind == 1) {
        signIn.value_or(SignInStateRecord{}).Write(out);
    }
}

OnlineAwardInfoRecord OnlineAwardInfoRecord::Read(ByteArray& in) {
    OnlineAwardInfoRecord record;
    record.show = in.ReadByte();
    if (record.show != 0) record.online = OnlineTimeRecord::Read(in);
    return record;
}

void OnlineAwardInfoRecord::Write(ByteArray& out) const {
    out.WriteByte(show);
    // A nonzero show promises a time record, so a missing one is written as a default record
    // instead of being left out.
    if (show != 0) online.value_or(OnlineTimeRecord{}).Write(out);
}

// Stops as soon as nothing more can follow. Kind 2 with bought 1 reads all four fields, kind 1
// with bought 1 reads three, and kind 2 with bought 0 reads two. An unknown kind leaves bought at
// 0, which looks like a valid value, so the kind has to be checked first.
FoundInfoRecord FoundInfoRecord::Read(ByteArray& in) {
    FoundInfoRecord record;
    record.kind = in.ReadVarint32();
    if (!KnownKind(record.kind)) return record;
    record.bought = in.ReadVarint32();
    if (record.bought != 1) return record;
    record.taken = in.ReadString();
    if (record.kind == 2) record.takenToday = in.ReadVarint32();
    return record;
}

// Returns at the same points as Read; a field added to one has to be added to the other at the
// same place, or the fields after it are read from the wrong bytes.
void FoundInfoRecord::Write(ByteArray& out) const {
    out.WriteRawVarint32(static_cast<std::uint32_t>(kind));
    if (!KnownKind(kind)) return;
    out.WriteRawVarint32(static_cast<std::uint32_t>(bought));
    if (bought != 1) return;
    out.WriteString(taken.value_or(std::string()));
    if (kind == 2) out.WriteRawVarint32(static_cast<std::uint32_t>(takenToday.value_or(0)));
}

// CMD_CHECKIN_REWARD goes to Award, CMD_AWARDRETRIEVE_INFO to AnswerInfo and
// CMD_QUESTIONNAIRE_CURRENT_GROUPID to questionNaire; the other handlers bear the name of their
// opcode constant.
void WelfareMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_CHECKIN_REWARD), &WelfareMessage::Award);
    table.Register(Opcode(ProtocolOut::CMD_LEVELGIFT_REWARD), &WelfareMessage::CMD_LEVELGIFT_REWARD);
    table.Register(Opcode(ProtocolOut::CMD_CHECKIN_EXTRAMESSAGE), &WelfareMessage::CMD_CHECKIN_EXTRAMESSAGE);
    table.Register(Opcode(ProtocolOut::CMD_DAILY_SOLAR_REWARD), &WelfareMessage::CMD_DAILY_SOLAR_REWARD);
    table.Register(Opcode(ProtocolOut::CMD_AWARDRETRIEVE_INFO), &WelfareMessage::AnswerInfo);
    table.Register(Opcode(ProtocolOut::CMD_AWARDRETRIEVE_GET), &WelfareMessage::CMD_AWARDRETRIEVE_GET);
    table.Register(Opcode(ProtocolOut::CMD_QUESTIONNAIRE_CURRENT_GROUPID), &WelfareMessage::questionNaire);
    table.Register(Opcode(ProtocolOut::CMD_QUESTIONNAIRE_COMMIT), &WelfareMessage::CMD_QUESTIONNAIRE_COMMIT);
    table.Register(Opcode(ProtocolOut::CMD_ONLINE_AWARD_INFO), &WelfareMessage::CMD_ONLINE_AWARD_INFO);
    table.Register(Opcode(ProtocolOut::CMD_ONLINE_REWARD_INFI), &WelfareMessage::CMD_ONLINE_REWARD_INFI);
    table.Register(Opcode(ProtocolOut::CMD_FOUND_INFO), &WelfareMessage::CMD_FOUND_INFO);
    table.Register(Opcode(ProtocolOut::CMD_FOUND_AWARD_GET), &WelfareMessage::CMD_FOUND_AWARD_GET);
}

void WelfareMessage::Award(ByteArray& msg) { OnAward(CheckinRewardRecord::Read(msg)); }

// Chooses by which state is present, not by kind. The kind is still passed to the seven-day tab,
// since both 0 and 2 arrive there.
void WelfareMessage::OnAward(const CheckinRewardRecord& record) {
    if (record.sevenDay) {
        if (auto* sevenDay = TabOf<WelfareSevenDayTab>())
            sevenDay->ResponseAward(record.kind, record.sevenDay->reward, record.sevenDay->time);
    } else if (record.signIn) {
        if (auto* signIn = TabOf<WelfareSignInTab>())
            signIn->setData(record.signIn->StateString, record.signIn->Day);
    } else {
        DebugUtil::log("WelfareMessage.Award: kind " + std::to_string(record.kind) + " carries nothing",
                       DebugUtil::ERROR);
    }
}

void WelfareMessage::CMD_LEVELGIFT_REWARD(ByteArray& msg) {
    const LevelGiftStateRecord record = LevelGiftStateRecord::Read(msg);
    if (auto* gifts = TabOf<WelfareLevelGiftTab>()) gifts->setData(record.idState);
}

void WelfareMessage::CMD_CHECKIN_EXTRAMESSAGE(ByteArray& msg) {
    const CheckinExtraRecord record = CheckinExtraRecord::Read(msg);
    if (auto* signIn = TabOf<WelfareSignInTab>()) signIn->setContent(record.texts);
}

// The message serves as a signal only: its body is not read, and the sign-in tab is told to
// refresh.
void WelfareMessage::CMD_DAILY_SOLAR_REWARD(ByteArray&) {
    if (auto* signIn = TabOf<WelfareSignInTab>()) signIn->Refresh();
}

void WelfareMessage::AnswerInfo(ByteArray& msg) {
    const AwardFindListRecord record = AwardFindListRecord::Read(msg);
    if (auto* findBack = TabOf<WelfareAwardFindTab>()) {
        // The new entries go in before the refresh, so that it doesn't run on the old list.
        findBack->SetList(record.entries);
        findBack->RefreshData();
    }
}

void WelfareMessage::CMD_AWARDRETRIEVE_GET(ByteArray& msg) {
    const AwardFindGetRecord record = AwardFindGetRecord::Read(msg);
    if (auto* findBack = TabOf<WelfareAwardFindTab>())
        findBack->AwardGet(record.id, record.freeState, record.itemState);
}

void WelfareMessage::questionNaire(ByteArray& msg) {
    const QuestionnaireGroupRecord record = QuestionnaireGroupRecord::Read(msg);
    if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->ShowView(record.groupId);
}

void WelfareMessage::CMD_QUESTIONNAIRE_COMMIT(ByteArray&) {
    if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->ResponseData();
}

void WelfareMessage::CMD_ONLINE_AWARD_INFO(ByteArray& msg) {
    OnOnlineAwardInfo(OnlineAwardInfoRecord::Read(msg));
}

// Without a time record only the show flag is stored, onLineAward is not touched here, and the
// model takes its ReflushTheViewAtFive path. With one, the received list is stored before
// refreshView, which is passed the time alone.
void WelfareMessage::OnOnlineAwardInfo(const OnlineAwardInfoRecord& record) {
    WelfareProxy* welfare = WelfareProxy::Current();
    if (!welfare) return;
    welfare->IsShowOnLineAward = record.show;
    if (!record.online) {
        welfare->ReflushTheViewAtFive();
        return;
    }
    welfare->onLineAward = record.online->received;
    welfare->refreshView(record.online->time);
}

void WelfareMessage::CMD_ONLINE_REWARD_INFI(ByteArray& msg) {
    const OnlineRewardInfoRecord record = OnlineRewardInfoRecord::Read(msg);
    WelfareProxy* welfare = WelfareProxy::Current();
    if (!welfare) return;
    // The message replaces the whole map: a threshold it no longer names disappears, and if it
    // names one twice the later reward stays.
    welfare->rewardInfo.clear();
    for (const OnlineRewardEntry& entry : record.rewards) welfare->rewardInfo[entry.threshold] = entry.reward;
}

void WelfareMessage::CMD_FOUND_INFO(ByteArray& msg) { OnFoundInfo(FoundInfoRecord::Read(msg)); }

// Checks kind and bought before it looks up the model, so a bad value is logged even when there is
// no model. For example, kind 2, bought 1, taken "4,5" and takenToday 1 end as
// responseLoginRewardInfo(true, true, {4, 5}).
void WelfareMessage::OnFoundInfo(const FoundInfoRecord& record) {
    if (!FoundInfoRecord::KnownKind(record.kind)) {
        DebugUtil::log("WelfareMessage.CMD_FOUND_INFO: unknown kind " + std::to_string(record.kind),
                       DebugUtil::ERROR);
        return;
    }
    if (!FoundInfoRecord::KnownBought(record.bought)) {
        DebugUtil::log("WelfareMessage.CMD_FOUND_INFO: unknown bought value " + std::to_string(record.bought),
                       DebugUtil::ERROR);
        return;
    }
    WelfareProxy* welfare = WelfareProxy::Current();
    if (!welfare) return;
    const bool bought = record.bought == 1;
    // Keeps two cases apart: no value means not bought, while an empty list means bought with
    // nothing taken yet.
    std::optional<std::vector<std::int32_t>> taken;
    if (bought) taken = ParseWelfareIds(record.taken.value_or(std::string()), "15200 taken");
    if (record.kind == 1) {
        welfare->responseFundInfos(bought, taken);
    } else if (bought) {
        welfare->responseLoginRewardInfo(true, record.takenToday.value_or(0) == 1, taken);
    } else {
        // For a bowl not bought, no today flag was read, and the second argument is a fixed true.
        welfare->responseLoginRewardInfo(false, true, std::nullopt);
    }
}

// The message carries only an id, so the static row's Typa tells whether it belongs to the fund or
// the bowl. An id with no row, or with a row of another type, is logged and dropped before the
// model is looked up.
void WelfareMessage::CMD_FOUND_AWARD_GET(ByteArray& msg) {
    const FoundAwardGetRecord record = FoundAwardGetRecord::Read(msg);
    const MutualFundPo* row = StaticDataManager::Instance().GetStaticData<MutualFundPo>(record.id);
    if (!row || (row->Typa != MutualFundPo::kLevelFund && row->Typa != MutualFundPo::kLoginReward)) {
        DebugUtil::log(
            "WelfareMessage.CMD_FOUND_AWARD_GET: no fund row or bowl day " + std::to_string(record.id),
            DebugUtil::ERROR);
        return;
    }
    WelfareProxy* welfare = WelfareProxy::Current();
    if (!welfare) return;
    if (row->Typa == MutualFundPo::kLoginReward) {
        welfare->responseTakeLoginReward(record.id);
    } else {
        welfare->responseTakeFund(record.id);
    }
}

}  // namespace Message
