// The wedding confirmation's guest lists over 200 online friends and 150 guild members: switching
// between the two tabs once both lists are built, against building them in a fresh opening of the
// screen, in the same run. A switch refills the cells in place; no cell is made after the first
// build.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kFriends = 200;
constexpr int kMembers = 150;
constexpr std::int64_t kSelf = 2;
constexpr std::int64_t kPartner = 7;

void WriteTable() {
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "guest_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        writer.Add(
            "Config/Normal/SystemParam.xml",
            R"(<RECORDS><R id="190" param="30|99|52000|100000|0|201020|30|10|45|10|100|0|10|1980|30|60|100|1800|300|104013|104014"/></RECORDS>)");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

// The client's models with the couple in a team, the friends and the guild, and the screen.
struct Stage {
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    MarryConfirmMediator* mediator = nullptr;

    Stage() {
        WriteTable();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MarryConfirmProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        facade.RegisterProxy(std::make_unique<GangProxy>());
        facade.RegisterMediator(std::make_unique<MarryConfirmMediator>());
        mediator = dynamic_cast<MarryConfirmMediator*>(facade.RetrieveMediator(MarryConfirmMediator::NAME));
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        auto team = std::make_shared<TeamSVO>();
        for (const std::int64_t id : {kSelf, kPartner}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == kSelf;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->m_MyTeam = team;
        for (int i = 0; i < kFriends; ++i) {
            auto vo = std::make_shared<FriendVO>();
            vo->id = 10000 + i;
            vo->name = "友" + std::to_string(i);
            vo->lv = 40;
            vo->clan = 1 + i % 6;
            facade.RetrieveProxy<FriendFunctionProxy>()->m_onLineFriend.push_back(vo);
        }
        for (int i = 0; i < kMembers; ++i) {
            auto vo = std::make_shared<GangMemberVO>();
            vo->roleId = 20000 + i;
            vo->name = "帮" + std::to_string(i);
            vo->level = 40;
            vo->clan = 1 + i % 6;
            vo->lastLoginDttm = 2;
            vo->lastLogoffDttm = 1;
            facade.RetrieveProxy<GangProxy>()->gangMemberList.push_back(vo);
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }
    // Step 5 of a fresh opening: both partners passed the photo; the friends tab builds at once.
    void OpenGuests() {
        MarryConfirmProxy* confirm = facade.RetrieveProxy<MarryConfirmProxy>();
        confirm->ReceiveAgree(4, kSelf, 2, "");
        Frames(2);
        confirm->ReceiveAgree(4, kPartner, 2, "");
        Frames(2);
    }
    std::size_t Cells() const {
        return mediator->m_mpcpvFriendList.size() + mediator->m_mpcpvGangList.size();
    }
};

void BM_GuestTabSwitches(benchmark::State& state) {
    Stage stage;
    stage.OpenGuests();
    stage.mediator->OnClickTabToggle(nullptr, 1, true);
    stage.mediator->OnClickTabToggle(nullptr, 0, true);
    const std::size_t built = stage.Cells();
    for (auto _ : state) {
        stage.mediator->OnClickTabToggle(nullptr, 1, true);
        stage.mediator->OnClickTabToggle(nullptr, 0, true);
    }
    if (built != kFriends + kMembers) state.SkipWithError("the lists were not built whole");
    if (stage.Cells() != built) state.SkipWithError("a tab switch made cells");
    state.SetItemsProcessed(state.iterations() * (kFriends + kMembers));
    stage.mediator->Close();
}
BENCHMARK(BM_GuestTabSwitches)->Unit(benchmark::kMicrosecond);

void BM_GuestListsFirstBuild(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        stage.OpenGuests();
        stage.mediator->OnClickTabToggle(nullptr, 1, true);
        state.PauseTiming();
        stage.mediator->Close();
        stage.Frames(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kFriends + kMembers));
}
BENCHMARK(BM_GuestListsFirstBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_GuestTabSwitches", "BM_GuestListsFirstBuild"}});
}
