#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/audio/AudioClip.h"
#include "host/scene/Object.h"

namespace host {
class AudioSource;
class GameObject;
}  // namespace host

// Every sound outside the combat effects: interface sounds, scene music, the login music, NPC
// voices, one-off audio files and the looping sounds of a character's own source. Switches and
// volumes come from the stored settings; clips are loaded again for every play, each on a new
// object that removes itself when its clip ends.
class SoundUtil {
public:
    static constexpr const char* ui_sound_default = "click";
    static constexpr const char* ui_sound_login = "denglu";
    static constexpr const char* ui_sound_enter = "enter_game";
    static constexpr const char* ui_sound_gang = "ui_banghui";
    static constexpr const char* ui_sound_baitan = "ui_baitan";
    static constexpr const char* ui_sound_bag = "ui_baoguo";
    static constexpr const char* ui_sound_dazao = "ui_dazao";
    static constexpr const char* ui_sound_fuli = "ui_fuli";
    static constexpr const char* ui_sound_gems = "ui_gems";
    static constexpr const char* ui_sound_guangbi = "ui_guanbi";
    static constexpr const char* ui_sound_huodong = "ui_huodong";
    static constexpr const char* ui_sound_skill = "ui_jineng";
    static constexpr const char* ui_sound_paihang = "ui_paihang";
    static constexpr const char* ui_sound_renwu = "ui_renwulan";
    static constexpr const char* ui_sound_shop = "ui_shangcheng";
    static constexpr const char* ui_sound_set = "ui_shezhi";
    static constexpr const char* ui_sound_tankuang = "ui_tankuang";
    static constexpr const char* ui_sound_waiguan = "ui_waiguan";
    static constexpr const char* ui_sound_zhujue = "ui_zhujue";
    static constexpr const char* ui_sound_zudui = "ui_zuduipingtai";
    static constexpr const char* ui_dungeon_end = "ui_tongguan";
    static constexpr const char* wave_Jinruzhandou = "Jinruzhandou";

    static constexpr const char* kUIFolder = "Assets/Kelvast/Audio/UI";
    static constexpr const char* kAudioFolder = "Assets/Kelvast/Audio";
    static constexpr const char* kBundlePrefix = "audio_bundle_";

    enum class AssetType { AudioClip, Other };

    // The sound part of the stored settings record.
    struct Settings {
        bool blBGM = true;
        bool blSoundEffect = true;
        std::int32_t iVolume = 100;
        std::int32_t iEffectSound = 100;
    };

    using ClipCallback = std::function<void(std::shared_ptr<host::AudioClip>)>;

    // Forgets the login music and the pending character sounds (tests).
    static void ResetForTests();

    // 1 music, 2 sound effects; false for any other type and without settings.
    static bool isOpenMusic(std::int32_t type);

    static void PlayUIDefaultSound();
    static void playUISound(const std::string& clipName, float seconds = 1,
                            AssetType type = AssetType::AudioClip, const std::string& folder = kUIFolder);
    static void playSound(const std::string& folder, AssetType type, const std::string& clipName,
                          float seconds);
    // type 1 music, 2 effect; seconds -1 loops.
    static void LoadSound(const std::shared_ptr<host::AudioClip>& clip, float seconds, std::int32_t type);

    static bool IsPlayLoginSound();
    static void pauseLoginSound();
    static void resumeLoginSound();

    static void playBGM(const std::string& clipName);
    static void setBGMState(bool open);
    static void setBGMVolume();
    static void setBGMVolume(float volume);
    static void resumeBgmVolume();
    static void resumeBgmPlay();
    static void setMusicPitch(bool ignoreTimeScale);

    static void playNpcSpeak(const std::string& path);
    static void stopAllNpcSpeek();
    static void playAudio(const std::string& path, bool lowerMusic, host::GameObject* parent = nullptr);
    static void playSound(host::AudioSource* source, std::int32_t resId, bool loop, bool clear);
    // The character's source stops looping and stops; a play of the resource-id form still
    // loading for it is dropped, so a sound that arrives after its move has ended stays silent.
    static void stopSound(host::AudioSource* source);

    static void clearAllPlaySound();
    static void pauseAllSound();
    static void resumeAllSound();

    // The clip name after the last "/" and the folder without it ("a/b/Voice/x" gives "x" and
    // "a/b/Voice").
    struct SplitPath {
        std::string folder;
        std::string name;
    };
    static SplitPath Split(const std::string& path);

    // The object playing the login music, or none.
    static host::GameObject* loginSound();
};
