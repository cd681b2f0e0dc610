// The wedding confirmation's guest tabs at 100, 1,000 and 3,500 guests (half online friends, half
// guild members): switching to the guild tab and back once both lists are built, against a plain
// walk of the same candidates (the friend and member records filtered into a list), and the switch
// at 1,000 guests against the switch at 100 (flat is the goal); and the first build of both tabs
// in a fresh opening of the screen. Each tab is a recycling list: no cell is made after the first
// build (the run fails otherwise).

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

// Fills the client's models directly, without a server, and drives the real confirmation screen
// through them. A Stage sets up the table, the screen root, the proxies, the mediator and the
// guests, in that order; OpenGuests then brings the screen to its guest step, and tab clicks are
// made by calling the mediator. The plain walk uses the same Stage but never opens the screen,
// reading only the friend and guild records. Checks after the loops turn a run that lost guests or
// made extra cells into an error.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Both ids lie outside the guests' ranges, which start at 10000 and 20000, so leaving out the
// couple never removes a guest.
constexpr std::int64_t kSelf = 2;
constexpr std::int64_t kPartner = 7;

void WriteTable() {
    // Every Stage asks for the table, but the static lets only the first one in the process write
    // and load it.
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
    // Members are built in the order declared, so the clock must stay above the engine that is
    // given it.
    host::Engine engine{clock};
    QuietFacade facade;
    // Borrowed from the facade, which owns the mediator.
    MarryConfirmMediator* mediator = nullptr;

    explicit Stage(int guests) {
        const int friends = guests / 2;
        // Takes the remainder, so an odd total still adds up: 101 guests would be 50 friends and
        // 51 members.
        const int members = guests - friends;
        WriteTable();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        // Each run builds a new Stage in the same process, so the screen manager is reset before a
        // new root is built.
        UIManager::ResetForTests();
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MarryConfirmProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        facade.RegisterProxy(std::make_unique<GangProxy>());
        facade.RegisterMediator(std::make_unique<MarryConfirmMediator>());
        // The facade hands mediators back by name under a base type; the cast gives null if
        // another type holds that name.
        mediator = dynamic_cast<MarryConfirmMediator*>(facade.RetrieveMediator(MarryConfirmMediator::NAME));
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        auto team = std::make_shared<TeamSVO>();
        // The couple are the whole team, with the player as its captain.
        for (const std::int64_t id : {kSelf, kPartner}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == kSelf;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->m_MyTeam = team;
        for (int i = 0; i < friends; ++i) {
            auto vo = std::make_shared<FriendVO>();
            // At 3,500 guests friends take 10000 to 11749 and members 20000 to 21749; the ranges
            // would meet only past 10,000 friends.
            vo->id = 10000 + i;
            vo->name = "友" + std::to_string(i);
            // Above the floor of 30 that the plain walk applies, so no friend is filtered out.
            vo->lv = 40;
            vo->clan = 1 + i % 6;
            facade.RetrieveProxy<FriendFunctionProxy>()->m_onLineFriend.push_back(vo);
        }
        for (int i = 0; i < members; ++i) {
            auto vo = std::make_shared<GangMemberVO>();
            vo->roleId = 20000 + i;
            vo->name = "帮" + std::to_string(i);
            vo->level = 40;
            vo->clan = 1 + i % 6;
            // A login later than the last logoff makes the member pass the walk's online test (2
            // >= 1).
            vo->lastLoginDttm = 2;
            vo->lastLogoffDttm = 1;
            facade.RetrieveProxy<GangProxy>()->gangMemberList.push_back(vo);
        }
    }
    // Time moves before each step, so every step sees a clock 1/30 second further on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }
    // Step 5 of a fresh opening: both partners passed the photo; the friends tab builds at once.
    void OpenGuests() {
        MarryConfirmProxy* confirm = facade.RetrieveProxy<MarryConfirmProxy>();
        // The two answers come one after the other, with frames between them so that the screen
        // can act on the first before the second arrives.
        confirm->ReceiveAgree(4, kSelf, 2, "");
        Frames(2);
        confirm->ReceiveAgree(4, kPartner, 2, "");
        Frames(2);
    }
    std::size_t Cells() const {
        std::size_t cells = 0;
        // Takes the addresses of the mediator's list pointers; a tab whose list is not built yet
        // is null and adds nothing.
        for (const auto* list : {&mediator->m_friendGuestList, &mediator->m_gangGuestList})
            if (*list) cells += (*list)->Items().size();
        return cells;
    }
    // Counts guest records, not cells: this follows the number of guests, while a recycling list
    // needs cells only for the rows in view.
    std::size_t Guests() const { return mediator->m_friendGuests.size() + mediator->m_gangGuests.size(); }
};

void BM_GuestTabSwitches(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    Stage stage(guests);
    stage.OpenGuests();
    // Visits the guild tab and returns, so both lists exist before the cell count is taken and the
    // loop starts on the friends tab, where each pass also ends.
    stage.mediator->OnClickTabToggle(nullptr, 1, true);
    stage.mediator->OnClickTabToggle(nullptr, 0, true);
    const std::size_t built = stage.Cells();
    for (auto _ : state) {
        stage.mediator->OnClickTabToggle(nullptr, 1, true);
        stage.mediator->OnClickTabToggle(nullptr, 0, true);
    }
    if (stage.Guests() != static_cast<std::size_t>(guests))
        state.SkipWithError("the lists were not built whole");
    if (stage.Cells() != built) state.SkipWithError("a tab switch made cells");
    state.counters["cells"] = static_cast<double>(built);
    // One pass shows both tabs, which together hold all the guests, so a pass counts as guests
    // items although it makes two switches.
    state.SetItemsProcessed(state.iterations() * guests);
    stage.mediator->Close();
}
BENCHMARK(BM_GuestTabSwitches)
    ->ArgName("guests")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3500)
    ->Unit(benchmark::kMicrosecond);

// The same candidates walked plainly, as a switch to each tab walks them: the records filtered by
// level and the couple into a list of ids and names.
void BM_PlainWalkOfTheCandidates(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    // The constructor alone fills both record lists, so the screen is not opened here.
    Stage stage(guests);
    const FriendFunctionProxy& friends = *stage.facade.RetrieveProxy<FriendFunctionProxy>();
    const GangProxy& gang = *stage.facade.RetrieveProxy<GangProxy>();
    struct Plain {
        std::int64_t id;
        std::string name;
    };
    std::vector<Plain> walked;
    for (auto _ : state) {
        // clear keeps the vector's capacity, so after the first pass the list no longer pays for
        // growing.
        walked.clear();
        for (const auto& vo : friends.m_onLineFriend)
            if (vo && vo->id != kSelf && vo->id != kPartner && vo->lv >= 30)
                walked.push_back({vo->id, vo->name});
        for (const auto& vo : gang.gangMemberList)
            if (vo && vo->roleId != kSelf && vo->roleId != kPartner && vo->level >= 30 &&
                vo->lastLoginDttm >= vo->lastLogoffDttm)
                walked.push_back({vo->roleId, vo->name});
        benchmark::DoNotOptimize(walked.data());
    }
    // Every seeded record meets the filters, so any shortfall means the seeding and the conditions
    // above have drifted apart.
    if (walked.size() != static_cast<std::size_t>(guests)) state.SkipWithError("the walk missed someone");
    state.SetItemsProcessed(state.iterations() * guests);
}
BENCHMARK(BM_PlainWalkOfTheCandidates)
    ->ArgName("guests")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3500)
    ->Unit(benchmark::kMicrosecond);

void BM_GuestListsFirstBuild(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    Stage stage(guests);
    for (auto _ : state) {
        // The timed part includes the four engine frames OpenGuests runs, not just the building of
        // the lists.
        stage.OpenGuests();
        stage.mediator->OnClickTabToggle(nullptr, 1, true);
        state.PauseTiming();
        stage.mediator->Close();
        // The step after the close also runs off the timer, so its work is not charged to the next
        // opening.
        stage.Frames(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * guests);
}
BENCHMARK(BM_GuestListsFirstBuild)->ArgName("guests")->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names carry the "/guests:N" suffix that ArgName and Arg produce, so a change to either
    // must be repeated here. The first pair sets the switch against itself with ten times the
    // guests: a ratio near 1 is flat, near 10 is linear.
    return RunWithBaselineRatios(
        argc, argv,
        {{"BM_GuestTabSwitches/guests:1000", "BM_GuestTabSwitches/guests:100"},
         {"BM_GuestTabSwitches/guests:100", "BM_PlainWalkOfTheCandidates/guests:100"},
         {"BM_GuestTabSwitches/guests:1000", "BM_PlainWalkOfTheCandidates/guests:1000"},
         {"BM_GuestTabSwitches/guests:3500", "BM_PlainWalkOfTheCandidates/guests:3500"}});
}
