// Random runs of server messages through the marriage decoders (the record, divorce, the couple
// task, the confirmation's answers, the partner leaving and the roses; the ceremony, its red
// packets, candy, fireworks and end; the invitation and its withdrawal; the wedding list and the
// parade, with the hero in the parade scene), with the ceremony screen and the invitation card
// listening, dispatched through the command table as the network manager does, each read or
// failing as malformed data on the models the messages before left, never a crash or a sanitizer
// report. After each message the questions other features ask are asked, and the ceremony's clocks
// run a second. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>

#include "core/net/CommandManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/MarryMessage.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/ceremony/CeremonyDump.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/confirm/MarryConfirmMessage.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "features/marriage/parade/MarryWeddingMessage.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MarryProxy>());
        facade.RegisterProxy(std::make_unique<MarryConfirmProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<MarryingProxy>());
        facade.RegisterProxy(std::make_unique<MarryInvitationProxy>());
        facade.RegisterMediator(std::make_unique<MarryingMediator>());
        facade.RegisterMediator(std::make_unique<MarryInvitationMediator>());
        facade.RegisterProxy(std::make_unique<MarryWeddingProxy>());
        // The hero in the parade scene, so that a parade hides, moves and shows the couple.
        SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->roleId = 2;
        scene.setHero(&hero);
        ScenePo parade;
        parade.id = MarryWeddingProxy::kParadeScene;
        SceneController::curScenePo = parade;
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        // The player and a partner, so that the couple is built from a team.
        auto team = std::make_shared<TeamSVO>();
        for (const std::int64_t id : {std::int64_t{2}, std::int64_t{7}}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == 2;
            member->IsCaptain = id == 2;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->m_MyTeam = team;
        const CommandManager::Registration decoders[] = {
            &Message::MarryMessage::RegisterDecoders, &Message::MarryConfirmMessage::RegisterDecoders,
            &Message::MarryingMessage::RegisterDecoders, &Message::MarryInvitationMessage::RegisterDecoders,
            &Message::MarryWeddingMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(World& world) {
    MarryProxy* marry = world.facade.RetrieveProxy<MarryProxy>();
    for (const std::int64_t role : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{7}})
        (void)marry->CheckIsLover(role);
    (void)marry->CheckIfMarry();
    (void)marry->CheckIfCanGetTask();
    MarryConfirmProxy* confirm = world.facade.RetrieveProxy<MarryConfirmProxy>();
    if (confirm->m_curAgree) (void)confirm->VowText(confirm->m_curAgree->Step);
    world.clock.Advance(1.0);
    world.engine.Step();
    TimerController::Instance().update();
    std::ostringstream dump;
    CeremonyDump::Write(dump, world.facade);
    const MarryInvitationProxy* invitation = world.facade.RetrieveProxy<MarryInvitationProxy>();
    if (invitation->m_miv) (void)invitation->m_miv->HusbandName.size();
    MarryWeddingProxy* weddings = world.facade.RetrieveProxy<MarryWeddingProxy>();
    (void)weddings->isMarryMajorCharacterDemenstrationCheck(true);
    for (const std::int32_t car : {201003911, 201003916, 201003917})
        (void)weddings->getDemonstartionCarName(car);
    weddings->requestUseCandy(1);
    weddings->requestDemonstrationEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [&] { Ask(world); });
    return 0;
}
