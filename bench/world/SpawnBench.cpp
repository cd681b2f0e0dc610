// The spawn message and the spawn queue against their floors: a 500-record 18000 through the
// decoder and the registry (characters built, registered and queued) against reading the same
// records only; the cost of a record as the scene fills, with 100 and with 1,000 monsters built on
// a ground in one message (printed as the ratio of the two); the empty frame after 50 cycles of
// 1,000 monsters spawned and removed against after one; and the queue's distance order at 120
// players and 300 monsters against a plain sort of the 420 distances.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "host/bundle/BundleRegistry.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "tests/core/data/NormalTables.h"
#include "tests/world/TableScene.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Monster.h"
#include "world/messages/SceneMessage.h"
#include "world/messages/SpawnRecord.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/WorldLayers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Varint(Bytes& out, std::uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}
void Short(Bytes& out, std::int16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void Text(Bytes& out, const char* text) {
    const std::size_t n = std::char_traits<char>::length(text);
    Short(out, static_cast<std::int16_t>(n));
    out.insert(out.end(), text, text + n);
}

// `players` players, then monsters, `count` records in all, scattered over 100 m.
Bytes Records(std::uint32_t count, std::uint32_t players) {
    Bytes b;
    Short(b, static_cast<std::int16_t>(count));
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> at(0, 10000);
    for (std::uint32_t id = 10; id < 10 + count; ++id) {
        const bool player = id < 10 + players;
        Varint(b, id);
        b.push_back(player ? 3 : 1);
        Varint(b, at(random));
        Varint(b, 0);
        Varint(b, at(random));
        Varint(b, 350);
        Varint(b, 1000);
        Varint(b, 1000);
        b.push_back(0);
        b.push_back(1);
        Varint(b, 90);
        Short(b, 1);
        for (std::uint32_t f : {5u, 1001u, 1u, 0u, 30u}) Varint(b, f);
        Short(b, 20);
        b.push_back(1);
        if (player) {
            b.insert(b.end(), {1, 2});
            Varint(b, 0);
            Varint(b, 0);
            Text(b, "");
            Varint(b, 0);
            Text(b, "侠客");
            for (int i = 0; i < 8; ++i) Varint(b, 0);
            Text(b, "帮会");
            for (int i = 0; i < 8; ++i) b.push_back(0);
            b.insert(b.end(), {0, 0, 1, 0});
            Short(b, 0);
            b.insert(b.end(), {0, 0});
            Varint(b, 0);
        } else {
            Varint(b, 300001);
            b.push_back(0);
        }
    }
    return b;
}

// 100 players (under the crowd cap) and 400 monsters.
Bytes FiveHundredRecords() { return Records(500, 100); }

struct World {
    host::ManualClock clock;
    host::Engine engine{clock};
    TableScene scene;
    World() {
        host::GameObject::Create("roots").AddComponent<SceneItemRootController>();
        scene.hero = 1;
        auto record = std::make_shared<CharacterVo>();
        record->id = 1;
        record->type = 3;
        scene.onHeroEnter(record, glm::vec3(50, 0, 50), glm::vec3(0, 0, 0));
        CharacterMgr::getInstance().setScene(&scene);
    }
    void Clear() {
        CharacterMgr::getInstance().removeAllRoles(false);
        engine.Step();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_CreatureMiniThroughTheRegistry(benchmark::State& state) {
    World& world = TheWorld();
    const Bytes bytes = FiveHundredRecords();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::SceneMessage::creatureMini(msg);
        state.PauseTiming();
        // Every record read: 100 players built beside the hero, all 500 queued (the monsters have
        // no table row here, so they are queued without a character, as the registry does).
        if (world.scene.characterCount() != 101 ||
            CharacterMgr::getInstance().listCharacter().size() != 500) {
            state.SkipWithError("the message was not read to its end");
            break;
        }
        world.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_CreatureMiniThroughTheRegistry)->Unit(benchmark::kMicrosecond);

void BM_CreatureMiniBytesReadOnly(benchmark::State& state) {
    const Bytes bytes = FiveHundredRecords();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        const std::int16_t count = msg.ReadShort();
        for (std::int16_t i = 0; i < count; ++i) benchmark::DoNotOptimize(SpawnRecord::Read(msg));
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_CreatureMiniBytesReadOnly)->Unit(benchmark::kMicrosecond);

// The monsters' table row in a bundle folder of its own and a ground under the 100 m the records
// stand on, in a cleared world, for as long as it lives: the other benchmarks run without either.
class MonsterGround {
public:
    MonsterGround() {
        TheWorld().Clear();
        std::string pattern = (std::filesystem::temp_directory_path() / "spawn_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        ready_ =
            WriteNormalTableRows({{"NewMonster", R"(<R id="300001" name="狼" model="9" lv="3"/>)"}}, error_);
        ground_ = host::Physics::AddBox(glm::vec3(50, -0.5f, 50), glm::vec3(120, 1, 120), WorldLayers::NAV);
    }
    ~MonsterGround() {
        host::Physics::Remove(ground_);
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        std::filesystem::remove_all(folder_);
    }
    // Whether the row and the ground are in place; where not, the benchmark is skipped with why.
    bool Ready(benchmark::State& state) const {
        if (!ready_) state.SkipWithError(error_.c_str());
        return ready_;
    }

private:
    std::filesystem::path folder_;
    std::string error_;
    bool ready_ = false;
    int ground_ = 0;
};

// A message of n monster records, every one built, registered and queued; the time per record
// grows with n only as far as a record's cost grows with the characters already standing.
void BM_MonstersBuiltPerRecord(benchmark::State& state) {
    World& world = TheWorld();
    MonsterGround ground;
    if (!ground.Ready(state)) return;
    const auto count = static_cast<std::uint32_t>(state.range(0));
    const Bytes bytes = Records(count, 0);
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::SceneMessage::creatureMini(msg);
        state.PauseTiming();
        if (world.scene.characterCount() != count + 1 ||
            CharacterMgr::getInstance().listCharacter().size() != count) {
            state.SkipWithError("not every monster was built");
            break;
        }
        world.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["records"] = count;
}
BENCHMARK(BM_MonstersBuiltPerRecord)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The resident set of the process in kB, or 0 where it cannot be read.
double ResidentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// The empty frame step in microseconds: the median of 21 batches of 100 steps, so that a moment of
// load on the machine does not stand for the step.
double EmptyStepMicros(World& world) {
    std::vector<double> batches;
    for (int batch = 0; batch < 21; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) {
            world.clock.Advance(1.0 / 30);
            world.engine.Step();
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        batches.push_back(spent.count() / 100);
    }
    std::nth_element(batches.begin(), batches.begin() + 10, batches.end());
    return batches[10];
}

// What hours of play do to the frame: 1,000 monsters spawned by one message and removed again, 50
// times over. The empty frame step and the resident memory after the fiftieth cycle against the
// same after the first (1 is flat; what the removed monsters left in the frame's lists would make
// both grow with the cycles).
void BM_SpawnAndRemovalCycles(benchmark::State& state) {
    World& world = TheWorld();
    MonsterGround ground;
    if (!ground.Ready(state)) return;
    const Bytes bytes = Records(1000, 0);
    const auto cycle = [&] {
        ByteArray msg = ByteArray::Create(bytes);
        Message::SceneMessage::creatureMini(msg);
        const bool built = world.scene.characterCount() == 1001;
        world.Clear();
        return built;
    };
    for (auto _ : state) {
        if (!cycle()) {
            state.SkipWithError("not every monster was built");
            return;
        }
        const double stepAfterOne = EmptyStepMicros(world);
        const double residentAfterOne = ResidentKilobytes();
        for (int i = 1; i < 50; ++i) cycle();
        const double stepAfterFifty = EmptyStepMicros(world);
        const double residentAfterFifty = ResidentKilobytes();
        state.SetIterationTime(stepAfterFifty * 1e-6);
        state.counters["step_us_after_1"] = stepAfterOne;
        state.counters["step_us_after_50"] = stepAfterFifty;
        state.counters["step_ratio"] = stepAfterFifty / stepAfterOne;
        state.counters["rss_kB_after_1"] = residentAfterOne;
        state.counters["rss_kB_after_50"] = residentAfterFifty;
        state.counters["rss_ratio"] = residentAfterOne > 0 ? residentAfterFifty / residentAfterOne : 0;
    }
}
BENCHMARK(BM_SpawnAndRemovalCycles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 120 players and 300 monsters around the hero, queued in a shuffled order.
struct Crowd {
    std::vector<std::shared_ptr<CharacterVo>> queue;
    std::vector<float> distances;
    Crowd() {
        World& world = TheWorld();
        world.Clear();
        std::mt19937 random(11);
        std::uniform_real_distribution<float> at(0, 100);
        for (std::int32_t id = 1000; id < 1420; ++id) {
            auto record = std::make_shared<CharacterVo>();
            record->id = id;
            record->type = id < 1120 ? 3 : 1;
            auto& object = host::GameObject::Create("c");
            object.GetTransform().SetPosition(glm::vec3(at(random), 0, at(random)));
            Character& character = id < 1120 ? static_cast<Character&>(object.AddComponent<Player>())
                                             : object.AddComponent<Monster>();
            character.characterVo = record;
            world.scene.addCharacter(character);
            queue.push_back(record);
            distances.push_back(glm::distance(glm::vec3(50, 0, 50), object.GetTransform().Position()));
        }
        std::shuffle(queue.begin(), queue.end(), random);
        std::shuffle(distances.begin(), distances.end(), random);
    }
};

Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

void BM_QueueOrder420(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    World& world = TheWorld();
    for (auto _ : state) {
        std::vector<std::shared_ptr<CharacterVo>> queue = crowd.queue;
        CharacterMgr::sortByDistance(queue, world.scene, glm::vec3(50, 0, 50));
        benchmark::DoNotOptimize(queue.data());
    }
}
BENCHMARK(BM_QueueOrder420)->Unit(benchmark::kMicrosecond);

void BM_PlainSortOf420Distances(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    for (auto _ : state) {
        std::vector<float> distances = crowd.distances;
        std::sort(distances.begin(), distances.end());
        benchmark::DoNotOptimize(distances.data());
    }
}
BENCHMARK(BM_PlainSortOf420Distances)->Unit(benchmark::kMicrosecond);

// The console report, keeping the real time per record of each monster run by its record count:
// the median when the runs are repeated, the one run otherwise.
class PerRecordReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median)) continue;
            const auto records = run.counters.find("records");
            if (records == run.counters.end() || records->second.value <= 0) continue;
            const double micros =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1 : 1e-3);
            perRecord_[static_cast<long>(records->second.value)] = micros / records->second.value;
        }
    }
    void PrintRatio(long small, long large) const {
        const auto atSmall = perRecord_.find(small);
        const auto atLarge = perRecord_.find(large);
        if (atSmall == perRecord_.end() || atLarge == perRecord_.end()) return;
        std::printf("per record: %.3f us at %ld, %.3f us at %ld; ratio %.2f (1 is flat)\n", atSmall->second,
                    small, atLarge->second, large, atLarge->second / atSmall->second);
    }

private:
    std::map<long, double> perRecord_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PerRecordReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(100, 1000);
    benchmark::Shutdown();
    return 0;
}
