/*
 * Adds the map, player-interaction and GM classes to the class catalog, then fills the function
 * slots through which other subsystems reach the revive and tavern proxies. The catalog gets the
 * proxies first, then the message decoders, then the mediators. The slot functions capture nothing
 * and look their proxy up on each call, so they do not depend on a proxy being there when they are
 * installed. While there is none, they answer false or 0, or do nothing.
 */
#include "map/RegisterMapClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "features/chat/ChatSeams.h"
#include "features/circle/CircleSeams.h"
#include "features/items/model/ItemSeams.h"
#include "hud/MainUISeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/skill/SkillAreaSeams.h"
#include "map/area/MapViewMediator.h"
#include "map/devtools/GMMediator.h"
#include "map/devtools/GMProxy.h"
#include "map/devtools/PerformanceControllerMediator.h"
#include "map/devtools/PerformanceControllerProxy.h"
#include "map/devtools/SendRequestViewMediator.h"
#include "map/devtools/SendRequestViewProxy.h"
#include "map/emotes/AnimationActionMediator.h"
#include "map/media/VoiceProcess.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationMessage.h"
#include "map/operation/RoleOperationProxy.h"
#include "map/prompt/ArtsDynamicPromptMediator.h"
#include "map/revive/ReviveMediator.h"
#include "map/revive/ReviveMessage.h"
#include "map/revive/ReviveProxy.h"
#include "map/tavern/BotMediator.h"
#include "map/tavern/BotProxy.h"
#include "world/HeroSeams.h"
#include "world/SceneMoveSeams.h"

// Map, player interaction and GM tools. Every class is built. The GM tool, the request sender and
// the robot window are whole only in builds with the developer tools; other builds register inert
// classes in their rows (no shortcut, window or request). The proxies each constructor looks up are
// in core/facade/ConstructorLookups.cpp. Reads: RechargeSeams getOrder (the GM tool's store order).
void RegisterMapClasses(ClassCatalog& catalog) {
    catalog.AddProxy<PerformanceControllerProxy>();
    catalog.AddProxy<SendRequestViewProxy>();
    catalog.AddProxy<GMProxy>();
    catalog.AddProxy<RoleOperationProxy>();
    catalog.AddProxy<ReviveProxy>();
    catalog.AddProxy<BotProxy>();
    catalog.AddDecoders(&Message::RoleOperationMessage::RegisterDecoders);
    catalog.AddDecoders(&ReviveMessage::RegisterDecoders);
    catalog.AddMediator<GMMediator>();
    catalog.AddMediator<SendRequestViewMediator>();
    catalog.AddMediator<PerformanceControllerMediator>();
    catalog.AddMediator<ArtsDynamicPromptMediator>();
    catalog.AddMediator<MapViewMediator>();
    catalog.AddMediator<RoleOperationMediator>();
    catalog.AddMediator<AnimationActionMediator>();
    catalog.AddMediator<ReviveMediator>();
    catalog.AddMediator<BotMediator>();
    InstallReviveAndTavernSeams();
    // The span does not own its bytes, so the caller has to keep them alive for the length of the
    // call.
    CircleSeams::Instance().voiceSamples = [](std::span<const std::uint8_t> bytes) {
        return VoiceProcess::SetData(bytes);
    };
}

namespace {

// May be null: each slot below tests the result before using it, and none of them keeps the
// pointer between calls.
BotProxy* Bot() { return BotProxy::Current(); }

}  // namespace

void InstallReviveAndTavernSeams() {
    // Writes the proxy's field directly. A death reported while no revive proxy exists is dropped,
    // not kept for a later one.
    SceneMoveSeams::Instance().setRoleDied = [](bool died) {
        if (ReviveProxy* revive = ReviveProxy::Current()) revive->m_roleDied = died;
    };
    HeroSeams& hero = HeroSeams::Instance();
    // The slot's signature passes the hero, but the tavern's three checks take no argument, so the
    // parameter stays unnamed here and in the next two.
    hero.validateHeroInBotArea = [](Hero&) {
        if (BotProxy* bot = Bot()) bot->validateHeroInBotArea();
    };
    hero.validateHeroInSceneDescArea = [](Hero&) {
        if (BotProxy* bot = Bot()) bot->validateHeroInSceneDescArea();
    };
    hero.validateHeroInSceneCloseToNpcArea = [](Hero&) {
        if (BotProxy* bot = Bot()) bot->validateHeroInSceneCloseToNpcArea();
    };
    ChatBarSeams& bar = ChatBarSeams::Instance();
    // The && stops at a null proxy, so the chat bar then reads "not in the area".
    bar.inBotArea = [] {
        BotProxy* bot = Bot();
        return bot && bot->inBotArea();
    };
    bar.inBot = [] {
        const BotProxy* bot = Bot();
        return bot && bot->InBot();
    };
    bar.botLeftTime = [] {
        const BotProxy* bot = Bot();
        return bot ? bot->currentLeftTime : 0;
    };
    bar.botMaxPoints = [] {
        const BotProxy* bot = Bot();
        return bot ? bot->maxPoints() : 0;
    };
    // Asks the same InBot() as the chat bar's slot above, so that the skill area and the chat bar
    // follow one state.
    SkillAreaSeams::Instance().InBot = [] {
        const BotProxy* bot = Bot();
        return bot && bot->InBot();
    };
    MainUISeams::Instance().stopBotRequest = [] {
        if (const BotProxy* bot = Bot()) bot->stopBotRequest();
    };
    ChatSeams::Instance().showBotBulletScreen = [](std::int64_t role) {
        BotProxy* bot = Bot();
        return bot && bot->showBotBulletScreen(role);
    };
    ItemSeams& items = ItemSeams::Instance();
    items.gotoBotArea = [] {
        if (const BotProxy* bot = Bot()) bot->gotoBotArea();
    };
    // Three 32-bit values and then two 64-bit ids are passed on in the order received. The
    // compiler would not notice two of the same type changing places, so keep both lists in step.
    items.botAreaPresence = [](std::int32_t state, std::int32_t turnsUsed, std::int32_t pointsUsed,
                               std::int64_t roleId, std::int64_t leftRoleId) {
        if (BotProxy* bot = Bot()) bot->OnBotState(state, turnsUsed, pointsUsed, roleId, leftRoleId);
    };
}
