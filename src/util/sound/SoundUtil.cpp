/*
 * Plays interface sounds, scene music, voices and character sounds, taking the settings, clips and
 * scene roots from SoundSeams. Most play calls check a stored switch, ask for a clip, and in the
 * callback either build a play object through MakePlayer or start a source that a character
 * already owns. The scene music is not remembered here but found again by name under the sound
 * root. The shared state holds the login sound and, for each character source, the number of its
 * latest play, which is how a late clip is recognised as outdated.
 */
#include "util/sound/SoundUtil.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/audio/AudioMixer.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundSeams.h"

namespace {

struct State {
    // A handle, so a login object destroyed elsewhere reads as no login sound.
    host::Handle<host::GameObject> loginSound;
    // The latest resource-id play asked for each character source (by the mixer's id of the
    // source), until it starts or the source is stopped.
    std::map<std::uint32_t, std::uint64_t> pending;
    // One counter for all sources, so a source that is stopped and played again gets a number that
    // differs from its earlier one.
    std::uint64_t lastPlay = 0;
};

State& S() {
    static State state;
    return state;
}

SoundSeams& Seams() { return SoundSeams::Instance(); }

std::optional<SoundUtil::Settings> StoredSettings() { return Seams().settings(); }

host::GameObject* SoundRoot() { return Seams().soundRoot(); }

host::GameObject* NpcSpeakerRoot() { return Seams().npcSpeakerRoot(); }

std::string SceneMusic() { return Seams().sceneMusic(); }

// What a player hears, as a line of its own on standard error.
void Heard(const std::string& what) { host::UserLines::Say("sound: " + what); }

std::string Volume(float volume) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    return text;
}

// The source still belongs to a live character: it is still mixed under the id it had.
bool Alive(const host::AudioSource* source, std::uint32_t sourceId) {
    const auto& sources = host::AudioMixer::Instance().sources();
    // The pointer may be dangling, so it is first compared by address alone and read only once the
    // mixer is known to hold it. The id then rules out a new source that was created at the same
    // address.
    return std::find(sources.begin(), sources.end(), source) != sources.end() && source->id() == sourceId;
}

// False once stopSound has erased the entry or a newer play has replaced it: after plays 7 and 8
// on one source, 7 is no longer wanted.
bool StillWanted(std::uint32_t sourceId, std::uint64_t play) {
    const auto found = S().pending.find(sourceId);
    return found != S().pending.end() && found->second == play;
}

void LoadClip(const std::string& folder, SoundUtil::AssetType type, const std::string& name,
              SoundUtil::ClipCallback done) {
    Seams().loadTemplateAsync(folder, type, name, SoundUtil::kBundlePrefix, std::move(done));
}

// The object of that name directly under the parent, active or not.
host::GameObject* ChildNamed(host::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        host::GameObject& child = parent->GetChild(i);
        // An object waiting for its end-of-frame destruction is still a child. Skipping it lets
        // music of the same name start again in the frame in which the old one was removed.
        if (child.Name() == name && !child.IsDestroyRequested()) return &child;
    }
    return nullptr;
}

void RemoveChildren(host::GameObject* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) host::Engine::Destroy(parent->GetChild(i));
}

// The mixer's voices move with the frames of the engine that plays them, for as long as that
// engine's scenes last.
void DriveMixer() {
    static host::Handle<host::GameObject> driver;
    // While the driver object lives there is nothing to do. When it goes with its engine the
    // handle empties, and the next play sets up a driver in the engine then running.
    if (driver) return;
    host::Engine& engine = host::Engine::Require();
    host::GameObject& object = host::GameObject::Create("AudioMixer");
    engine.Scenes().DontDestroyOnLoad(object);
    driver = &object;
    // The handle passed along ties the callback to the driver object, which matters because the
    // lambda holds the engine by reference.
    engine.AddFrameCallback(
        [&engine] {
            // Unscaled time keeps the voices moving when the game's time scale is 0.
            host::AudioMixer::Instance().Update(static_cast<float>(engine.Time().unscaledDeltaTime));
        },
        host::Handle<host::Object>(&object));
}

// A new object with its audio source set up the way every play object is.
SoundPlayer& MakePlayer(const std::string& name, host::GameObject* parent,
                        const std::shared_ptr<host::AudioClip>& clip, host::AudioChannel channel) {
    DriveMixer();
    host::GameObject& object = host::GameObject::Create(name, parent);
    SoundPlayer& player = object.AddComponent<SoundPlayer>(channel);
    host::AudioSource& source = player.source();
    source.SetClip(clip);
    source.SetDistances(1, 1);
    source.SetRolloff(host::AudioRolloff::Linear);
    // The position is taken once; SoundPlayer's Update does not refresh it if the object moves.
    const auto at = object.GetTransform().Position();
    source.SetPosition(at.x, at.y, at.z);
    // The source is already playing on return, so callers set volume, loop and lifetime straight
    // afterwards.
    source.Play();
    return player;
}

// Relies on LoadSound naming the object after its clip: the music is found only while the clip's
// name equals the scene's music name.
host::AudioSource* SceneMusicSource() {
    host::GameObject* music = ChildNamed(SoundRoot(), SceneMusic());
    if (!music) return nullptr;
    SoundPlayer* player = music->GetComponent<SoundPlayer>();
    return player ? &player->source() : nullptr;
}

// The bundled clip of a one-off file, played at full volume on a new object that removes itself.
void PlayOnce(const std::shared_ptr<host::AudioClip>& clip, const std::string& name, host::GameObject* parent,
              const std::string& heard) {
    SoundPlayer& player = MakePlayer(name, parent, clip, host::AudioChannel::Effect);
    player.source().SetVolume(1);
    player.SetLifetime(clip->length());
    Heard(heard);
}

}  // namespace

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kSoundUtilResetFiled = TestReset::File(&SoundUtil::ResetForTests);

void SoundUtil::ResetForTests() { S() = State{}; }

// Type 1 is the music switch and type 2 the effects switch. Any other type, or absent settings,
// counts as off.
bool SoundUtil::isOpenMusic(std::int32_t type) {
    const auto settings = StoredSettings();
    if (!settings) return false;
    if (type == 1) return settings->blBGM;
    if (type == 2) return settings->blSoundEffect;
    return false;
}

void SoundUtil::PlayUIDefaultSound() { playUISound(ui_sound_default, 1, AssetType::AudioClip, kUIFolder); }

void SoundUtil::playUISound(const std::string& clipName, float seconds, AssetType type,
                            const std::string& folder) {
    if (isOpenMusic(2)) playSound(folder, type, clipName, seconds);
}

void SoundUtil::playSound(const std::string& folder, AssetType type, const std::string& clipName,
                          float seconds) {
    if (!isOpenMusic(2)) return;
    LoadClip(folder, type, clipName, [seconds](std::shared_ptr<host::AudioClip> clip) {
        if (clip) LoadSound(clip, seconds, 2);
    });
}

void SoundUtil::LoadSound(const std::shared_ptr<host::AudioClip>& clip, float seconds, std::int32_t type) {
    if (!clip) return;
    // The clip's name alone marks the login music; it then goes to the music channel whatever type
    // was passed.
    const bool login = clip->name() == ui_sound_login;
    host::GameObject* root = SoundRoot();
    // Without a sound root, or for the login music, the object gets no parent and is kept across
    // scene changes.
    const bool kept = !root || login;
    SoundPlayer& player =
        MakePlayer(clip->name(), kept ? nullptr : root, clip,
                   type == 1 || login ? host::AudioChannel::Music : host::AudioChannel::Effect);
    host::GameObject& object = player.GetGameObject();
    if (kept) host::Engine::Require().Scenes().DontDestroyOnLoad(object);
    if (login) S().loginSound = &object;
    if (const auto settings = StoredSettings()) {
        // Music at a stored 50 plays at 50 * 0.8 * 0.01 = 0.4 and an effect at 50 * 0.01 = 0.5.
        // Without settings the source keeps the volume it was created with.
        const float volume =
            type == 1 || login ? settings->iVolume * 0.8f * 0.01f : settings->iEffectSound * 0.01f;
        player.source().SetVolume(volume);
    }
    // The argument works as a flag: -1 loops without a lifetime, and any other value plays the
    // clip once, for the clip's own length rather than the seconds given.
    if (seconds == -1) {
        player.source().SetLoop(true);
    } else {
        player.SetLifetime(clip->length());
    }
    const std::string volume = " (volume " + Volume(player.source().volume()) + ")";
    if (login) {
        Heard("the login music " + clip->name() + " starts" + volume);
    } else if (type == 1) {
        Heard("the music " + clip->name() + " starts" + volume);
    } else {
        Heard(clip->name() + (seconds == -1 ? " loops" : " plays") + volume);
    }
}

bool SoundUtil::IsPlayLoginSound() { return S().loginSound.Get() != nullptr; }

host::GameObject* SoundUtil::loginSound() { return S().loginSound.Get(); }

void SoundUtil::pauseLoginSound() {
    if (host::GameObject* login = S().loginSound.Get()) {
        if (auto* player = login->GetComponent<SoundPlayer>()) player->source().Pause();
    }
}

void SoundUtil::resumeLoginSound() {
    if (host::GameObject* login = S().loginSound.Get()) {
        if (auto* player = login->GetComponent<SoundPlayer>()) player->source().Play();
    }
}

void SoundUtil::playBGM(const std::string& clipName) {
    DebugUtil::log("play bgm " + clipName, DebugUtil::INFO);
    host::GameObject* root = SoundRoot();
    // A child of that name means this music is already there, playing or paused, so it is not
    // loaded and restarted.
    if (!isOpenMusic(1) || !root || ChildNamed(root, clipName)) return;
    LoadClip(kAudioFolder, AssetType::AudioClip, clipName, [](std::shared_ptr<host::AudioClip> clip) {
        // Done when the load answers, so the old music goes on until then. Everything under the
        // sound root goes, one-off effects included, even if the load failed. It must come before
        // LoadSound, which adds the new object under the same root.
        RemoveChildren(SoundRoot());
        if (clip) LoadSound(clip, -1, 1);
    });
}

void SoundUtil::setBGMState(bool open) {
    if (host::AudioSource* source = SceneMusicSource()) {
        if (open) {
            // A paused source continues where it stopped; one in another state is started with
            // Play.
            source->state() == host::AudioSource::State::Paused ? source->UnPause() : source->Play();
        } else {
            source->Pause();
        }
        return;
    }
    playBGM(SceneMusic());
}

void SoundUtil::setBGMVolume() {
    host::AudioSource* source = SceneMusicSource();
    const auto settings = StoredSettings();
    if (source && settings) source->SetVolume(settings->iVolume * 0.01f);
}

void SoundUtil::setBGMVolume(float volume) {
    host::GameObject* music = ChildNamed(SoundRoot(), SceneMusic());
    host::AudioSource* source = SceneMusicSource();
    if (source) source->SetVolume(volume);
    if (!music || source) resumeBgmVolume();
}

void SoundUtil::resumeBgmVolume() {
    // While PlayingCG answers true the music volume is left as it is.
    if (!SharedFactsSeams::PlayingCG()) setBGMVolume();
}

void SoundUtil::resumeBgmPlay() {
    if (!SharedFactsSeams::PlayingCG()) resumeAllSound();
}

void SoundUtil::setMusicPitch(bool ignoreTimeScale) {
    if (host::AudioSource* source = SceneMusicSource()) {
        host::Engine* engine = host::Engine::Current();
        // The pitch follows the time scale, so music at time scale 0.5 runs at half speed. It is 1
        // when the scale is to be ignored or no engine runs.
        source->SetPitch(ignoreTimeScale || !engine ? 1.0f : static_cast<float>(engine->TimeScale()));
    }
}

// "Audio/Npc/hello" becomes folder "Audio/Npc" and name "hello". A path without a slash comes back
// as both folder and name.
SoundUtil::SplitPath SoundUtil::Split(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = path;
    const std::string cut = "/" + name;
    // Goes on past the first match, so a repeated name is cut each time: "a/b/c/b" becomes "a/c",
    // not "a/b/c".
    for (auto at = folder.find(cut); at != std::string::npos; at = folder.find(cut, at))
        folder.erase(at, cut.size());
    return {folder, name};
}

// Does not ask the effects switch. The speaker root is looked up when the clip arrives, not when
// the voice is requested.
void SoundUtil::playNpcSpeak(const std::string& path) {
    const SplitPath split = Split(path);
    LoadClip(split.folder, AssetType::AudioClip, split.name, [path](std::shared_ptr<host::AudioClip> clip) {
        if (clip) PlayOnce(clip, path, NpcSpeakerRoot(), "the voice " + clip->name() + " speaks");
    });
}

// DestroyImmediate takes the child away at once, which is what brings the count to zero; with the
// deferred Destroy this loop would not end.
void SoundUtil::stopAllNpcSpeek() {
    host::GameObject* root = NpcSpeakerRoot();
    if (!root) return;
    while (root->ChildCount() > 0) host::Engine::DestroyImmediate(root->GetChild(root->ChildCount() - 1));
}

void SoundUtil::playAudio(const std::string& path, bool lowerMusic, host::GameObject* parent) {
    if (!isOpenMusic(2)) return;
    const SplitPath split = Split(path);
    host::Handle<host::GameObject> parentHandle(parent);
    // An empty handle alone cannot tell a parent that was not given from one that was destroyed
    // during the load.
    const bool hadParent = parent != nullptr;
    LoadClip(split.folder, AssetType::AudioClip, split.name,
             [parentHandle, hadParent, lowerMusic](std::shared_ptr<host::AudioClip> clip) {
                 if (!clip) return;
                 host::GameObject* root = SoundRoot();
                 host::GameObject* under = nullptr;
                 // A parent that went away while the clip loaded takes the sound down with it.
                 if (hadParent && !parentHandle) return;
                 // Without a sound root the sound gets no parent, even if the caller named one.
                 if (root) under = hadParent ? parentHandle.Get() : root;
                 PlayOnce(clip, clip->name(), under, clip->name() + " plays");
                 const auto settings = StoredSettings();
                 // A stored 50 corresponds to 0.5, so at 50 or below the music is left alone.
                 if (lowerMusic && settings && settings->iVolume > 50) setBGMVolume(0.5f);
             });
}

void SoundUtil::playSound(host::AudioSource* source, std::int32_t resId, bool loop, bool clear) {
    if (!isOpenMusic(2) || !source) return;
    // The source belongs to a character, which may go, or stop its move, while the clip loads and
    // while the wait below runs: both check through the mixer that the source is still there and
    // that this is still the play it wants.
    const std::uint32_t sourceId = source->id();
    const std::uint64_t play = ++S().lastPlay;
    // Overwriting the entry makes any earlier play on this source outdated, whether it is still
    // loading or waiting.
    S().pending[sourceId] = play;
    Seams().getTemplateAsync(
        resId, clear, [source, sourceId, play, resId, loop](std::shared_ptr<host::AudioClip> clip) {
            if (!clip) {
                // Clears only its own entry; if a newer play has taken the source, that one must
                // stay pending.
                if (StillWanted(sourceId, play)) S().pending.erase(sourceId);
                return;
            }
            if (!Alive(source, sourceId) || !StillWanted(sourceId, play)) {
                // Reached when the source is gone but its entry is not; erasing it keeps dead ids
                // out of the map.
                if (StillWanted(sourceId, play)) S().pending.erase(sourceId);
                Seams().unloadAssetbundle(resId);
                return;
            }
            source->SetClip(clip);
            source->SetLoop(loop);
            host::Engine& engine = host::Engine::Require();
            // Real time, so the wait of at most one second does not stretch when the game is
            // slowed or paused.
            const double deadline = engine.RealtimeSinceStartup() + 1.0;
            // Everything is passed as a parameter because the coroutine copies its parameters into
            // its own frame. Captures would live in the temporary lambda, which is gone by the
            // time the coroutine resumes.
            engine.StartCoroutine([](host::AudioSource* source, std::uint32_t sourceId, std::uint64_t play,
                                     std::int32_t resId, std::shared_ptr<host::AudioClip> clip,
                                     double deadline) -> host::Task {
                host::Engine& engine = host::Engine::Require();
                // Ends when the clip is loaded, has failed or the deadline has passed. The latter
                // two do not stop the play below.
                while (clip->loadState() == host::AudioClip::LoadState::Loading &&
                       engine.RealtimeSinceStartup() <= deadline) {
                    co_await host::NextFrame{};
                }
                if (clip->loadState() == host::AudioClip::LoadState::Failed)
                    host::Log::Error("!!!!!解码错误!!!!!!");
                // Checked again because the character may have gone, or the sound been stopped or
                // replaced, during the awaited frames.
                if (Alive(source, sourceId) && StillWanted(sourceId, play)) {
                    S().pending.erase(sourceId);
                    source->Play();
                    Heard(clip->name() + (source->loop() ? " loops" : " plays"));
                }
                // Runs whether or not the sound started, so a loaded clip's bundle is released on
                // this path as on the early return above.
                Seams().unloadAssetbundle(resId);
            }(source, sourceId, play, resId, clip, deadline));
        });
}

void SoundUtil::stopSound(host::AudioSource* source) {
    if (!source) return;
    // Comes first so that a clip still loading, or waiting in the coroutine, does not start after
    // the stop.
    S().pending.erase(source->id());
    // Read before Stop, which ends the playing state, so that only a sound that was running is
    // reported as stopped.
    const bool playing = source->isPlaying();
    source->SetLoop(false);
    source->Stop();
    if (playing && source->clip()) Heard(source->clip()->name() + " stops");
}

void SoundUtil::clearAllPlaySound() {
    RemoveChildren(SoundRoot());
    // The login object has no parent, so clearing the sound root does not reach it.
    if (host::GameObject* login = S().loginSound.Get()) host::Engine::Destroy(*login);
    // Destroy is deferred, so the handle is emptied here to make IsPlayLoginSound answer false at
    // once.
    S().loginSound.Reset();
}

void SoundUtil::pauseAllSound() {
    // The two switches are asked separately: with music off and effects on, only the combat sounds
    // are touched.
    if (isOpenMusic(1)) setBGMState(false);
    if (isOpenMusic(2)) Seams().setCombatSounds(false);
}

void SoundUtil::resumeAllSound() {
    if (isOpenMusic(1)) setBGMState(true);
    if (isOpenMusic(2)) Seams().setCombatSounds(true);
}
