#include "features/circle/RegisterCircleClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/circle/AliCloudOSS.h"
#include "features/circle/CircleMessage.h"
#include "features/circle/CircleProxy.h"
#include "features/circle/photo/RegisterPhotoComponents.h"
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/bottom/BottomBarMediator.h"
#include "features/circle/photo/little/LittleInterMediator.h"
#include "features/circle/photo/setting/TakePhotoSettingMediator.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoMediator.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoProxy.h"
#include "ui/preview/RenderTextureKitSeams.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Friend circle, personal info, photos and leaderboards.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"PersonalInfoViewProxy", kModel},
    {"RankProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"PersonalInfoViewMediator", kNone},
    {"RankMediator", kModel},
};

constexpr std::string_view kCommands[] = {
    "RankCommand",
};

// clang-format on

}  // namespace

void RegisterCircleClasses(ClassCatalog& catalog) {
    catalog.AddProxy<CircleProxy>();
    catalog.AddDecoders(&Message::CircleMessage::RegisterDecoders);
    catalog.AddProxy<TakePhotoProxy>();
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddMediator<TakePhotoMediator>();
    catalog.AddMediator<TakePhotoSettingMediator>();
    catalog.AddProxy<TakeUIScenePhotoProxy>();
    catalog.AddMediator<TakeUIScenePhotoMediator>();
    RegisterPhotoComponents();
    catalog.AddMediator<LittleInterMediator>();
    catalog.AddMediator<BottomBarMediator>();

    RenderTextureKitSeams::Instance().fetchCloudObject = [](const std::string& key) {
        return AliCloudOSS::Instance().GetObject(key);
    };
}
