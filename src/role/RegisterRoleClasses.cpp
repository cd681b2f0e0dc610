/*
 * Wires the role feature into the application: proxies, mediators and message decoders go into the
 * catalog, and process-wide seams receive functions that answer questions about the local player.
 * Those functions capture nothing and look the proxy up on every call, so they can be installed
 * before a proxy exists and follow whichever one is registered later. When the proxy is absent,
 * most answer with a neutral value; the VIP request goes to the network directly instead.
 */
#include "role/RegisterRoleClasses.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/ready/GameReadySeams.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ExpAddMessage.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleDump.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"
#include "role/RoleMoreDump.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "role/screens/RoleTabMediator.h"
#include "role/screens/RoleViews.h"
#include "role/screens/attribute/AttributeImproveMediator.h"
#include "role/screens/attribute/ExpSysInfoView.h"
#include "role/screens/attribute/RoleAttributeMediator.h"
#include "role/screens/attribute/RoleDetailMediator.h"
#include "role/screens/attribute/UseDoubleExpMediator.h"
#include "role/screens/buffs/BuffListViewMediator.h"
#include "role/screens/equipment/RoleEquipListMediator.h"
#include "role/screens/talent/RoleCareerTalentMediator.h"
#include "role/screens/titles/TitleViewMediator.h"
#include "role/screens/vip/VIPMediator.h"
#include "session/chat/ChatLineSeams.h"
#include "ui/util/Util_ZADSeams.h"

void RegisterRoleClasses(ClassCatalog& catalog) {
    // The dump keeps a section once however often it is added, so running this registration again
    // does not print the extra role section twice.
    RoleDump::Extend(&RoleMoreDump::Write);
    catalog.AddProxy<RoleInfoProxy>();
    catalog.AddProxy<VipProxy>();
    catalog.AddProxy<TitleViewProxy>();
    RegisterRoleViews();
    catalog.AddMediator<VIPMediator>();
    catalog.AddMediator<UseDoubleExpMediator>();
    catalog.AddMediator<RoleTabMediator>();
    catalog.AddMediator<RoleAttributeMediator>();
    catalog.AddMediator<RoleEquipListMediator>();
    catalog.AddMediator<RoleDetailMediator>();
    catalog.AddMediator<AttributeImproveMediator>();
    catalog.AddMediator<TitleViewMediator>();
    catalog.AddMediator<BuffListViewMediator>();
    catalog.AddMediator<RoleCareerTalentMediator>();
    catalog.AddProxy<ResourcePointProxy>();
    catalog.AddProxy<PowerProxy>();
    // The catalog receives the address of each registering function, not a filled table; the
    // opcodes are bound when that function is run with a CommandManager.
    catalog.AddDecoders(&Message::RoleMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ResourcePointMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ExpAddMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TitleMessage::RegisterDecoders);
    // The game-ready step asks through the VIP model, which builds its level list as it asks.
    GameReadySeams::Instance().requestVipInfo = [] {
        // The model is preferred because its request also prepares the level list. Without one,
        // the bare command still goes out.
        if (VipProxy* vip = host::Registered<VipProxy>())
            vip->RequestInfo();
        else
            NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_VIP_INFO));
    };
    // The player's bust and clan sprites, and whoever else asks, take the clan of the role record.
    SharedFactsSeams::Instance().playerClan = []() -> std::optional<std::int32_t> {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // An empty optional keeps "no role record yet" apart from a clan value of 0, which is also
        // the field's default. The seams below have no such distinction: their 0 can mean either.
        if (!role) return std::nullopt;
        return role->roleBaseInfo().clan;
    };
    // The chat lines tell the player's own lines from the others' by the role id.
    ChatLineSeams::Instance().selfRoleId = []() -> std::int64_t {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // With no role record the id is 0, so a chat line whose sender id is 0 would compare equal
        // to the player's own.
        return role ? role->roleBaseInfo().roleid : 0;
    };
    SharedFactsSeams::Instance().localCamp = []() -> std::int32_t {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        return role ? role->roleBaseInfo().camp : 0;
    };
    // The screens' utilities read the role's level and balances.
    Util_ZADSeams& screens = Util_ZADSeams::Instance();
    screens.roleLevel = []() -> std::int32_t {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        return role ? role->roleBaseInfo().level : 0;
    };
    screens.getPoint = [](std::int32_t id) -> std::int32_t {
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        // The result is 0 both without the proxy and for an id it does not hold, so a caller
        // cannot tell these from an empty balance.
        return points ? points->getPoint(id) : 0;
    };
}
