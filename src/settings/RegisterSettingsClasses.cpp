/*
 * Enters the settings subsystem into the class catalog in one call. The stored settings, the
 * feature unlocks and the novice guide register through functions of their own; the assistant's
 * proxy and decoders and the window mediators are added here directly. Along the way the sound
 * seam gets a function that turns the settings proxy's record into what sound needs.
 */
#include "settings/RegisterSettingsClasses.h"

#include <optional>

#include "core/facade/ClassCatalog.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "settings/ElfProxy.h"
#include "settings/elf/ElfMediator.h"
#include "settings/elf/ElfMessage.h"
#include "settings/elf/Panel_Answer_EflMediator.h"
#include "settings/elf/Panel_Question_Elf_Mediator.h"
#include "settings/failure/ChallengeFailureViewMediator.h"
#include "settings/novice/RegisterNoviceGuide.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/personal/Setting_PersonageMediator.h"
#include "settings/stored/RegisterStoredSettings.h"
#include "settings/stored/SettingProxy.h"
#include "settings/unlocks/RegisterUnlocks.h"
#include "settings/window/SettingViewMediator.h"
#include "settings/window/SettingWindowViews.h"
#include "settings/window/Setting_SystemMediator.h"
#include "util/sound/SoundSeams.h"

namespace {

// Sound reads its switches and volumes from the settings proxy's record; without the proxy there
// are no settings and nothing that checks them plays.
void FillSoundSeams() {
    // The proxy is looked up at each call and nothing is captured, so the seam can be filled
    // before the proxy exists and follows later changes of its record.
    SoundSeams::Instance().settings = []() -> std::optional<SoundUtil::Settings> {
        const SettingProxy* proxy = host::Registered<SettingProxy>();
        if (!proxy) return std::nullopt;
        const SettingModel& model = proxy->settingModel;
        // Filled by position: both switches first, then music volume, then effect volume. With the
        // defaults this gives true, true, 50, 75; swapping the last two would compile and exchange
        // the volumes.
        return SoundUtil::Settings{model.blBGM, model.blSoundEffect, model.iVolume, model.iEffectSound};
    };
}

}  // namespace

void RegisterSettingsClasses(ClassCatalog& catalog) {
    RegisterStoredSettingClasses(catalog);
    RegisterUnlockClasses(catalog);
    RegisterNoviceGuideClasses(catalog);
    FillSoundSeams();
    catalog.AddProxy<ElfProxy>();
    catalog.AddDecoders(&Message::ElfMessage::RegisterDecoders);
    // ElfMediator's constructor makes this same call, so it must stay harmless when repeated.
    RegisterSettingWindowViews();
    catalog.AddMediator<SettingViewMediator>();
    catalog.AddMediator<Setting_SystemMediator>();
    catalog.AddMediator<Setting_PersonageMediator>();
    catalog.AddMediator<Setting_CouponMediator>();
    catalog.AddMediator<ChallengeFailureViewMediator>();
    catalog.AddMediator<ElfMediator>();
    catalog.AddMediator<Panel_Question_Elf_Mediator>();
    catalog.AddMediator<Panel_Answer_EflMediator>();
}
