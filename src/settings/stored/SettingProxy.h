#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "settings/stored/SettingModel.h"

// The device's settings: the in-memory copy of what the key-value store holds, kept equal to it by
// every setter, which writes the store at once and then makes the new value visible (music, the
// camera, the players drawn, the HUD's genre button). It also sends the settings screens' two
// requests, the rename with the rename item and the gift-code exchange. The store is the truth
// between runs: a reset reads it again.
class SettingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SettingProxy";

    SettingProxy();
    // The facade's settings proxy, or none.
    static SettingProxy* Current();

    // The host's data call once the store is open: the model read again from it.
    void initData() override;
    // Per login: a fresh model read from the store, so that what was changed only in memory (the
    // team platform's bullet-screen switch) goes back to the stored value.
    void Reset() override;

    // Reads every key into a fresh model; a store without "Setting_iQuality" (a first start) gets
    // the defaults written first.
    void InitSystemData();
    // Writes the first-start values into the store, keeping the duel mode, the ring duel and the
    // team bullet screen when the store already has them. The model is left as it is.
    static void SetDefault();

    // The other players drawn at a quality tier: 5, 9, or 15 for tier 2 and any other value.
    static std::int32_t PeopleNumOfQuality(std::int32_t tier);

    void SetBGM(bool flag);
    void SetSoundEffect(bool flag);
    void SetVolume(std::int32_t percent);
    void SetEffectSound(std::int32_t percent);
    void SetView(bool flag);
    void SetHorizontal(bool flag);
    void SetPeopleNum(std::int32_t count);
    // Stores the tier, then SetPeopleNum with the tier's count.
    void SetQuality(std::int32_t tier);
    // Stores the tier and its count without touching the characters of the scene.
    void SetRecommendQuality(std::int32_t tier);
    void SetbBulletScreen_Team(bool flag);
    void SetbNormalAttackTips(bool flag);
    void SetbBulletScreen_Friend(bool flag);
    void SetbInvitation_Team(bool flag);
    void SetbPVPMode(bool flag);
    void SetbDialog_Friend(bool flag);
    void SetbSystemNotice(bool flag);
    void SetbEnterMeiPai(bool flag);
    void SetbZhenJiangCompete(bool flag);
    // Also raises "MAINUI_SHOW_SKILL_GENRE" with the flag.
    void SetbSchooleQuick(bool flag);
    // Index 0 to 6; another index is refused (logged) and nothing is stored.
    void SetPrepareSetting(std::size_t index, bool flag);

    // 1113: the rename paid with the rename item; 29005: a gift code. The screens check the input.
    void ChangeName(const std::string& roleName);
    void GetCoupon(const std::string& code);

    // The server's result of a gift code (29005): kept, and shown as the gift-code tab's tip.
    void UpdataView(std::int32_t result);
    std::int32_t CouponResult() const { return couponResult_; }

    SettingModel settingModel;
    // Set by the login road once a role has been created.
    bool bFirstEnter = false;

private:
    std::int32_t couponResult_ = 0;
};
