/*
 * Fills one shared catalog by calling each subsystem's registration function in a fixed sequence,
 * then installs five seams that link subsystems through hooks. The seam installers take no
 * catalog: they assign callbacks on seam singletons and run once the class registration is done. A
 * new subsystem takes part only when its header is included and its call is added here.
 */
#include "registry/RegisterAllClasses.h"

#include "camera/RegisterCameraClasses.h"
#include "combat/RegisterCombatClasses.h"
#include "core/facade/RegisterCoreClasses.h"
#include "features/activity/RegisterActivityClasses.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/chat/RegisterChatClasses.h"
#include "features/circle/RegisterCircleClasses.h"
#include "features/companions/RegisterCompanionsClasses.h"
#include "features/dungeons/RegisterDungeonsClasses.h"
#include "features/enhance/RegisterEnhanceClasses.h"
#include "features/fashion/RegisterFashionClasses.h"
#include "features/friends/RegisterFriendsClasses.h"
#include "features/guild/RegisterGuildClasses.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/items/RegisterItemsClasses.h"
#include "features/marriage/RegisterMarriageClasses.h"
#include "features/quests/RegisterQuestsClasses.h"
#include "features/shops/RegisterShopsClasses.h"
#include "features/skills/RegisterSkillsClasses.h"
#include "features/soulstone/RegisterSoulStoneClasses.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "features/team/RegisterTeamClasses.h"
#include "features/temperament/RegisterTemperamentClasses.h"
#include "features/welfare/RegisterWelfareClasses.h"
#include "hud/RegisterHudClasses.h"
#include "login/RegisterLoginClasses.h"
#include "map/RegisterMapClasses.h"
#include "registry/CardEntrySeams.h"
#include "registry/FashionAccountSeams.h"
#include "registry/MarketSeams.h"
#include "registry/NewAreaEntrySeams.h"
#include "registry/WelfareEntrySeams.h"
#include "role/RegisterRoleClasses.h"
#include "session/RegisterSessionClasses.h"
#include "settings/RegisterSettingsClasses.h"
#include "ui/registration/RegisterUiClasses.h"
#include "world/RegisterWorldClasses.h"

void RegisterAllClasses(ClassCatalog& catalog) {
    // In the order of the subsystems.
    RegisterCoreClasses(catalog);
    RegisterSessionClasses(catalog);
    RegisterUiClasses(catalog);
    RegisterLoginClasses(catalog);
    RegisterRoleClasses(catalog);
    RegisterWorldClasses(catalog);
    RegisterCombatClasses(catalog);
    RegisterHudClasses(catalog);
    RegisterItemsClasses(catalog);
    RegisterSkillsClasses(catalog);
    RegisterQuestsClasses(catalog);
    RegisterTeamClasses(catalog);
    RegisterChatClasses(catalog);
    RegisterCameraClasses(catalog);
    RegisterSettingsClasses(catalog);
    RegisterDungeonsClasses(catalog);
    RegisterActivityClasses(catalog);
    RegisterGuildClasses(catalog);
    RegisterCompanionsClasses(catalog);
    RegisterEnhanceClasses(catalog);
    RegisterShopsClasses(catalog);
    RegisterMapClasses(catalog);
    RegisterBattleClasses(catalog);
    RegisterFriendsClasses(catalog);
    RegisterGuildWarClasses(catalog);
    RegisterWelfareClasses(catalog);
    RegisterSoulStoneClasses(catalog);
    RegisterMarriageClasses(catalog);
    RegisterSwornClasses(catalog);
    RegisterCircleClasses(catalog);
    RegisterTemperamentClasses(catalog);
    RegisterFashionClasses(catalog);
    // What joins subsystems that know nothing of each other.
    InstallMarketSeams();
    // The installed lambdas look their model up when the HUD asks, not now. That matters because
    // this function runs before the facade is first created, so a pointer fetched here could not
    // stand for the later model.
    InstallNewAreaEntrySeams();
    // The same holds here: UserProxy is searched for when a look arrives.
    InstallFashionAccountSeams();
    InstallCardEntrySeams();
    // Fills hooks on two seam objects, the HUD entries and the level-up popup. Other installers of
    // this folder, such as InstallMailSeams, are not called directly in this function, so writing
    // a seam file does not by itself put it into this sequence.
    InstallWelfareEntrySeams();
}
