// The devour tab's one-key pick: 60 untrained candidates against an awakening cap they cannot
// reach, over 100 training rows, so that every candidate is taken with a fresh preview before it
// (each preview walks the rows and sums the picks so far), then the level, growth and skill texts
// are drawn. Against as many bare previews of the same model and rows: what the tab adds to the
// walk itself.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/devour/AwakeningPreview.h"
#include "features/companions/window/devour/TovanDevourViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/VipProxy.h"

namespace {

constexpr int kCandidates = 60;
constexpr int kTrainingRows = 100;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    static const bool written = [] {
        std::string rows;
        for (int eat = 0; eat < kTrainingRows; ++eat)
            rows += "<R id=\"" + std::to_string(eat + 1) + "\" Quality=\"" + (eat == 0 ? "3" : "0") +
                    "\" Eat=\"" + std::to_string(eat) + "\" EatExp=\"100\"/>";
        WriteBenchTables(
            "devour_onekey_bench",
            {
                {"Config/Normal/Hero.xml",
                 // The table reads its columns from the first row: both rows carry them all.
                 R"(<RECORDS><R id="1001" quality="3" EatExp="100" attackAptitudeMin="800" )"
                 R"(defendAptitudeMin="800" fireAptitudeMin="800" lifeAptitudeMin="800" preciseAptitudeMin="800" )"
                 R"(tenacityAptitudeMin="800" ActiveSkill="0|0,1|50,2|13,1|20,3|0|1301" )"
                 R"(ActiveSkillClient="13|1,1301|2"/><R id="1003" quality="2" EatExp="100" )"
                 R"(attackAptitudeMin="500" defendAptitudeMin="500" fireAptitudeMin="500" lifeAptitudeMin="500" )"
                 R"(preciseAptitudeMin="500" tenacityAptitudeMin="500" ActiveSkill="" ActiveSkillClient=""/></RECORDS>)"},
                {"Config/Normal/HeroTrain.xml", "<RECORDS>" + rows + "</RECORDS>"},
                {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="443" param="3|90"/></RECORDS>)"},
                {"Config/Normal/Vip.xml",
                 R"(<RECORDS><R id="1" level="0" exp="10" function="9|1"/></RECORDS>)"},
            });
        return true;
    }();
    (void)written;
}

// The companion in battle at awakening level 0 and the 60 candidates, the devour tab open on it.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    TovanProxy* model = nullptr;
    TovanDevourViewMediator* tab = nullptr;
    Client() {
        WriteTables();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        facade.RegisterProxy(std::make_unique<VipProxy>());
        facade.RetrieveProxy<VipProxy>()->CreateConfigs();
        facade.RetrieveProxy<VipProxy>()->UpdateCurrentVip(0);
        facade.RegisterMediator(std::make_unique<TovanDevourViewMediator>());
        model = facade.RetrieveProxy<TovanProxy>();
        tab = dynamic_cast<TovanDevourViewMediator*>(facade.RetrieveMediator(TovanDevourViewMediator::NAME));
        auto current = std::make_shared<TovanVO>();
        current->id = 5001;
        current->templateId = 1001;
        current->lv = 30;
        current->growth = 1000;
        model->tovanVOList.push_back(current);
        for (int i = 0; i < kCandidates; ++i) {
            auto vo = std::make_shared<TovanVO>();
            vo->id = 6001 + i;
            vo->templateId = 1003;
            vo->lv = 1;
            vo->order = -1;
            vo->attackApCur = vo->defenceApCur = vo->fireApCur = 500;
            vo->lifeApCur = vo->preciseApCur = vo->tenacityApCur = 500;
            model->tovanVOList.push_back(std::move(vo));
        }
        model->curTovanVO = current;
        auto& view = host::GameObject::Create("TovanDevourView").AddComponent<TovanDevourView>();
        facade.SendNotification("OPEN_TOVAN_DEVOUR_VIEW", static_cast<BaseUIView*>(&view));
    }
};

void BM_DevourOneKeyPick(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        client.model->TempDevourList.clear();
        client.tab->OneKeyAdd();
        benchmark::DoNotOptimize(client.model->TempDevourList.size());
    }
    if (client.model->TempDevourList.size() != kCandidates)
        state.SkipWithError(("every candidate should be taken, not " +
                             std::to_string(client.model->TempDevourList.size()) +
                             (client.tab->view() ? "" : " (no view)"))
                                .c_str());
}
BENCHMARK(BM_DevourOneKeyPick);

// The previews the one-key pick makes (one before, one before each of the 60 and one that ends the
// loop, one for the texts), each over the picks as they then stood.
void BM_DevourBarePreviews(benchmark::State& state) {
    Client client;
    const TovanVO& current = *client.model->curTovanVO;
    const std::vector<HeroTrainPo>& rows = StaticDataManager::Instance().GetStaticData<HeroTrainPo>();
    const std::int32_t base = AwakeningPreview::BaseCap("3|90", 3);
    for (auto _ : state) {
        std::int64_t picked = 0;
        bool more = AwakeningPreview::Compute(current, base, picked, rows).allowsMore;
        for (int i = 0; i <= kCandidates; ++i) {
            more = AwakeningPreview::Compute(current, base, picked, rows).allowsMore;
            picked += i < kCandidates ? 100 : 0;
        }
        more = AwakeningPreview::Compute(current, base, picked, rows).allowsMore && more;
        benchmark::DoNotOptimize(more);
    }
}
BENCHMARK(BM_DevourBarePreviews);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_DevourOneKeyPick", "BM_DevourBarePreviews"}});
}
