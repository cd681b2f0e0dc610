// The own guild's record (22000) with 300 members read through the guild decoder into the guild
// model, and the member list then ordered online first by position, against reading the same bytes
// into plain records with the ByteArray readers alone: what the model's records, its lists and the
// ordering cost on top of the wire.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/guild/model/GangMemberOrder.h"
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// GuildRecord writes one block of bytes, and both benchmarks read it again in each iteration. The
// model benchmark passes it to GangMessage::GuildInfo, which is given nothing but the bytes, then
// takes the members from the GangProxy and orders them. The plain benchmark spells out the layout
// itself, so a field added to GuildRecord needs a matching read there. main sets the first time
// against the second.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Written both as a varint total and as the short in front of the member list, so it has to stay
// within 32,767.
constexpr int kMembers = 300;
// The first member's role id, also set as the player's own role and passed to the ordering; the
// three uses have to agree.
constexpr std::int64_t kSelf = 1000;

// Result 1, then the record: five positions with their rights and 300 members, every third one
// offline.
std::vector<std::uint8_t> GuildRecord() {
    ByteArray out;
    out.WriteInt(1).WriteRawVarint32(5).WriteString("青云阁").WriteString("宣言").WriteLong(kSelf);
    // The closing 5 is the number of positions in the loop below, and a reader relies on it to
    // know where they end.
    out.WriteString("帮主").WriteInt(1000).WriteShort(5);
    for (std::uint32_t position : {999u, 40u, 30u, 20u, 10u}) {
        out.WriteRawVarint32(position).WriteShort(3);
        for (std::uint32_t right : {1u, 6u, 7u}) out.WriteRawVarint32(right);
    }
    out.WriteRawVarint32(kMembers);
    // With the member total before them, these four make up the five varints that the plain reader
    // takes in one loop.
    for (int b = 0; b < 4; ++b) out.WriteRawVarint32(2);
    out.WriteShort(kMembers);
    for (int m = 0; m < kMembers; ++m) {
        // Members 0, 3, 6 and so on get 100, below the 200 written after it, and form the offline
        // third; the other 200 members get 300.
        const std::int32_t login = m % 3 == 0 ? 100 : 300;
        // The leading 1 marks an entry that is present. The plain reader takes a value below 1 as
        // an entry with no further fields.
        out.WriteInt(1).WriteLong(kSelf + m).WriteString("侠客" + std::to_string(m));
        out.WriteRawVarint32(1).WriteRawVarint32(40).WriteRawVarint32(2).WriteLong(5000 + m);
        out.WriteInt(login).WriteInt(200).WriteInt(50).WriteRawVarint32(0).WriteLong(7).WriteLong(9);
        // Member 0 alone gets 999. The rest cycle through the other four positions: member 1 gets
        // 20, member 2 gets 30, member 3 gets 40 and member 4 gets 10, all of them declared above.
        const std::uint32_t position = m == 0 ? 999u : 10u * static_cast<std::uint32_t>(1 + m % 4);
        out.WriteRawVarint32(3).WriteRawVarint32(position).WriteRawVarint32(4).WriteRawVarint32(5).WriteByte(
            0);
    }
    // The 7 is the count of the varints written by the next loop.
    out.WriteRawVarint32(40).WriteRawVarint32(6).WriteShort(7);
    for (int d = 0; d < 7; ++d) out.WriteRawVarint32(static_cast<std::uint32_t>(d));
    out.WriteRawVarint32(88)
        .WriteLong(500)
        .WriteLong(60)
        .WriteLong(70)
        .WriteByte(1)
        .WriteString("公告")
        .WriteByte(0);
    return out.ToArray();
}

void BM_GuildRecordIntoTheModelOnlineFirst(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<GangProxy>());
    // The own role has to be known before a record is decoded, and it matches member 0.
    facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
    GangProxy* gang = facade.RetrieveProxy<GangProxy>();
    // No query is sent in this benchmark, so the flag is set by hand before the first record
    // arrives.
    gang->isQuerySelfGang = true;
    std::vector<std::uint8_t> bytes = GuildRecord();
    std::size_t listed = 0;
    for (auto _ : state) {
        // Reading moves the position on, so each iteration wraps the bytes anew and starts at the
        // first one.
        ByteArray message = ByteArray::Borrow(bytes);
        Message::GangMessage::GuildInfo(message);
        const auto ordered = GangMemberOrder::OnlineFirst(gang->gangMemberList, kSelf, true);
        listed = ordered.size();
        benchmark::DoNotOptimize(ordered.data());
    }
    // The count is the last iteration's. A list that grew with each record instead of being
    // replaced would hold 600 after two iterations and be reported here.
    if (listed != kMembers || !gang->gangVO) state.SkipWithError("the model did not hold the guild");
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_GuildRecordIntoTheModelOnlineFirst)->Unit(benchmark::kMicrosecond);

// The same fields into plain records, nothing else.
struct PlainMember {
    std::int64_t roleId = 0;
    std::string name;
    // Slots 0 to 2 take the first three varints, 3 to 5 the three fixed ints, 6 the next varint, 7
    // to 10 the last four varints and 11 the closing byte.
    std::int32_t ints[13] = {};
    std::int64_t longs[3] = {};
};

// Lengths and numbers are added into `sum`, which is handed to DoNotOptimize, so the compiler
// cannot drop reads whose values are not used otherwise.
void BM_GuildRecordReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = GuildRecord();
    std::int64_t sum = 0;
    for (auto _ : state) {
        ByteArray in = ByteArray::Borrow(bytes);
        sum += in.ReadInt() + in.ReadVarint32();
        sum += static_cast<std::int64_t>(in.ReadString().size() + in.ReadString().size());
        sum += in.ReadLong() + static_cast<std::int64_t>(in.ReadString().size()) + in.ReadInt();
        const std::int16_t positions = in.ReadShort();
        for (std::int16_t p = 0; p < positions; ++p) {
            sum += in.ReadVarint32();
            const std::int16_t rights = in.ReadShort();
            for (std::int16_t r = 0; r < rights; ++r) sum += in.ReadVarint32();
        }
        for (int f = 0; f < 5; ++f) sum += in.ReadVarint32();
        const std::int16_t count = in.ReadShort();
        std::vector<PlainMember> members;
        // Space for all entries is taken at once, so the timing has one allocation for the vector
        // and no moving of members as it grows.
        members.reserve(static_cast<std::size_t>(count));
        for (std::int16_t m = 0; m < count; ++m) {
            // An entry below 1 ends here, and the next read is the following entry's flag.
            // GuildRecord writes 1 throughout, so all 300 are stored.
            if (in.ReadInt() < 1) continue;
            PlainMember& member = members.emplace_back();
            member.roleId = in.ReadLong();
            member.name = in.ReadString();
            for (int f = 0; f < 3; ++f) member.ints[f] = in.ReadVarint32();
            member.longs[0] = in.ReadLong();
            for (int f = 3; f < 6; ++f) member.ints[f] = in.ReadInt();
            member.ints[6] = in.ReadVarint32();
            member.longs[1] = in.ReadLong();
            member.longs[2] = in.ReadLong();
            for (int f = 7; f < 11; ++f) member.ints[f] = in.ReadVarint32();
            member.ints[11] = in.ReadByte();
        }
        sum += static_cast<std::int64_t>(members.size());
        sum += in.ReadVarint32() + in.ReadVarint32();
        const std::int16_t days = in.ReadShort();
        for (std::int16_t d = 0; d < days; ++d) sum += in.ReadVarint32();
        sum += in.ReadVarint32() + in.ReadLong() + in.ReadLong() + in.ReadLong() + in.ReadByte();
        sum += static_cast<std::int64_t>(in.ReadString().size()) + in.ReadByte();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(members.data());
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_GuildRecordReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_GuildRecordIntoTheModelOnlineFirst", "BM_GuildRecordReadAlone"}});
}
