/*
 * Fills the settings record from the stored preferences and keeps the gift-bag count beside it.
 */
#include "settings/SettingProxy.h"

#include "core/model/DataModelManager.h"
#include "host/prefs/Prefs.h"

// Registers this object as a data model, through which initData and Reset are reached as
// overrides.
SettingProxy::SettingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void SettingProxy::initData() {
    settingModel.iQuality = host::Prefs::GetInt(SettingModel::KEY_QUALITY, SettingModel::kDefaultQuality);
    // A switch is on only when its stored value is 1.
    settingModel.blBGM = host::Prefs::GetInt(SettingModel::KEY_BGM, 1) == 1;
    settingModel.blSoundEffect = host::Prefs::GetInt(SettingModel::KEY_SOUND_EFFECT, 1) == 1;
    settingModel.iVolume = host::Prefs::GetInt(SettingModel::KEY_VOLUME, SettingModel::kDefaultVolume);
    settingModel.iEffectSound =
        host::Prefs::GetInt(SettingModel::KEY_EFFECT_SOUND, SettingModel::kDefaultEffectSound);
}

// Replaces the count, not adds to it: 3 followed by 5 leaves 5.
void SettingProxy::UpdataView(std::int32_t count) { giftBagCount_ = count; }
