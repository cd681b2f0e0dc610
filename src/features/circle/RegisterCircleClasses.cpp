#include "features/circle/RegisterCircleClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/circle/TakePhotoMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Friend circle, personal info, photos and leaderboards: not built yet, so every class stands as a
// placeholder (see Placeholders.h). Row: class, data model or not, proxies its constructor looks up,
// registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"PersonalInfoViewProxy", kModel},
    {"TakeUIScenePhotoProxy", kModel},
    {"TakePhotoProxy", kModel},
    {"RankProxy", kModel},
    {"CircleProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"TakePhotoSettingMediator", kNone, {"TakePhotoProxy"}},
    {"PersonalInfoViewMediator", kNone},
    {"TakeUIScenePhotoMediator", kNone},
    {"RankMediator", kModel, {"RankProxy", "RoleInfoProxy"}},
    {"LittleInterMediator", kNone},
    {"BottomBarMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "RankCommand",
};

// clang-format on

}  // namespace

void RegisterCircleClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddMediator<TakePhotoMediator>("TakePhotoMediator", ClassCatalog::Status::Placeholder);
}
