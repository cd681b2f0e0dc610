// Random runs of server messages through the fifteen skill decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the slots (4002, 4003), the genre (4020 to 4024), the life skills
// (4030 to 4033) and the practice (4040 to 4043) each read or fail as malformed data on the model
// the messages before left, never a crash or a sanitizer report. After each message the model's
// answers and both red tips are asked. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Genre skills 1 to 4 of genres 1 and 2 (with breakthrough cost rows 1 to 3, one of them broken),
// skills 1 to 8 of both kinds, the genres, the level rows and the slot tip's level range.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "skill_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::string skills, tree, levels;
        for (int id = 1; id <= 8; ++id)
            skills += "<R id=\"" + std::to_string(id) + "\" skillType=\"" + std::to_string(id % 3) +
                      "\" baseSkillId=\"" + std::to_string(id % 4) + "\" skillCd=\"" +
                      std::to_string(id * 700) +
                      "\" descrip=\"{0}{1}{2}\" descripParam=\"f|1|1.5|2,f|2|3|4|5|6,f|3|x\"/>";
        for (int id = 1; id <= 4; ++id)
            tree += "<R id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(1 + id % 2) +
                    "\" activeSkillId=\"1|2|3\" maxLv=\"2\" costSchoolPoint=\"" + std::to_string(id) +
                    "\" needLv=\"" + std::to_string(id * 5) + "\" needPreSchoolPoint=\"1\" needPreSkill=\"" +
                    (id > 2 ? "1|2" : "") + "\" breakLv=\"3\" needGoods=\"1|2|x\"/>";
        for (int lv = 1; lv <= 100; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" skillUpCostSilver=\"" + std::to_string(lv) +
                      "\" skillUpCostExperience=\"" + std::to_string(lv) + "\"/>";
        host::BundleWriter writer;
        writer.Add("Config/Normal/NewSkill.xml", "<RECORDS>" + skills + "</RECORDS>");
        writer.Add("Config/Normal/SchoolSkill.xml", "<RECORDS>" + tree + "</RECORDS>");
        writer.Add("Config/Normal/NewLvConfig.xml", "<RECORDS>" + levels + "</RECORDS>");
        writer.Add(
            "Config/Normal/School.xml",
            R"(<RECORDS><R id="1" name="a" career="1" unlockLv="1"/><R id="2" name="b" career="1" unlockLv="1"/></RECORDS>)");
        writer.Add(
            "Config/Normal/BreakCost.xml",
            R"(<RECORDS><R id="1" cost="1|1" addVal="5" breakPro="1|2"/><R id="2" cost="x" addVal="1" breakPro=""/></RECORDS>)");
        writer.Add("Config/Normal/SystemParam.xml", R"(<RECORDS><R id="329" param="1|99"/></RECORDS>)");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<SkillProxy>());
        RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.level = 50;
        role.clan = 1;
        const CommandManager::Registration decoders[] = {&Message::SkillMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        Message::SkillMessage::isReset = false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    SkillProxy* skills = world.facade.RetrieveProxy<SkillProxy>();
    DispatchMessageRuns(data, size, [&] {
        for (std::int32_t behaviour = 0; behaviour < 7; ++behaviour)
            skills->GetSkillIdByBreakThrough(skills->getSkillIDByBehaviour(behaviour));
        skills->IsSlotCanUpgrade();
        skills->AllSlotsLvTotal();
        skills->genreSkillsVO.RemainPoint(skills->genreSkillsVO.curGenreId);
        skills->trainSkillsVO.remainPoint();
        SkillRedTips::CheckSoltUpgradeRedTip(*skills);
        SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    });
    return 0;
}
