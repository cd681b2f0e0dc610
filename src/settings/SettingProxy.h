#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The stored graphics settings the login requests carry.
struct SettingModel {
    static constexpr const char* KEY_QUALITY = "Setting_iQuality";
    static constexpr std::int32_t kDefaultQuality = 1;

    std::int32_t iQuality = kDefaultQuality;
};

// The settings proxy, as far as the login road uses it: the graphics quality sent at login, the
// first-entry flag set when a role has been created and the gift-bag count.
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
