#include "role/RegisterRoleClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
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
#include "role/screens/AttributeImproveMediator.h"
#include "role/screens/BuffListViewMediator.h"
#include "role/screens/ExpSysInfoView.h"
#include "role/screens/RoleAttributeMediator.h"
#include "role/screens/RoleCareerTalentMediator.h"
#include "role/screens/RoleDetailMediator.h"
#include "role/screens/RoleEquipListMediator.h"
#include "role/screens/RoleTabMediator.h"
#include "role/screens/UseDoubleExpMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;

// Role model and currencies.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kMediators[] = {
    {"VIPMediator", kNone},
};
// Then the attribute detail popup and the attribute change popup.
const PlaceholderRow kMediatorsAfterDetail[] = {
    {"TitleViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterRoleClasses(ClassCatalog& catalog) {
    RoleDump::Extend(&RoleMoreDump::Write);
    // What the world gives (the hero's id, its buff inquiry and jump trail) waits for the world.
    catalog.AddProxy<RoleInfoProxy>(ClassCatalog::Status::Partial);
    catalog.AddProxy<VipProxy>();
    catalog.AddProxy<TitleViewProxy>();
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<UseDoubleExpMediator>();
    catalog.AddMediator<RoleTabMediator>();
    catalog.AddMediator<RoleAttributeMediator>();
    catalog.AddMediator<RoleEquipListMediator>();
    catalog.AddMediator<RoleDetailMediator>();
    catalog.AddMediator<AttributeImproveMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterDetail);
    catalog.AddMediator<BuffListViewMediator>();
    catalog.AddMediator<RoleCareerTalentMediator>();
    ExpSysInfoView::InstallForPanel();
    catalog.AddProxy<ResourcePointProxy>();
    catalog.AddProxy<PowerProxy>();
    catalog.AddDecoders(&Message::RoleMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ResourcePointMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ExpAddMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TitleMessage::RegisterDecoders);
}
