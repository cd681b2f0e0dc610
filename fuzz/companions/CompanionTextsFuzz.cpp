// Random table texts through the companion window's readers: the input is split at newlines into
// a placement vector (the model's position, scale and camera), the least levels of the experience
// items (SystemParam 238), the aptitude scale (SystemParam 423), the experience-item list
// (SystemParam 27), a skill's `descripParam` for the skill tip, and the skill tip's body as the
// tip's mediator hears it; the remaining bytes give aptitude values and caps for the bars and a
// position for the skill tip's text. The parameters and the skill are written into their tables,
// so that the companion model reads the item list and the levels as it does for its red points and
// its feed check, and the opened tip reads its body, then the skill's description; the tip never
// lands at a position that is no number. Every input meets a fresh process.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanSkillTips.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

constexpr std::size_t kLines = 7;
constexpr std::int32_t kSkill = 11;

// One folder for the whole run; each input rewrites its bundle.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("companion_texts");
    return folder;
}

void WriteTables(const std::vector<std::string>& lines) {
    host::BundleWriter writer;
    writer.Add("Config/Normal/SystemParam.xml", "<RECORDS><R id=\"27\" param=\"" + XmlAttribute(lines[3]) +
                                                    "\"/><R id=\"238\" param=\"" + XmlAttribute(lines[1]) +
                                                    "\"/><R id=\"423\" param=\"" + XmlAttribute(lines[2]) +
                                                    "\"/></RECORDS>");
    writer.Add(
        "Config/Normal/HeroSkill.xml",
        "<RECORDS><R id=\"" + std::to_string(kSkill) +
            "\" name=\"a\" type=\"2\" quality=\"3\" icon=\"i\" descrip=\"{0} {1} {2}\" descripParam=\"" +
            XmlAttribute(lines[4]) + "\" skillId=\"9011\"/></RECORDS>");
    writer.Add(
        "Config/Normal/HeroTrain.xml",
        R"(<RECORDS><R id="1" Reincarnation="0" Quality="3" Break="2" Mlv="60" Common="2100"/></RECORDS>)");
    std::string error;
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

struct World : FuzzWorld {
    explicit World(const std::vector<std::string>& lines) {
        WriteTables(lines);
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        facade.RegisterMediator(std::make_unique<TovanSkillTipsMediator>());
        // The items the list names in the seeds, so that the levels are read beside them.
        for (std::int32_t id = 106000; id <= 106004; ++id) {
            auto item = std::make_shared<ItemVO>();
            item->itemId = id;
            item->num = 3;
            facade.RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(std::move(item));
        }
    }
    TovanSkillTipsMediator& tips() {
        return *dynamic_cast<TovanSkillTipsMediator*>(facade.RetrieveMediator(TovanSkillTipsMediator::NAME));
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
};

// The body as the tip's mediator reads it on the opened tip; where the tip stands stays a number.
void ShowTip(World& world, const std::string& body) {
    TovanSkillTipsMediator& tips = world.tips();
    tips.InitPos(body);
    tips.InitView();
    if (TovanSkillTips* tip = tips.view()) {
        const auto at = tip->GetGameObject().GetTransform().Position();
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = InputLines(data, size, kLines);
    World world(lines);
    (void)TovanShowViewMediator::Placement(lines[0]);
    for (std::int32_t item = 106000; item <= 106004; ++item)
        (void)TovanShowViewMediator::LeastLevelIn(lines[1], item);
    (void)TovanInfoViewMediator::AptitudeScaleOf(lines[2]);
    (void)TovanSkillTipsMediator::DescripParams(lines[4], 7, 250, 1000);
    (void)TovanSkillTipsMediator::DescripParams(lines[4], std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min(), -1);

    // The item list and the levels as the model reads them from its tables.
    TovanProxy* model = world.facade.RetrieveProxy<TovanProxy>();
    for (const std::int32_t level : {0, 1, 30, std::numeric_limits<std::int32_t>::max()}) {
        auto vo = std::make_shared<TovanVO>();
        vo->id = 5000 + level % 1000;
        vo->lv = level;
        vo->isFight = 1;
        model->tovanVOList = {vo};
        (void)model->checkNumAndLevel(*vo);
        (void)model->GetTovanRedPoint();
        (void)model->getFightHeroHaveRedPoint();
    }
    model->tovanVOList.clear();

    // The tip opens on the raw body, as the information tab's press would open it.
    world.facade.SendNotification(NotificationConstant::SHOW_TOVAN_SKILLTIPS, lines[5]);
    for (int i = 0; i < 5 && !world.tips().view(); ++i) world.Frame();
    ShowTip(world, lines[5]);

    host::GameObject& textObject = host::GameObject::Create("text");
    host::GameObject& barObject = host::GameObject::Create("bar");
    host::Text& text = textObject.AddComponent<host::Text>();
    host::Image& bar = barObject.AddComponent<host::Image>();
    barObject.GetOrAddComponent<host::RectTransform>();
    std::size_t at = 0;
    const std::string& rest = lines[6];
    while (at < rest.size()) {
        const auto current = ReadRaw<std::int32_t>(rest, at);
        const auto cap = ReadRaw<std::int32_t>(rest, at);
        const auto highest = ReadRaw<float>(rest, at);
        TovanInfoViewMediator::SetZiZhiInfo(&text, &bar, current, cap, highest);
        TovanVO vo;
        vo.lv = current;
        vo.real_bone = cap;
        ShowTip(world, TovanInfoViewMediator::SkillTipsText(highest, -highest, kSkill, vo));
        ShowTip(world, TovanInfoViewMediator::SkillTipsText(highest, -highest, cap, vo));
    }
    return 0;
}
