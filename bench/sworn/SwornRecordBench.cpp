// A group under formation of 10 members (6455) applied to the open ordering panel of a team of
// 10, the captain's screen as the controller opened it: decoded into the sworn model, handed to
// the panel and both rows drawn, against decoding the same bytes into the wire record alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornMediator.h"
#include "features/sworn/formation/NewSwornSort.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornMessage.h"
#include "features/sworn/model/SwornRecords.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

constexpr int kMembers = 10;
// The player's role id and the first of ten in a row. The record and the team both number their
// members kSelf + i, 7001 to 7010, so the ids in the decoded order are those of the team on the
// panel.
constexpr std::int64_t kSelf = 7001;

// The benchmark library may enter a benchmark function several times while it settles on an
// iteration count, and each entry builds a facade; clearing the current one on destruction leaves
// none behind for the next.
class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

// 6455: group 12, no name, of the ten members eldest first, not formed.
std::vector<std::uint8_t> Record() {
    Message::SwornShip1Record record;
    record.group.groupId = 12;
    record.group.maxMemberAmount = kMembers;
    // Each entry pairs a role id with its place counted from 1: 7001 with 1, up to 7010 with 10.
    for (int i = 0; i < kMembers; ++i) record.group.members.push_back({kSelf + i, i + 1});
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

struct Client {
    host::ManualClock clock;
    // The engine is built on the clock, so the clock is declared first. Destruction runs in
    // reverse, so the facade goes before the engine and the clock.
    host::Engine engine{clock};
    BenchFacade facade;
    // Stays null when the view did not come up within the constructor's frame limit, so it is
    // tested before use.
    NewSwornSort* sort = nullptr;

    Client() {
        host::Log::ResetForTests();
        WriteBenchTables("sworn_record_bench", {{"Config/Normal/Career.xml",
                                                 R"(<RECORDS><R id="1" name="雪山" sex="1"/></RECORDS>)"}});
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        facade.RegisterProxy(std::make_unique<NewSwornProxy>());
        facade.RegisterMediator(std::make_unique<NewSwornMediator>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kSelf;
        auto team = std::make_shared<TeamSVO>();
        team->CaptainID = kSelf;
        for (int i = 0; i < kMembers; ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = kSelf + i;
            member->Name = "成员" + std::to_string(i);
            member->Clan = 1;
            member->IsSelf = i == 0;
            member->IsCaptain = i == 0;
            team->Members.push_back(member);
        }
        // The team is handed to the model before the notification asks for the panel that orders
        // its members.
        TeamProxy::Current()->OnResponseCreateTeam(team);
        facade.SendNotification(NotificationConstant::OPEN_NEWSWORNUI, NewSwornViewType::Sorting);
        auto* controller = facade.RetrieveMediator<NewSwornMediator>(NewSwornMediator::NAME);
        // Opening may take several frames. The limit of 300 steps of 1/30 s is ten seconds of the
        // manual clock, so a window that never opens ends the loop instead of hanging the run.
        for (int i = 0; i < 300 && !controller->m_View(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        if (NewSwornView* view = controller->m_View()) sort = view->SwornSort;
    }
};

void BM_RecordOnTheOrderingPanel(benchmark::State& state) {
    Client client;
    if (!client.sort) {
        state.SkipWithError("the ordering panel did not open");
        return;
    }
    // Encoded once, outside the timed loop, so that writing the record is not part of the cost.
    const std::vector<std::uint8_t> bytes = Record();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::SwornMessage::CMD_SWORNSHIP1(msg);
        benchmark::DoNotOptimize(client.sort->m_SortingRoles.back());
    }
    // A pass that changed nothing on the panel would look fast, so the run is marked as an error
    // unless all ten ids are selected at the end.
    if (client.sort->GetSelectRids().size() != kMembers) state.SkipWithError("the panel missed the order");
}
BENCHMARK(BM_RecordOnTheOrderingPanel);

// Needs no Client: the record is read from its bytes without a model or a panel.
void BM_RecordDecodedAlone(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Record();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::SwornShip1Record record = Message::SwornShip1Record::Read(msg);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RecordDecodedAlone);

}  // namespace

int main(int argc, char** argv) {
    // The strings are the names BENCHMARK registers from the functions, so renaming a function
    // means changing its string too.
    return RunWithBaselineRatios(argc, argv, {{"BM_RecordOnTheOrderingPanel", "BM_RecordDecodedAlone"}});
}
