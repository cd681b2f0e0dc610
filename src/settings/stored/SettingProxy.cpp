/*
 * Loads the settings model from the key-value store in one pass and carries each later change back
 * to it. The constructor, initData and Reset share InitSystemData, which writes defaults first
 * when the quality key is missing. A setter updates the model, then the store, and last tells the
 * sound, camera, character or HUD code where that is needed, so whoever reacts finds the new value
 * in place. The rename and gift-code requests leave the model alone; the gift code's answer comes
 * back through UpdataView.
 */
#include "settings/stored/SettingProxy.h"

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameConstants.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "settings/SettingProxySeams.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/stored/SettingRequests.h"
#include "util/sound/SoundUtil.h"
#include "world/characters/CharacterMgr.h"

namespace {

// Only a stored 1 counts as on; 0, 2 and -1 all read as off.
bool ReadSwitch(const char* key) { return host::Prefs::GetInt(key) == 1; }
void WriteSwitch(const std::string& key, bool flag) { host::Prefs::SetInt(key, flag ? 1 : 0); }

// Keys the first start writes only where they are missing: what the server confirmed (the duel
// mode, the ring duel) and the team bullet screen outlive a store that lost its quality key.
void WriteWhenAbsent(const char* key, int value) {
    // The fallback -1 stands for "missing", so a stored 0 is kept while a stored -1 would be
    // replaced like an absent key.
    if (host::Prefs::GetInt(key, -1) == -1) host::Prefs::SetInt(key, value);
}

}  // namespace

SettingProxy::SettingProxy() : host::Proxy(NAME) {
    // The model is loaded before the proxy is registered, so the data-model manager gets an object
    // that is already filled.
    InitSystemData();
    DataModelManager::RegisterDataModel(this);
}

SettingProxy* SettingProxy::Current() { return host::Registered<SettingProxy>(); }

void SettingProxy::initData() { InitSystemData(); }

// Only settingModel is replaced; couponResult_ and bFirstEnter keep their values across a reset.
void SettingProxy::Reset() { InitSystemData(); }

// Apart from the WriteWhenAbsent keys, every write here replaces what was stored, so a call on a
// filled store loses the user's choices. The auto-prepare switches get no default and stay as the
// store has them.
void SettingProxy::SetDefault() {
    using M = SettingModel;
    host::Prefs::SetInt(M::Setting_blBGM, 1);
    host::Prefs::SetInt(M::Setting_iQuality, M::kDefaultQuality);
    host::Prefs::SetInt(M::Setting_blViewSight, 0);
    // Derived from the default tier so the two cannot drift apart: tier 1 gives 9 players.
    host::Prefs::SetInt(M::Setting_iPeopleNum, PeopleNumOfQuality(M::kDefaultQuality));
    host::Prefs::SetInt(M::Setting_iVolume, 50);
    host::Prefs::SetInt(M::Setting_iEffectSound, 75);
    host::Prefs::SetInt(M::Setting_blSoundEffect, 1);
    host::Prefs::SetInt(M::Setting_bHorizontal, 1);
    WriteWhenAbsent(M::Setting_bBulletScreen_Team, 1);
    host::Prefs::SetInt(M::Setting_bNormalAttackTips, 1);
    host::Prefs::SetInt(M::Setting_bBulletScreen_Friend, 1);
    host::Prefs::SetInt(M::Setting_bInvitation_Team, 1);
    WriteWhenAbsent(M::Setting_bPVPMode, 0);
    WriteWhenAbsent(M::Setting_ZhenJiangCompete, 0);
    host::Prefs::SetInt(M::Setting_bDialog_Friend, 0);
    host::Prefs::SetInt(M::Setting_bSystemNotice, 0);
    host::Prefs::SetInt(M::Setting_bSchooleQuick, 1);
    host::Prefs::SetInt(M::Setting_bEnterMeiPai, 1);
}

void SettingProxy::InitSystemData() {
    using M = SettingModel;
    // The quality key alone decides whether this is a first start. A store that has it but lacks
    // some other key gets no default for that key. The check has to come before the reads below,
    // or a first start would load a model without the defaults.
    if (!host::Prefs::HasKey(M::Setting_iQuality)) SetDefault();
    // Filled as a local and assigned once at the end, so settingModel is replaced as a whole; a
    // field added to the model but not read here falls back to its initializer on each load.
    SettingModel model;
    model.iQuality = host::Prefs::GetInt(M::Setting_iQuality);
    model.blViewSight = ReadSwitch(M::Setting_blViewSight);
    model.blBGM = ReadSwitch(M::Setting_blBGM);
    model.blSoundEffect = ReadSwitch(M::Setting_blSoundEffect);
    model.bHorizontal = ReadSwitch(M::Setting_bHorizontal);
    model.iPeopleNum = host::Prefs::GetInt(M::Setting_iPeopleNum);
    model.iVolume = host::Prefs::GetInt(M::Setting_iVolume);
    model.iEffectSound = host::Prefs::GetInt(M::Setting_iEffectSound);
    model.bBulletScreen_Team = ReadSwitch(M::Setting_bBulletScreen_Team);
    model.bNormalAttackTips = ReadSwitch(M::Setting_bNormalAttackTips);
    model.bBulletScreen_Friend = ReadSwitch(M::Setting_bBulletScreen_Friend);
    model.bInvitation_Team = ReadSwitch(M::Setting_bInvitation_Team);
    model.bPVPMode = ReadSwitch(M::Setting_bPVPMode);
    model.bDialog_Friend = ReadSwitch(M::Setting_bDialog_Friend);
    model.bSystemNotice = ReadSwitch(M::Setting_bSystemNotice);
    model.bSchooleQuick = ReadSwitch(M::Setting_bSchooleQuick);
    model.bEnterMeiPai = ReadSwitch(M::Setting_bEnterMeiPai);
    model.bZhenJiangCompete = ReadSwitch(M::Setting_ZhenJiangCompete);
    for (std::size_t i = 0; i < M::kPrepareCount; ++i)
        model.List_BPrepare[i] = host::Prefs::GetInt(M::PrepareKey(i)) == 1;
    settingModel = model;
}

// The default branch takes unknown tiers too, so -1 or 7 yields 15, the highest count.
std::int32_t SettingProxy::PeopleNumOfQuality(std::int32_t tier) {
    switch (tier) {
        case 0:
            return 5;
        case 1:
            return 9;
        default:
            return 15;
    }
}

void SettingProxy::SetBGM(bool flag) {
    settingModel.blBGM = flag;
    WriteSwitch(SettingModel::Setting_blBGM, flag);
    SoundUtil::setBGMState(flag);
}

// Changes the model and the store only; unlike SetBGM, it does not call the sound code.
void SettingProxy::SetSoundEffect(bool flag) {
    settingModel.blSoundEffect = flag;
    WriteSwitch(SettingModel::Setting_blSoundEffect, flag);
}

void SettingProxy::SetVolume(std::int32_t percent) {
    settingModel.iVolume = percent;
    host::Prefs::SetInt(SettingModel::Setting_iVolume, percent);
    // The call carries no value, so the new volume is put in the model and the store before it.
    SoundUtil::setBGMVolume();
}

// Like SetSoundEffect, this makes no call into the sound code.
void SettingProxy::SetEffectSound(std::int32_t percent) {
    settingModel.iEffectSound = percent;
    host::Prefs::SetInt(SettingModel::Setting_iEffectSound, percent);
}

void SettingProxy::SetView(bool flag) {
    settingModel.blViewSight = flag;
    WriteSwitch(SettingModel::Setting_blViewSight, flag);
    // The camera is moved at once by way of the seam, which spares this file a direct tie to the
    // camera code.
    SettingProxySeams::Instance().setCameraDistance(flag ? CameraInfoType::DISTANCE_FAR
                                                         : CameraInfoType::DISTANCE_NEAR);
}

void SettingProxy::SetHorizontal(bool flag) {
    settingModel.bHorizontal = flag;
    WriteSwitch(SettingModel::Setting_bHorizontal, flag);
}

void SettingProxy::SetPeopleNum(std::int32_t count) {
    settingModel.iPeopleNum = count;
    host::Prefs::SetInt(SettingModel::Setting_iPeopleNum, count);
    // The limit is passed for RoleType::PLAYER only; other role types are not addressed here.
    CharacterMgr::getInstance().setRoleShowNum(RoleType::PLAYER, count);
}

// The tier's count replaces one chosen earlier with SetPeopleNum: after a choice of 12,
// SetQuality(0) leaves 5 in the model, the store and the character manager. Shader state is not
// switched here.
void SettingProxy::SetQuality(std::int32_t tier) {
    settingModel.iQuality = tier;
    host::Prefs::SetInt(SettingModel::Setting_iQuality, tier);
    SetPeopleNum(PeopleNumOfQuality(tier));
}

void SettingProxy::SetRecommendQuality(std::int32_t tier) {
    settingModel.iQuality = tier;
    host::Prefs::SetInt(SettingModel::Setting_iQuality, tier);
    // SetPeopleNum's two writes are repeated here because calling it would also reach
    // CharacterMgr.
    settingModel.iPeopleNum = PeopleNumOfQuality(tier);
    host::Prefs::SetInt(SettingModel::Setting_iPeopleNum, settingModel.iPeopleNum);
}

void SettingProxy::SetbBulletScreen_Team(bool flag) {
    settingModel.bBulletScreen_Team = flag;
    WriteSwitch(SettingModel::Setting_bBulletScreen_Team, flag);
}

void SettingProxy::SetbNormalAttackTips(bool flag) {
    settingModel.bNormalAttackTips = flag;
    WriteSwitch(SettingModel::Setting_bNormalAttackTips, flag);
}

void SettingProxy::SetbBulletScreen_Friend(bool flag) {
    settingModel.bBulletScreen_Friend = flag;
    WriteSwitch(SettingModel::Setting_bBulletScreen_Friend, flag);
}

void SettingProxy::SetbInvitation_Team(bool flag) {
    settingModel.bInvitation_Team = flag;
    WriteSwitch(SettingModel::Setting_bInvitation_Team, flag);
}

// Records the mode and sends nothing. The world's setPVPMode hook calls it with the mode the
// server confirmed.
void SettingProxy::SetbPVPMode(bool flag) {
    settingModel.bPVPMode = flag;
    WriteSwitch(SettingModel::Setting_bPVPMode, flag);
}

void SettingProxy::SetbDialog_Friend(bool flag) {
    settingModel.bDialog_Friend = flag;
    WriteSwitch(SettingModel::Setting_bDialog_Friend, flag);
}

void SettingProxy::SetbSystemNotice(bool flag) {
    settingModel.bSystemNotice = flag;
    WriteSwitch(SettingModel::Setting_bSystemNotice, flag);
}

void SettingProxy::SetbEnterMeiPai(bool flag) {
    settingModel.bEnterMeiPai = flag;
    WriteSwitch(SettingModel::Setting_bEnterMeiPai, flag);
}

// The field has a "b" that its store key lacks: bZhenJiangCompete is kept under
// "Setting_ZhenJiangCompete".
void SettingProxy::SetbZhenJiangCompete(bool flag) {
    settingModel.bZhenJiangCompete = flag;
    WriteSwitch(SettingModel::Setting_ZhenJiangCompete, flag);
}

void SettingProxy::SetbSchooleQuick(bool flag) {
    settingModel.bSchooleQuick = flag;
    WriteSwitch(SettingModel::Setting_bSchooleQuick, flag);
    // Raised last, so a listener that reads the model instead of the flag sees the same value.
    NotifyFacade(NotificationConstant::MAINUI_SHOW_SKILL_GENRE, flag);
}

void SettingProxy::SetPrepareSetting(std::size_t index, bool flag) {
    // Tested before the array is indexed, since a larger index would write past its seven entries.
    // The index is unsigned, so a caller's -1 arrives as a huge number and is refused here too.
    // Index 6 is the last accepted and is stored under "Setting_AutoPrepare6".
    if (index >= SettingModel::kPrepareCount) {
        DebugUtil::log("auto-prepare switch " + std::to_string(index) + " does not exist",
                       DebugUtil::WARNING);
        return;
    }
    settingModel.List_BPrepare[index] = flag;
    WriteSwitch(SettingModel::PrepareKey(index), flag);
}

// Sends the request and changes nothing locally.
void SettingProxy::ChangeName(const std::string& roleName) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_ROLE_ITEM_RENAME,
                                   wire::Fields(Message::ItemRenameRequest{roleName}));
}

void SettingProxy::GetCoupon(const std::string& code) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_GIFTBAG_NUM, wire::Fields(Message::CouponRequest{code}));
}

void SettingProxy::UpdataView(std::int32_t result) {
    // Kept before the tab is looked up, so CouponResult has the value even when no gift-code tab
    // is there to show a tip.
    couponResult_ = result;
    host::UserLines::Say("settings: the gift code's result is " + std::to_string(result));
    if (Setting_CouponMediator* coupon = Setting_CouponMediator::Current()) coupon->PopupTips(result);
}
