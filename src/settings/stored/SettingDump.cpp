/*
 * Prints the settings straight from the key-value store, not from SettingProxy's model, so a value
 * changed only in memory does not show.
 */
#include "settings/stored/SettingDump.h"

#include <string>

#include "host/prefs/Prefs.h"
#include "settings/stored/SettingModel.h"

void SettingDump::Write(std::ostream& out) {
    using M = SettingModel;
    // Kept in step with SettingProxy::SetDefault by hand: a key added there does not appear here
    // by itself.
    const char* const keys[] = {
        M::Setting_blBGM,
        M::Setting_iQuality,
        M::Setting_blViewSight,
        M::Setting_iPeopleNum,
        M::Setting_iVolume,
        M::Setting_iEffectSound,
        M::Setting_blSoundEffect,
        M::Setting_bHorizontal,
        M::Setting_bBulletScreen_Team,
        M::Setting_bNormalAttackTips,
        M::Setting_bBulletScreen_Friend,
        M::Setting_bInvitation_Team,
        M::Setting_bPVPMode,
        M::Setting_ZhenJiangCompete,
        M::Setting_bDialog_Friend,
        M::Setting_bSystemNotice,
        M::Setting_bSchooleQuick,
        M::Setting_bEnterMeiPai,
    };
    auto line = [&out](const std::string& key) {
        out << "setting " << key << " ";
        // GetInt alone could not tell a missing key from a stored number, hence the separate test.
        if (host::Prefs::HasKey(key))
            out << host::Prefs::GetInt(key);
        else
            out << "absent";
        out << "\n";
    };
    for (const char* key : keys) line(key);
    for (std::size_t i = 0; i < M::kPrepareCount; ++i) line(M::PrepareKey(i));
}
