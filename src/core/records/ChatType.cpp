#include "core/records/ChatType.h"

std::string ChatType::getAudioSettingByTab(int tab) {
    switch (tab) {
        case 1:
            return AUTO_PLAY_AUDIO_WORLD;
        case 2:
            return AUTO_PLAY_AUDIO_TEAM;
        case 3:
            return AUTO_PLAY_AUDIO_GUILD;
        case 5:
            return AUTO_PLAY_AUDIO_CURRENT;
        default:
            return {};
    }
}
