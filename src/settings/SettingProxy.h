#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The stored settings the login requests carry and the switches and volumes of sound. A key the
// store lacks reads as the value a first start stores.
struct SettingModel {
    static constexpr const char* KEY_QUALITY = "Setting_iQuality";
    static constexpr const char* KEY_BGM = "Setting_blBGM";
    static constexpr const char* KEY_SOUND_EFFECT = "Setting_blSoundEffect";
    static constexpr const char* KEY_VOLUME = "Setting_iVolume";
    static constexpr const char* KEY_EFFECT_SOUND = "Setting_iEffectSound";
    static constexpr std::int32_t kDefaultQuality = 1;
    static constexpr std::int32_t kDefaultVolume = 50;
    static constexpr std::int32_t kDefaultEffectSound = 75;

    std::int32_t iQuality = kDefaultQuality;
    // Music and sound effects on; music and effect volumes in percent.
    bool blBGM = true;
    bool blSoundEffect = true;
    std::int32_t iVolume = kDefaultVolume;
    std::int32_t iEffectSound = kDefaultEffectSound;
};

// The settings proxy, as far as the login road and sound use it: the graphics quality sent at
// login, the sound switches and volumes, the first-entry flag set when a role has been created and
// the gift-bag count.
class SettingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SettingProxy";

    SettingProxy();

    // Reads the stored settings.
    void initData() override;
    void Reset() override {}

    // The gift-bag count the server reports.
    void UpdataView(std::int32_t count);
    std::int32_t GiftBagCount() const { return giftBagCount_; }

    SettingModel settingModel;
    bool bFirstEnter = false;

private:
    std::int32_t giftBagCount_ = 0;
};
