/*
 * Files the settings' views, proxies, command and mediators with the class catalog, then fills the
 * hooks through which world code reads and applies settings. The hooks that need SettingProxy look
 * it up when they are called instead of capturing it, so they can be filled before the proxy
 * exists, and each copes with there being none.
 */
#include "settings/stored/RegisterStoredSettings.h"

#include <limits>
#include <optional>
#include <string>

#include "core/facade/ClassCatalog.h"
#include "host/scene/Renderer.h"
#include "settings/SettingProxySeams.h"
#include "settings/focus/FocusMonsterMediator.h"
#include "settings/focus/FocusMonsterProxy.h"
#include "settings/quality/ChoosePaintingQualityMediator.h"
#include "settings/stored/SettingCommand.h"
#include "settings/stored/SettingProxy.h"
#include "settings/stored/StoredSettingsViews.h"
#include "world/CharacterMgrSeams.h"
#include "world/SceneMoveSeams.h"
#include "world/SceneSeams.h"

namespace {

void FillWorldSeams() {
    // Without the settings model every player is drawn.
    CharacterMgrSeams::Instance().peopleNum = [] {
        const SettingProxy* settings = SettingProxy::Current();
        return settings ? settings->settingModel.iPeopleNum : std::numeric_limits<int>::max();
    };
    SceneSeams& scene = SceneSeams::Instance();
    // An empty result keeps "no settings model" apart from tier 0, which is a real quality.
    scene.quality = []() -> std::optional<int> {
        const SettingProxy* settings = SettingProxy::Current();
        if (!settings) return std::nullopt;
        return settings->settingModel.iQuality;
    };
    scene.applyQuality = [](const std::string& on, const std::string& off, int lod, float effects) {
        // Keywords are global shader state that outlasts the call, so the old one has to be
        // disabled as the new one is enabled.
        host::Shader::EnableKeyword(on);
        host::Shader::DisableKeyword(off);
        host::Shader::SetGlobalMaximumLOD(lod);
        SettingProxySeams::Instance().setEffectCountLevel(effects);
    };
    // The duel mode the server confirmed is kept on the device.
    SceneMoveSeams::Instance().setPVPMode = [](bool pvp) {
        // With no proxy registered the confirmed mode is dropped, in memory and in the store
        // alike.
        if (SettingProxy* settings = SettingProxy::Current()) settings->SetbPVPMode(pvp);
    };
}

}  // namespace

void RegisterStoredSettingClasses(ClassCatalog& catalog) {
    RegisterStoredSettingsViews();
    catalog.AddProxy<SettingProxy>();
    catalog.AddProxy<FocusMonsterProxy>();
    catalog.AddCommand<SettingCommand>();
    catalog.AddMediator<FocusMonsterMediator>();
    catalog.AddMediator<ChoosePaintingQualityMediator>();
    FillWorldSeams();
}
