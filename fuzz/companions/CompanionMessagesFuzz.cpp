// Random server messages through every companion decoder into a companion model, each a length
// byte then the message (command id first), with the companion tables loaded and an item model
// holding experience items and fragments. After each message the model is asked what the screens
// and the HUD ask: the display order, levels, scores, red points, checks and the per-frame revive
// check, on the manual clock that a byte of the input moves. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/companions/model/TovanMessage.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

// The rows are linked by their ids: fragment 2001 is the Piece of hero 1001, and 106001 and 106002
// are named by both or one of HeroBreak's Cost2 and SystemParam 27, so the items the world holds
// match them. Some values are malformed or left out on purpose of coverage: a Cost2 of "bad", an
// "x" in the item list, a hero without aptitudes.
const std::filesystem::path& Tables() {
    // The static local writes the folder on the first input only; later inputs in the same process
    // read the same files, so nothing may change them between inputs.
    static const std::filesystem::path folder = WriteTableFolder(
        "companion_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/Hero.xml",
          R"(<RECORDS><R id="1001" quality="3" Piece="2001" namehigh="190" attackAptitudeMin="800" )"
          R"(defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" )"
          R"(tenacityAptitudeMin="300"/><R id="1002" quality="4" Piece="2002"/></RECORDS>)"},
         {"Config/Normal/HeroTrain.xml",
          R"(<RECORDS><R id="1" Reincarnation="0" Quality="3" Break="2" Mlv="60" Common="2100"/>)"
          R"(<R id="2" Reincarnation="1" Quality="3" Break="2" Mlv="90" Common="2100"/></RECORDS>)"},
         {"Config/Normal/HeroBreak.xml",
          R"(<RECORDS><R id="1" Break="0" Cost1="5" Up="1000" Cost2="106001|2,100002|100"/>)"
          R"(<R id="2" Break="1" Cost1="8" Up="1000" Cost2="bad"/></RECORDS>)"},
         {"Config/Normal/HeroSkill.xml",
          R"(<RECORDS><R id="11" type="3" quality="4" skillId="9011" tag="1"/><R id="12" quality="3" tag="1"/></RECORDS>)"},
         {"Config/Normal/NewLvConfig.xml", R"(<RECORDS><R id="40" usePet="3"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="27" param="106001|106002|x"/><R id="238" param="1|30"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    // The base takes the table folder, so the tables are written before the proxies below are
    // registered.
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        // Level 40 is the id of the one NewLvConfig row, so a lookup by the role's level finds it.
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
        // Three of each item: 106001 and 106002 appear in SystemParam 27, and 2001 is the Piece of
        // hero 1001.
        for (std::int32_t id : {106001, 106002, 2001}) {
            auto item = std::make_shared<ItemVO>();
            item->itemId = id;
            item->num = 3;
            facade.RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(std::move(item));
        }
        const CommandManager::Registration decoders[] = {&Message::TovanMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no step byte, and size - 1 below would wrap round to a huge length.
    if (size == 0) return 0;
    World world;
    TovanProxy* model = world.facade.RetrieveProxy<TovanProxy>();
    // Dividing by 8.0 keeps fractions: byte 0 leaves the clock still, 4 gives half a second, 255
    // gives 31.875 seconds. The same step follows every message of the input.
    const double step = data[0] / 8.0;
    DispatchMessageRuns(data + 1, size - 1, [&] {
        // The clock moves before the engine steps and the model updates, so both see the new time.
        world.clock.Advance(step);
        world.engine.Step();
        model->Update();
        (void)model->GetTovanBagList();
        (void)model->GetTovanRedPoint();
        (void)model->getFightHeroHaveRedPoint();
        (void)model->getFightHeroCanCulture();
        (void)model->getFightHeroCanDev();
        (void)model->IsUseTovanItem();
        // The loop dereferences each entry unchecked, so a decoder that left a null in the list
        // would show up here.
        for (const TovanProxy::Tovan& vo : model->tovanVOList) {
            (void)TovanProxy::getTovanLevel(vo.get());
            (void)TovanProxy::GetPingFen(vo.get());
            (void)TovanProxy::GetTovanShouDongSkillId(vo.get());
            (void)TovanProxy::canBreach(*vo);
            (void)model->getCanDevourTovan(*vo);
            (void)model->checkNumAndLevel(*vo);
            (void)vo->GetDeadTime();
        }
        // The fighter may be unset, unlike the listed entries, hence the test.
        if (model->curFightingTovan) (void)model->curFightingTovan->GetDeadTime();
        // Set last, so the selection meets the next message and its queries: the last of the list,
        // or null when the list is empty.
        model->curTovanVO = model->tovanVOList.empty() ? nullptr : model->tovanVOList.back();
        (void)model->getSkillCanUse(12);
    });
    return 0;
}
