/*
 * Puts process-wide state back to its start in two passes: the resets filed with TestReset, then a
 * fixed list of host classes. The host pass reaches only what is named here, so a host class
 * outside the list keeps its state from one input to the next.
 */
#include "fuzz/FreshProcess.h"

#include "base/singleton/TestReset.h"
#include "host/analytics/Analytics.h"
#include "host/android/AndroidBridge.h"
#include "host/android/ChannelAggregator.h"
#include "host/anim/Animator.h"
#include "host/audio/AudioMixer.h"
#include "host/bundle/BundleRegistry.h"
#include "host/gui/Gui.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/prefs/CredentialStore.h"
#include "host/prefs/Prefs.h"
#include "host/scene/DebugDraw.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/signin/SignIn.h"
#include "host/system/SystemInfo.h"
#include "host/tween/TweenManager.h"
#include "host/video/VideoClips.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

// Runs twice in a row when one world is torn down and the next is made, so each reset must also
// work on state already reset. An exception leaving it during ~FreshProcess ends the process.
void FreshProcess::Reset() {
    // The client's own state first: its resets may still write to the host's log or registries.
    TestReset::All();

    // Bundles go too, so a world loads its tables after this has run, as FuzzWorld does in its
    // constructor body.
    host::Log::ResetForTests();
    host::UserLines::ResetForTests();
    host::BundleRegistry::Clear();
    host::NavMesh::SetActive(nullptr);
    host::Physics::Clear();
    host::TweenManager::ResetForTests();
    host::Analytics::ResetForTests();
    host::AndroidBridge::ResetForTests();
    host::ChannelAggregator::ResetForTests();
    host::CredentialStore::ResetForTests();
    host::Prefs::ResetForTests();
    host::SignIn::ResetForTests();
    host::SystemInfo::ResetForTests();
    host::Input::ResetForTests();
    host::Gui::ResetForTests();
    host::Screen::ResetForTests();
    host::DebugDraw::ResetForTests();
    host::Layers::ResetForTests();
    host::Shader::ResetForTests();
    host::AudioMixer::ResetForTests();
    host::VideoClips::ResetForTests();
    host::Animator::SetStateTrace({});
    host::Template::ResetComponentsForTests();
    host::Resources::ResetForTests();
    host::RenderTexturePool::ResetForTests();
}
