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
#include "role/screens/RoleAttributeMediator.h"
#include "role/screens/RoleDetailMediator.h"
#include "role/screens/RoleTabMediator.h"
#include "role/screens/TitleViewMediator.h"
#include "role/screens/VIPMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Role model and currencies.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
// After the VIP page.
const PlaceholderRow kMediatorsAfterVip[] = {
    {"UseDoubleExpMediator", kNone},
};
// Then the role window and its attribute panel.
const PlaceholderRow kMediatorsAfterPanel[] = {
    {"RoleEquipListMediator", kModel},
};
// Then the attribute detail popup.
const PlaceholderRow kMediatorsAfterDetail[] = {
    {"AttributeImproveMediator", kNone},
};
// Then the titles screen.
const PlaceholderRow kMediatorsAfterTitles[] = {
    {"BuffListViewMediator", kNone},
    {"RoleCareerTalentMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterRoleClasses(ClassCatalog& catalog) {
    RoleDump::Extend(&RoleMoreDump::Write);
    // What the world gives (the hero's id, its buff inquiry and jump trail) waits for the world.
    catalog.AddProxy<RoleInfoProxy>(ClassCatalog::Status::Partial);
    catalog.AddProxy<VipProxy>();
    catalog.AddProxy<TitleViewProxy>();
    catalog.AddMediator<VIPMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterVip);
    catalog.AddMediator<RoleTabMediator>();
    catalog.AddMediator<RoleAttributeMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterPanel);
    catalog.AddMediator<RoleDetailMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterDetail);
    catalog.AddMediator<TitleViewMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterTitles);
    catalog.AddProxy<ResourcePointProxy>();
    catalog.AddProxy<PowerProxy>();
    catalog.AddDecoders(&Message::RoleMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ResourcePointMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ExpAddMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TitleMessage::RegisterDecoders);
}
