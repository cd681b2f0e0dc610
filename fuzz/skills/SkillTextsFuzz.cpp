// Random table texts through the skill rows' readings: the input is split at NUL bytes into a
// description parameter list, a slot's upEffect, a genre skill's needGoods, a breakthrough's
// breakPro and cost, and system parameters 329 and 332 (with the practice grades of 8 to 11). Each
// is read as the model reads it, never a crash or a sanitizer report. Every input meets a fresh
// process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "features/skills/SkillSeatPo.h"
#include "fuzz/FreshProcess.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

// The constructor runs InitializeFacade, so the facade is set up before the entry point registers
// its three proxies on it.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// One row of each table the texts go into; the texts are written into the rows in place.
const std::filesystem::path& TableFolder() {
    // Runs once per process; later inputs reuse the same bundle. It can stay fixed because the
    // texts go into loaded rows and never into the XML, so quotes or angle brackets in them need
    // no escaping.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "skill_text_fuzz_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own buffer,
        // and pattern holds the real folder path afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        // The description mixes numbered slots, a slot that is not a number and doubled braces, so
        // a parameter list meets each of these forms.
        writer.Add(
            "Config/Normal/NewSkill.xml",
            R"(<RECORDS><R id="1" descrip="{0}{1}{2}{3}{x}{{}}" descripParam="" skillType="1"/></RECORDS>)");
        writer.Add(
            "Config/Normal/SchoolSkill.xml",
            R"(<RECORDS><R id="1" type="1" needGoods="" needPreSkill="" breakLv="9" maxLv="5"/></RECORDS>)");
        writer.Add("Config/Normal/School.xml", R"(<RECORDS><R id="1" career="1" unlockLv="1"/></RECORDS>)");
        writer.Add("Config/Normal/SkillSeat.xml", R"(<RECORDS><R id="1" career="1" seat="2"/></RECORDS>)");
        writer.Add("Config/Normal/BreakCost.xml", R"(<RECORDS><R id="1" cost="" breakPro=""/></RECORDS>)");
        writer.Add("Config/Normal/NewLvConfig.xml",
                   R"(<RECORDS><R id="1" skillUpCostSilver="0"/></RECORDS>)");
        std::string params;
        // Rows 24 and 25 exist but keep their empty param, as no text is written to them below.
        for (int id : {8, 9, 10, 11, 24, 25, 329, 332})
            params += "<R id=\"" + std::to_string(id) + "\" param=\"\"/>";
        writer.Add("Config/Normal/SystemParam.xml", "<RECORDS>" + params + "</RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// The result has exactly count entries, so callers may index it without checking. With a count of
// 7, the bytes a, NUL, NUL, b give "a", "", "b" and four empty texts.
std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t index = 0;
    // The test on index ends the loop at the seventh NUL, before texts[7] could be touched; bytes
    // after it are dropped.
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
    // Declared first and so destroyed last, after the facade, the engine and the clock that the
    // engine was given.
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    host::BundleRegistry::SetFolder(TableFolder());
    std::string error;
    host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
    facade.RegisterProxy(std::make_unique<SkillProxy>());
    SkillProxy* skills = facade.RetrieveProxy<SkillProxy>();
    RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
    // Level and clan are fixed, so that two inputs differ in their texts alone.
    role.level = 30;
    role.clan = 1;
    const std::vector<std::string> texts = Texts(data, size, 7);
    StaticDataManager& tables = StaticDataManager::Instance();
    NewSkillPo* skill = tables.GetStaticData<NewSkillPo>(1);
    SchoolSkillPo* tree = tables.GetStaticData<SchoolSkillPo>(1);
    SkillSeatPo* seat = tables.GetStaticData<SkillSeatPo>(1);
    BreakCostPo* cost = tables.GetStaticData<BreakCostPo>(1);
    SystemParamPo* p329 = tables.GetStaticData<SystemParamPo>(329);
    SystemParamPo* p332 = tables.GetStaticData<SystemParamPo>(332);
    // A missing row means the fixture failed to load, not that a text was bad, so the run aborts
    // before any of these pointers is written through.
    if (!skill || !tree || !seat || !cost || !p329 || !p332) std::abort();
    skill->descripParam = texts[0];
    SkillProxy::createSkillDes(1);
    seat->upEffect = texts[1];
    // Only exceptions derived from std::exception count as a refused text; anything else thrown
    // still ends the run.
    try {
        seat->Load();
    } catch (const std::exception&) {
        // A number that does not parse fails the table's load; the row is then not used.
    }
    tree->needGoods = texts[2];
    // A negative count is tried too, as well as 0 to 3, whatever number of entries needGoods
    // holds.
    for (std::int32_t made = -1; made < 4; ++made) SkillProxy::BreakCostIdOf(1, made);
    cost->breakPro = texts[3];
    cost->Chance(std::nullopt);
    cost->Chance(5);
    cost->cost = texts[4];
    cost->CostOf();
    p329->param = texts[5];
    p332->param = texts[6];
    // Rows 8 and 10 take texts[5], rows 9 and 11 take texts[6], the same two texts that 329 and
    // 332 received, so seven texts are enough.
    for (std::int32_t id : {8, 9, 10, 11})
        if (SystemParamPo* grade = tables.GetStaticData<SystemParamPo>(id)) grade->param = texts[5 + id % 2];
    // No server message fills the model here, so one slot and one genre skill are set by hand to
    // give the red tip checks something to examine.
    skills->listSkills = std::vector<SkillSlotVo>{{1, 1, 1}};
    skills->genreSkillsVO.curGenreId = 1;
    skills->genreSkillsVO.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{1, 5, 0, 0}};
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    // These calls must follow the writes to rows 8 to 11, or they would read the empty params of
    // the bundle.
    skills->LoadTrainLimit();
    skills->UpdateGrade();
    skills->LoadAllPoint();
    return 0;
}
