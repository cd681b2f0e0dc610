// Random runs of the camp messages (19301 to 19309) and the camp PvP messages (18428, 18429)
// through the registered decoders, each a length byte then the message (command id first). The
// first byte picks whether the role has a camp (bit 0) and whether the rank table holds the rank
// the messages name (bit 1). After each message the model is asked what the activity hall asks
// (both red points), and the stronghold bar and the fight panel take the scores as the HUD's
// widgets would. Each message reads or fails as malformed data, never a crash or a sanitizer
// report, and every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/camp/CampMessage.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/change/ChangeCampMediator.h"
#include "features/battle/camp/fight/CampFightInfoMediator.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"

namespace {

std::filesystem::path Tables(bool ranks) {
    const std::string grades = ranks ? R"(<R id="1" groupId="1" name="初出茅庐" needGradePoint="0"/>)"
                                       R"(<R id="2" groupId="1" name="小有名气|一段" needGradePoint="100"/>)"
                                       R"(<R id="109" groupId="5" name="一代宗师|九段" needGradePoint="-5"/>)"
                                     : "";
    return WriteTableFolder(
        ranks ? "camp_messages_ranks" : "camp_messages_bare", StaticDataManager::kNormalBundle,
        {{"Config/Normal/PvpGrade.xml", "<RECORDS>" + grades + "</RECORDS>"},
         {"Config/Normal/NewItem.xml", R"(<RECORDS><R id="1001" name="金疮药"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="402" param="1001|x|"/><R id="405" param="0"/>)"
          R"(<R id="406" param="-3"/><R id="407" param="1|2,x|,,9"/></RECORDS>)"}});
}

const std::filesystem::path& Folder(bool ranks) {
    static const std::filesystem::path with = Tables(true);
    static const std::filesystem::path without = Tables(false);
    return ranks ? with : without;
}

struct World : FuzzWorld {
    explicit World(std::uint8_t road) : FuzzWorld(Folder((road & 2) != 0)) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<CampProxy>());
        facade.RegisterMediator(std::make_unique<ChangeCampMediator>());
        facade.RegisterMediator(std::make_unique<CampFightInfoMediator>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        if (road & 1) facade.RetrieveProxy<CampProxy>()->m_campVO.m_camp = 2;
        InstallCampSeams();
        CampMessage::RegisterDecoders(CommandManager::Instance());
        host::GameObject& hud = host::GameObject::Create("MainUIPrefab");
        facade.SendNotification(
            "OPEN_CAMPFIGHTINFO_PANEL",
            host::Handle<CampFightInfoPanel>(
                &host::GameObject::Create("CampFightInfo", &hud).AddComponent<CampFightInfoPanel>()));
        facade.SendNotification(
            "INIT_CAMPPVPBAR", host::Handle<CampPVPBar>(
                                   &host::GameObject::Create("CampPVPBar", &hud).AddComponent<CampPVPBar>()));
        facade.SendNotification("SET_CAMPFIGHTINFOPANEL_VIS", true);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world(data[0]);
    const CampProxy* camp = world.facade.RetrieveProxy<CampProxy>();
    DispatchMessageRuns(data + 1, size - 1, [&world, camp] {
        (void)camp->haveRewardToReceive();
        (void)camp->canGradePointExp();
        world.facade.SendNotification("UPDATA_CAMPFIGHTINFO");
        world.clock.Advance(1.0 / 30);
        world.engine.Step();
    });
    return 0;
}
