// Random system parameters through the practice pages' readings: the input is split at NUL bytes
// into parameters 8 to 11 (the group caps and the practice level caps by role level), 22 (the
// experience fruits) and 23 (the price of a resource use), and a value text read back as a number.
// The skill model loads the caps and grades from them as the practice page does, and every cap,
// fruit and price is read as the page reads it: never a crash or a sanitizer report. Every input
// meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/practice/PracticeParams.h"
#include "fuzz/FreshProcess.h"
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

constexpr int kParams[] = {8, 9, 10, 11, 22, 23, 24, 25};

const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "practice_param_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        std::string params;
        for (int id : kParams) params += "<R id=\"" + std::to_string(id) + "\" param=\"\"/>";
        writer.Add("Config/Normal/SystemParam.xml", "<RECORDS>" + params + "</RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t index = 0;
    for (std::size_t i = 0; i < size && index < count; ++i) {
        if (data[i] == 0)
            ++index;
        else
            texts[index] += static_cast<char>(data[i]);
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    host::BundleRegistry::SetFolder(TableFolder());
    std::string error;
    host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<SkillProxy>());
    SkillProxy* skills = facade.RetrieveProxy<SkillProxy>();
    const std::vector<std::string> texts = Texts(data, size, 7);
    StaticDataManager& tables = StaticDataManager::Instance();
    for (std::size_t i = 0; i < 6; ++i) {
        SystemParamPo* row = tables.GetStaticData<SystemParamPo>(kParams[i]);
        if (!row) std::abort();
        row->param = texts[i];
    }
    TrainVO& train = skills->trainSkillsVO;
    for (std::int32_t level : {0, 1, 40, 100}) {
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = level;
        skills->LoadAllPoint();
        skills->LoadTrainLimit();
        skills->UpdateGrade();
        for (const std::vector<std::int32_t>* list :
             {&train.firstTrainLimit, &train.secondTrainLimit, &train.thirdTrainLimit, &train.tranLevelLimit})
            for (std::int32_t grade : {train.m_firstTrainGrade, train.m_secondTrainGrade,
                                       train.m_thirdTrainGrade, train.m_tranLevelGrade, -1, 1 << 30})
                (void)PracticeParams::At(*list, grade);
    }
    (void)PracticeParams::ReadLevelTexts(texts[3]);
    (void)PracticeParams::ReadFruits(texts[4]);
    const PracticeParams::ResourcePrice price = PracticeParams::ReadResourcePrice(texts[5]);
    // The window writes ten times each price into a text, which the page reads back.
    (void)PracticeParams::Amount(std::to_string(price.contributionAmount * 10));
    (void)PracticeParams::Amount(std::to_string(price.copperAmount * 10));
    (void)PracticeParams::Amount(texts[6]);
    const double value = PracticeParams::NumberBeforePercent(texts[6]);
    (void)PracticeParams::PercentText(value);
    (void)PracticeParams::PercentText(value * 1e300);
    return 0;
}
