#include "settings/RegisterSettingsClasses.h"

#include <optional>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "host/mvc/Facade.h"
#include "settings/ElfProxy.h"
#include "settings/novice/RegisterNoviceGuide.h"
#include "settings/stored/RegisterStoredSettings.h"
#include "settings/stored/SettingProxy.h"
#include "settings/unlocks/RegisterUnlocks.h"
#include "util/sound/SoundSeams.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;

// Settings, feature unlocks and novice guide.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kMediators[] = {
    {"SettingViewMediator", kNone},
    {"Setting_SystemMediator", kNone},
    {"Setting_PersonageMediator", kNone},
    {"ElfMediator", kNone},
    {"Panel_Question_Elf_Mediator", kNone},
    {"Panel_Answer_EflMediator", kNone},
    {"ChallengeFailureViewMediator", kNone},
    {"Setting_CouponMediator", kNone},
};

// clang-format on

// Sound reads its switches and volumes from the settings proxy's record; without the proxy there
// are no settings and nothing that checks them plays.
void FillSoundSeams() {
    SoundSeams::Instance().settings = []() -> std::optional<SoundUtil::Settings> {
        host::Facade* facade = host::Facade::Current();
        const SettingProxy* proxy = facade ? facade->RetrieveProxy<SettingProxy>() : nullptr;
        if (!proxy) return std::nullopt;
        const SettingModel& model = proxy->settingModel;
        return SoundUtil::Settings{model.blBGM, model.blSoundEffect, model.iVolume, model.iEffectSound};
    };
}

}  // namespace

void RegisterSettingsClasses(ClassCatalog& catalog) {
    RegisterStoredSettingClasses(catalog);
    RegisterUnlockClasses(catalog);
    RegisterNoviceGuideClasses(catalog);
    FillSoundSeams();
    catalog.AddProxy<ElfProxy>(ClassCatalog::Status::Partial);
    AddPlaceholderMediators(catalog, kMediators);
}
