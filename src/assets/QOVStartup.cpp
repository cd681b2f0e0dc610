/*
 * Drives the start-up road as a chain of coroutines, one starting the next: Start sets up the
 * bundles, whose callback starts PreLoadAssetBundle and through it LoadAllStaticData; the data's
 * callback raises a flag that Update turns into QOVGameStartup, which ends by starting enterGame.
 * The steps share _tips and _process, and _process is a running total, so its percentages hold
 * only while the steps run in that order. Beside the road, the code answers the back key with a
 * quit question, loads and plays the newbie title effect and empties the video folder.
 */
#include "assets/QOVStartup.h"

#include <filesystem>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "assets/StartupSeams.h"
#include "assets/UIDepth.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/net/CommandManager.h"
#include "host/input/Input.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneQueries.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"

namespace {

// One line of a classical poem per step of the road.
constexpr const char* kPreloadTip = "春眠不觉晓，处处闻啼鸟";
constexpr const char* kStaticTip = "白日依山尽，黄河入海流";
constexpr const char* kStaticReadTip = "海上生明月，天涯共此时";
constexpr const char* kUserTip = "会当凌绝顶，一览众山小";
constexpr const char* kAppTip = "大漠孤烟直，长河落日圆";
constexpr const char* kCommandTip = "独在异乡为异客，每逢佳节倍思亲";
constexpr const char* kResourceTip = "孤帆远影碧空尽，唯见长江天际流";
constexpr const char* kDataTip = "两岸猿声啼不住，轻舟已过万重山";
constexpr const char* kVideoTip = "桃花潭水深千尺，不及汪伦送我情";
constexpr const char* kLoginTip = "海内存知己，天涯若比邻";

}  // namespace

void QOVStartup::Start() {
    // Keeping running in the background and the low-memory hook have nothing to set headless.
    AssetBundleManager::DisableLog();
    // The handle is looked up when the set-up finishes, so a component destroyed in the meantime
    // starts nothing.
    AssetBundleManager::InitManager([handle = host::Handle<QOVStartup>(this)] {
        if (QOVStartup* startup = handle.Get()) startup->AssetBundleManagerInitWorksDone();
    });
}

void QOVStartup::Update() {
    // The exchange reads and clears the flag in one step, so one finished load starts
    // QOVGameStartup once and later frames find it false.
    if (_isStaticDataFinished.exchange(false)) StartCoroutine(QOVGameStartup());
    // The Android back key reaches the host as the Escape key.
    if (host::Input::GetKeyUp(host::KeyCode::Escape)) OnBackKeyReleased();
}

QOVStartup* QOVStartup::Current() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->FindObjectOfType<QOVStartup>() : nullptr;
}

// Tip and number travel in one string with a bar between them, such as "白日依山尽，黄河入海流|5"; the user
// line shows the same pair ending in "5%".
void QOVStartup::showLoadProcess(const std::string& tips, int process) {
    NotifyFacade(NotificationConstant::SHOW_LOADING_GAME_DATA, tips + "|" + std::to_string(process));
    host::UserLines::Say(tips + " " + std::to_string(process) + "%");
}

void QOVStartup::AssetBundleManagerInitWorksDone() { StartCoroutine(PreLoadAssetBundle()); }

// Starts no coroutine itself but leaves that to Update. The flag is atomic, so raising it here and
// clearing it there stays well defined even on two threads.
void QOVStartup::OnStaticDataLoadedCallback() { _isStaticDataFinished.store(true); }

host::Task QOVStartup::PreLoadAssetBundle() {
    _tips = kPreloadTip;
    // The base of the running total: the later steps bring it to 5, 80, 82, 84, 86, 88, 90 and 92,
    // then enterGame sets 100 outright.
    _process = 0;
    showLoadProcess(_tips, _process);
    co_await host::NextFrame{};
    StartCoroutine(LoadAllStaticData());
}

host::Task QOVStartup::LoadAllStaticData() {
    _tips = kStaticTip;
    _process += 5;
    showLoadProcess(_tips, _process);
    co_await host::WaitForSeconds{0.1};
    _tips = kStaticReadTip;
    _process += 75;
    showLoadProcess(_tips, _process);
    // This coroutine ends here, and the road rests at 80 until the callback has raised the flag
    // and Update has seen it.
    StaticDataManager::Instance().LoadAllStaticDataAsync([this] { OnStaticDataLoadedCallback(); });
}

host::Task QOVStartup::QOVGameStartup() {
    co_await host::WaitForEndOfFrame{};
    _tips = kUserTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    // The account system's initialisation writes one line in a debug build and nothing else.
    DebugUtil::log("UserSystem::Init", 2);
    co_await host::WaitForSeconds{0.1};
    _tips = kAppTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    GameApp::init();
    co_await host::WaitForSeconds{0.1};
    StartCoroutine(enterGame());
}

host::Task QOVStartup::enterGame() {
    _tips = kCommandTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    CommandManager::Instance().init(ClassCatalog::Instance().Decoders());
    co_await host::NextFrame{};
    _tips = kResourceTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    // Copies the resource rows out of the static data, so it must come after that data is loaded.
    // Until it has run, lookups by resource id find nothing.
    ResourcesMgr::getInstance().initResourcePoMap();
    co_await host::NextFrame{};
    _tips = kDataTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    GameFacade::Instance().intiData();
    co_await host::NextFrame{};
    _tips = kVideoTip;
    _process += 2;
    showLoadProcess(_tips, _process);
    deleteVideo();
    co_await host::NextFrame{};
    _tips = kLoginTip;
    _process = 100;
    showLoadProcess(_tips, _process);
    StartupSeams::AddBuriedEventID(7);
    // The cast gives null for a missing proxy as well as for one that is no LoginEntry; in both
    // cases no login is shown and the road ends with a log line.
    if (auto* user = dynamic_cast<LoginEntry*>(GameFacade::Instance().RetrieveProxy("UserProxy"))) {
        user->UserShowLogin(true);
    } else {
        DebugUtil::log("UserProxy cannot start the login road", 0);
    }
    co_await host::WaitForSeconds{1};
}

void QOVStartup::loadNewbieEffect() {
    if (Effect) return;
    host::Handle<QOVStartup> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(
        "Assets/Kelvast/Effect/other", "JQ_ziti03", [self](AssetObject asset) {
            // A null asset is how loadEffectAsync reports a failed load; an empty self means the
            // component went away while the load was running.
            if (!self || !asset) return;
            std::shared_ptr<const host::Template> effect;
            try {
                // A text that is no template throws. Caught here, it ends as a log line and Effect
                // stays empty, so a later call can try again.
                effect = host::Template::Parse(asset->text);
            } catch (const host::TemplateError& error) {
                DebugUtil::log(std::string("QOVStartup.loadNewbieEffect: ") + error.what(), DebugUtil::ERROR);
                return;
            }
            host::GameObject& made = effect->Instantiate(nullptr);
            // A second load that finished later keeps the first.
            if (self->Effect) {
                host::Engine::Destroy(made);
                return;
            }
            // Over the screens as a canvas of its own, its particles in front of that.
            made.AddComponent<UIDepth>().isUI = true;
            made.AddComponent<UIDepth>().order = 20;
            self->Effect = &made;
            if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(made);
            made.SetActive(false);
        });
}

// Does nothing, and says nothing, outside the newbie dungeon, before loadNewbieEffect has
// delivered the effect, or without a UIEffect layer.
void QOVStartup::playNewEffect() {
    const StartupSeams& seams = StartupSeams::Instance();
    if (!seams.isInNewBieDungeon()) return;
    host::GameObject* effect = Effect.Get();
    if (!effect) return;
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect);
    if (!layer) return;
    effect->SetActive(true);
    effect->SetParent(&layer->GetGameObject(), false);
    // One unit past the anchors' rectangle on every side.
    host::RectTransform& rect = effect->GetOrAddComponent<host::RectTransform>();
    const glm::vec2 offsetMin{-1, -1};
    const glm::vec2 offsetMax{1, 1};
    // The size delta is (1,1) - (-1,-1) = (2,2). The position then follows the pivot: a pivot of
    // 0.5 gives -1 + 2 * 0.5 = 0, a pivot of 0 gives -1, so the margin is the same on both sides
    // whatever the pivot.
    rect.SetSizeDelta(offsetMax - offsetMin);
    rect.SetAnchoredPosition(offsetMin + rect.SizeDelta() * rect.Pivot());
    effect->GetTransform().SetLocalScale(glm::vec3(1, 1, 1));
    host::SetLayerRecursively(*effect, host::Layers::NameToLayer("UI"));
    seams.playEffect(*effect, false, 1);
    host::UserLines::Say("start-up: the newbie dungeon's title effect plays over the screens");
}

void QOVStartup::deleteVideo() {
    const std::filesystem::path folder = AssetBundleManager::DataFolder() / "Video";
    std::error_code ec;
    // A folder that had to be made holds nothing to delete, so the work ends there. Both calls
    // report failure through ec instead of throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        return;
    }
    deleteDirs(folder.string());
}

void QOVStartup::deleteDirs(const std::string& folder) {
    std::error_code ec;
    // Goes one level deep: subfolders and their contents stay. If the folder cannot be opened, the
    // iterator starts at its end and the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) && !entry.is_symlink(ec)) continue;
        DebugUtil::log("删除文件:" + entry.path().string() + "__over", 2);
        // For a symbolic link this removes the link and leaves its target alone.
        std::filesystem::remove(entry.path(), ec);
    }
}

void QOVStartup::OnBackKeyReleased() {
    if (StartupSeams::Instance().channelExit()) return;
    MessageBox::Show(
        "", "是否确认退出游戏？", [this] { CloseGame(); }, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {},
        30, "确定", "取消", QuitQuestionLayer(), false);
}

CanvasLayerOption QOVStartup::QuitQuestionLayer() {
    // The loading layer lies over the overlay one: while a screen is open there (the loading screen
    // through all of start-up, its dialogs) the question goes on top of it, as the patcher's and
    // the server list's dialogs do, or the player could neither see nor answer it.
    if (host::Canvas* loading = UIManager::GetCanvasLayer(CanvasLayerOption::Loading)) {
        const host::GameObject& layer = loading->GetGameObject();
        // Checks the direct children by their own active flag, so a layer whose screens are all
        // hidden counts as having none open.
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.GetChild(i).ActiveSelf()) return CanvasLayerOption::Loading;
    }
    return CanvasLayerOption::Overlay;
}

void QOVStartup::CloseGame() {
    // Set before the engine is asked, so QuitRequested answers true even when there is no current
    // engine to quit.
    quitRequested_ = true;
    host::UserLines::Say("start-up: the game closes");
    if (host::Engine* engine = host::Engine::Current()) engine->Quit();
}
