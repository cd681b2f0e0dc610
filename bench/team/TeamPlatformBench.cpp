// The all-teams list of 300 teams of four as an open team platform takes it in: the platform's
// answer to "RESPONSE_GET_TEAMLIST" (my team's side, the condition's filter and the list refilled
// in place), against the filter alone (GetTeamListByTargetFilter of the platform's condition) over
// the same team model, so the ratio is what drawing the list costs on top of choosing its teams.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"

namespace {

// Each Client holds its own facade, and the benchmarks build one per entry. Clearing the current
// facade on destruction lets the next Client start without the old one.
class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

// Drives the record count, the expected filter result and the item rate, so a change here carries
// through all three. It is written as a 16-bit count.
constexpr int kTeams = 300;
constexpr int kMembers = 4;

// Both benchmarks come here through Client, and the library may enter each several times; the
// static local makes the write and the load happen once per process.
void WriteTables() {
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "team_plat_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        // Row 102 is the one the team records name. Rows 0 and 1000 share a target name but belong
        // to platform types 1 and 2.
        writer.Add(
            "Config/Normal/Team.xml",
            R"(<RECORDS><R id="0" targetName="全部" targetGroup="0" targetActiveId="0" targetActive="全部" )"
            R"(tagName="" showMinLv="1" showMaxLv="100" PlatformType="1"/>)"
            R"(<R id="102" targetName="禁地" targetGroup="2" targetActiveId="101" targetActive="禁地" )"
            R"(tagName="普通" showMinLv="1" showMaxLv="100" PlatformType="1"/>)"
            R"(<R id="1000" targetName="全部" targetGroup="0" targetActiveId="1000" targetActive="全部" )"
            R"(tagName="" showMinLv="1" showMaxLv="100" PlatformType="2"/></RECORDS>)");
        // Row 1001 has the id that each team record carries as its sixth varint.
        writer.Add("Config/Normal/Scene.xml", R"(<RECORDS><R id="1001" name="江南"/></RECORDS>)");
        writer.Add("Config/Normal/Career.xml",
                   R"(<RECORDS><R id="1" name="雪山" defaultModel="1101"/></RECORDS>)");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        // The load passes only the bundle's name, so the folder just written has to be set first.
        // A failure at any step aborts, since no figure would mean anything without the tables.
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
        // The captain has the id of the last member: team 1 has members 10 to 13 and captain 13,
        // team 300 has 3000 to 3003 and captain 3003.
        const std::int64_t captain = t * 10 + kMembers - 1;
        out.WriteRawVarint32(static_cast<std::uint32_t>(t)).WriteRawVarint32(102).WriteRawVarint32(1);
        // The first value is the team's upper level: teams 3, 6, 9 and so on get 30, the others
        // 100.
        out.WriteRawVarint32(t % 3 == 0 ? 30u : 100u).WriteRawVarint32(1).WriteRawVarint32(1001);
        out.WriteLong(captain).WriteRawVarint32(0).WriteShort(kMembers);
        for (int m = 0; m < kMembers; ++m) {
            // The fields carry no tags, so the decoder depends on this exact order and on the
            // member count written just before.
            out.WriteLong(t * 10 + m).WriteRawVarint32(40).WriteRawVarint32(1).WriteRawVarint32(2);
            out.WriteRawVarint32(1).WriteString("侠客" + std::to_string(m)).WriteString("帮");
            out.WriteByte(0).WriteRawVarint32(3).WriteByte(100).WriteByte(0);
        }
    }
    return out.ToArray();
}

// The team model holding the 300 teams and the platform open on its first tab, without a server:
// the requests the platform makes go nowhere.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    // The facade owns the proxy and the mediator; these two pointers are borrowed and hold only
    // while it lives.
    TeamProxy* team = nullptr;
    TeamPlatMediator* platform = nullptr;

    Client() {
        host::Log::ResetForTests();
        WriteTables();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine.Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
        InstallTeamSeams();
        // Member ids start at 10, so role 2 belongs to none of the teams and the player is seen
        // from outside them all.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 2;
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        // Registered before Open sends its notification, so that there is a mediator to answer it.
        facade.RegisterMediator(std::make_unique<TeamPlatMediator>());
        team = TeamProxy::Current();
        platform = facade.RetrieveMediator<TeamPlatMediator>(TeamPlatMediator::NAME);
        std::vector<std::uint8_t> bytes = TeamList();
        ByteArray message = ByteArray::Borrow(bytes);
        // The list is decoded once, here, while the window is still closed. Neither timed loop
        // decodes again, so the wire is not part of either figure.
        Message::TeamMessage::OnResponseTeamList(message);
    }
    // The manual clock moves only here, by 1/30 s a step, so a frame does not depend on how fast
    // the machine runs.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    // False when the window did not open.
    bool Open() {
        facade.SendNotification(NotificationConstant::OPEN_TEAMPLATPANEL,
                                static_cast<std::int32_t>(TeamPlatPanel::Main));
        // Waits up to 300 frames, ten seconds of the manual clock, for the view. The ten further
        // frames run in either case and keep what the window does just after opening out of the
        // timed loops.
        for (int i = 0; i < 300 && !platform->m_View(); ++i) Frame();
        for (int i = 0; i < 10; ++i) Frame();
        return platform->m_View() != nullptr;
    }
    // Without a view this gives 0, which is also the id of a real row in the team table, so a
    // caller checks Open first.
    std::int32_t Condition() const { return platform->m_View() ? platform->m_View()->currentTeamCondi : 0; }
};

// Every third team's levels stop at 30, below the player's 40.
constexpr std::size_t kListed = kTeams - kTeams / 3;

void BM_OpenPlatformTakesTheTeamList(benchmark::State& state) {
    Client client;
    if (!client.Open()) {
        state.SkipWithError("the team platform did not open");
        return;
    }
    // The notification carries no teams, so each pass draws the same 300 from the model. No frame
    // is stepped in the loop, so work the panel leaves for a later frame is not counted.
    for (auto _ : state) client.facade.SendNotification(NotificationConstant::RESPONSE_GET_TEAMLIST);
    // The filter runs once more after timing, with the condition the panel holds by then, to
    // confirm that the model still yields 200 teams.
    if (client.team->GetTeamListByTargetFilter(client.Condition()).size() != kListed)
        state.SkipWithError("the filter kept the wrong teams");
    state.SetItemsProcessed(state.iterations() * kTeams);
}
BENCHMARK(BM_OpenPlatformTakesTheTeamList)->Unit(benchmark::kMicrosecond);

// Opens the same window as the other benchmark, so that the condition and the model are the same
// and only the timed call differs.
void BM_TeamListFilterAlone(benchmark::State& state) {
    Client client;
    if (!client.Open()) {
        state.SkipWithError("the team platform did not open");
        return;
    }
    // Read before the loop, so the timing holds the filter alone and not the lookup through the
    // view.
    const std::int32_t condition = client.Condition();
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = client.team->GetTeamListByTargetFilter(condition).size();
        benchmark::DoNotOptimize(listed);
    }
    // Checks the count from the last pass: 300 less the 100 teams capped at level 30.
    if (listed != kListed) state.SkipWithError("the filter kept the wrong teams");
    state.SetItemsProcessed(state.iterations() * kTeams);
}
BENCHMARK(BM_TeamListFilterAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the benchmark functions above, the measured one first and its baseline
    // second.
    return RunWithBaselineRatios(argc, argv, {{"BM_OpenPlatformTakesTheTeamList", "BM_TeamListFilterAlone"}});
}
