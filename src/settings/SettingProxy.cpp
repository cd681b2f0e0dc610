#include "settings/SettingProxy.h"

#include "core/model/DataModelManager.h"
#include "host/prefs/Prefs.h"

SettingProxy::SettingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void SettingProxy::initData() {
    settingModel.iQuality = host::Prefs::GetInt(SettingModel::KEY_QUALITY, SettingModel::kDefaultQuality);
}

void SettingProxy::UpdataView(std::int32_t count) { giftBagCount_ = count; }
