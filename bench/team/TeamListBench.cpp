// An all-teams list (5000) of 300 teams of four read through the team decoder into the team model
// and then filtered for the platform (GetTeamListByTargetFilter of any target), against reading the
// same bytes with the ByteArray readers alone: what the records, the captain ordering, the held
// list and the filter cost on top of the wire.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Goes on the wire as a 16-bit count and also sets the expected result of the filter, so the data
// and the check change together.
constexpr int kTeams = 300;
constexpr int kMembers = 4;

// The static local runs the lambda once per process, however often the library enters the
// benchmark, so a single folder and a single loaded bundle serve every entry.
void WriteTable() {
    static const bool written = [] {
        // mkdtemp replaces the X's in the string itself, so pattern has to be writable and
        // afterwards holds the name of the new folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "team_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        // The single row has id 102, the number each team record carries as its second field.
        writer.Add(
            "Config/Normal/Team.xml",
            R"(<RECORDS><R id="102" targetName="禁地" targetGroup="2" targetActiveId="101" )"
            R"(targetActive="禁地" tagName="普通" showMinLv="1" showMaxLv="100" PlatformType="1"/></RECORDS>)");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        // The folder is set before the load, which passes only the bundle's name.
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

// Kind 1, then 300 team records, each with four members, its captain listed last.
std::vector<std::uint8_t> TeamList() {
    ByteArray out;
    out.WriteByte(1);
    out.WriteShort(kTeams);
    for (int t = 1; t <= kTeams; ++t) {
        // Role ids are t * 10 + m, so team 1 has 10 to 13 with captain 13, and team 2 starts at
        // 20. With four members no id is shared between teams.
        const std::int64_t captain = t * 10 + kMembers - 1;
        // Six varints open a record, three here and three on the next line. Nothing on the wire
        // tags a field, so this order is the format, and BM_TeamListReadAlone has to follow it.
        out.WriteRawVarint32(static_cast<std::uint32_t>(t)).WriteRawVarint32(102).WriteRawVarint32(1);
        out.WriteRawVarint32(t % 3 == 0 ? 30u : 100u).WriteRawVarint32(1).WriteRawVarint32(1001);
        out.WriteLong(captain).WriteRawVarint32(0).WriteShort(kMembers);
        for (int m = 0; m < kMembers; ++m) {
            // A member is a long, four varints, two strings, a byte, a varint and two bytes, in
            // that order.
            out.WriteLong(t * 10 + m).WriteRawVarint32(40).WriteRawVarint32(1).WriteRawVarint32(2);
            out.WriteRawVarint32(1).WriteString("侠客" + std::to_string(m)).WriteString("帮");
            out.WriteByte(0).WriteRawVarint32(3).WriteByte(100).WriteByte(0);
        }
    }
    return out.ToArray();
}

void BM_TeamListIntoTheModelAndFiltered(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<TeamProxy>());
    // A level of 40 lies between the two upper limits in the data, 30 and 100, so the filter has
    // teams to drop as well as teams to keep.
    facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
    TeamProxy* team = facade.RetrieveProxy<TeamProxy>();
    std::vector<std::uint8_t> bytes = TeamList();
    // Declared outside the loop so that the last pass can be checked: of 300 teams, the 100 whose
    // number divides by 3 drop out and 200 remain.
    std::size_t listed = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        // The decoder is given only the message. Its result is seen through the registered
        // TeamProxy, which the filter on the next line reads.
        Message::TeamMessage::OnResponseTeamList(message);
        listed = team->GetTeamListByTargetFilter(0).size();
        benchmark::DoNotOptimize(listed);
    }
    // Every third team's levels stop at 30, below the player's 40.
    if (listed != kTeams - kTeams / 3) state.SkipWithError("the filter kept the wrong teams");
    state.SetItemsProcessed(state.iterations() * kTeams);
}
BENCHMARK(BM_TeamListIntoTheModelAndFiltered)->Unit(benchmark::kMicrosecond);

void BM_TeamListReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = TeamList();
    // Every value read is added in, which gives each read a use and keeps the compiler from
    // dropping it.
    std::int64_t sum = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        sum += message.ReadByte();
        const std::int16_t teams = message.ReadShort();
        for (std::int16_t t = 0; t < teams; ++t) {
            // The six varints before the captain's id: the team's number, 102, 1, the upper level,
            // 1 and 1001.
            for (int f = 0; f < 6; ++f) sum += message.ReadVarint32();
            sum += message.ReadLong();
            sum += message.ReadVarint32();
            const std::int16_t members = message.ReadShort();
            for (std::int16_t m = 0; m < members; ++m) {
                sum += message.ReadLong();
                // A field added to the member in TeamList must be read here as well, or every
                // later read starts at the wrong byte.
                for (int f = 0; f < 4; ++f) sum += message.ReadVarint32();
                sum += static_cast<std::int64_t>(message.ReadString().size());
                sum += static_cast<std::int64_t>(message.ReadString().size());
                sum += message.ReadByte();
                sum += message.ReadVarint32();
                sum += message.ReadByte();
                sum += message.ReadByte();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // Both benchmarks count 300 items per iteration, so their rates are in teams per second and
    // can be compared directly.
    state.SetItemsProcessed(state.iterations() * kTeams);
}
BENCHMARK(BM_TeamListReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_TeamListIntoTheModelAndFiltered", "BM_TeamListReadAlone"}});
}
