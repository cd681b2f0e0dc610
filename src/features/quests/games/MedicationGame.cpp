/*
 * Drives the medicine game as a chain of tweens, each step started by the end of the one before.
 * Update polls the free ingredients and hands those near the pot to Take, whose shrink tween
 * reports to onItemAnimFinish. The fifth report starts the pounding, and the end of the pounding
 * moves the task on and starts Ending, which shows the result and closes the game. Every tween is
 * registered through Own, so that disabling or destroying the component can kill them together.
 */
#include "features/quests/games/MedicationGame.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <glm/geometric.hpp>

#include "camera/EffectController.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/MedicationGameItem.h"
#include "features/quests/games/SmallGameSeams.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/AnchorAxisTweens.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/WidgetTweens.h"
#include "ui/view/RowWidget.h"
#include "util/cd/GameCDMgr.h"

namespace {

constexpr std::array<std::string_view, 5> kItemPaths = {"Start/Item1", "Start/Item2", "Start/Item3",
                                                        "Start/Item4", "Start/Item5"};
constexpr glm::vec2 kSuccessFrom{0, 20};
constexpr glm::vec2 kSuccessTo{0, 100};
constexpr glm::vec2 kShakeOffset{1, 0};

void Say(const std::string& line) { host::UserLines::Say("medicine game: " + line); }

// Gives 0 when no engine is current.
double GameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

// One decimal place, so 2.04 gives "2.0"; a number whose text does not fit the buffer gives "?".
std::string Seconds(double seconds) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

host::RectTransform* RectOf(const host::Handle<host::GameObject>& object) {
    return object ? object->GetComponent<host::RectTransform>() : nullptr;
}

}  // namespace

// The parts have to be found before any listener is attached. The listeners capture a handle
// instead of the bare pointer, so a click or a tween's end that comes after the game is gone does
// nothing.
void MedicationGame::Start() {
    FindParts();
    host::Handle<MedicationGame> self{this};
    if (host::Button* close = btnClose.Get())
        close->onClick.AddListener([self] {
            if (self) self->CloseGame();
        });
    if (host::Button* mask = btnMask.Get())
        mask->onClick.AddListener([self] {
            if (self) self->CloseGame();
        });
    for (const host::Handle<MedicationGameItem>& item : listItem) {
        if (!item) continue;
        item->onAnimFinish = [self] {
            if (self) self->onItemAnimFinish();
        };
        item->onPointerDown = [self] {
            if (self) SetShown(self->effectFinger, false);
        };
    }
    PlayEffect(kFingerEffect, effectFinger.Get());
    // The hint shows until the first touch or for a while, whichever comes first. The key is
    // shared with other features, so the listener checks that the hint is still there.
    std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().startCDTimer(GameCDMgr::delayCD, kFingerSeconds, 1);
    host::Handle<host::GameObject> finger = effectFinger;
    // Registered under this component as its key, which OnDestroy uses to take the listener off
    // the shared timer again.
    cd->addTimeEndListener(this, [finger](GameCD&) { SetShown(finger, false); });
    // Set once everything is wired; until then Update takes no ingredient.
    started_ = true;
    Say("drag the five ingredients into the pot");
}

// Resolves the template's nodes by path. A missing one is logged and leaves an empty handle, and
// the game carries on, so code using these members has to test them first.
void MedicationGame::FindParts() {
    host::GameObject& root = GetGameObject();
    const auto object = [&root](std::string_view path) {
        host::GameObject* found = root.FindChild(path);
        if (!found) host::Log::Error("MedicationGame: the template has no " + std::string(path));
        return host::Handle<host::GameObject>{found};
    };
    const auto button = [&object](std::string_view path) {
        host::Handle<host::GameObject> found = object(path);
        return host::Handle<host::Button>{found ? found->GetComponent<host::Button>() : nullptr};
    };
    pool = object("Start/Pool");
    btnClose = button("Start/BtnClose");
    btnMask = button("End/BtnMask");
    listItem.clear();
    for (std::string_view path : kItemPaths) {
        host::Handle<host::GameObject> found = object(path);
        MedicationGameItem* item = found ? found->GetComponent<MedicationGameItem>() : nullptr;
        // A template item without the component gets one here. A missing item still takes its slot
        // in listItem as an empty handle, which the loops skip.
        if (found && !item) item = &found->AddComponent<MedicationGameItem>();
        listItem.emplace_back(item);
    }
    itemCellView = object("End/ItemCellView");
    poolTop = object("Start/Pool/PoolTop");
    poolHandle = object("Start/Pool/PoolHandle");
    poolBottom = object("Start/Pool/PoolBottom");
    poolMedicationHalf = object("Start/Pool/PoolMedicationHalf");
    poolMedicationFull = object("Start/Pool/PoolMedicationFull");
    host::Handle<host::GameObject> success = object("End/success");
    successTip = success ? success->GetComponent<host::Image>() : nullptr;
    effectGreenParent = object("Start/EffectGreen");
    effectYellowParent = object("End/EffectYellow");
    effectFinger = object("Start/EffectTip");
    fingerTip = object("Start/Tips");
}

// Tests every frame whether a free ingredient has reached the pot, so one is taken while still
// under the finger, without waiting for its release. Local positions can be compared because the
// pot and the items are all direct children of "Start".
void MedicationGame::Update() {
    if (!started_ || !pool) return;
    const glm::vec2 pot(pool->GetTransform().LocalPosition());
    for (const host::Handle<MedicationGameItem>& handle : listItem) {
        MedicationGameItem* item = handle.Get();
        // An item that has not started yet has not recorded its first place or found its image, so
        // it is left for a later frame.
        if (!item || !item->Started() || item->state != MedicationGameItem::kFree) continue;
        const glm::vec2 at(item->GetTransform().LocalPosition());
        // The limit counts as reached: an offset of (24, 32) is exactly 40 and is taken, (30, 30)
        // is about 42.4 and is not.
        if (glm::distance(at, pot) <= kDropDistance) Take(*item);
    }
}

void MedicationGame::Take(MedicationGameItem& item) {
    // Set before the tweens start: it keeps Update from taking the item again next frame and stops
    // the item from following the finger or springing back during the shrink.
    item.setState(MedicationGameItem::kTaken);
    host::TweenManager& tweens = host::TweenManager::Instance();
    if (host::Image* wrapper = item.page.Get()) {
        host::Handle<host::Image> image{wrapper};
        // The fade reads and writes the alpha through a handle, so it does not touch an image that
        // has been destroyed.
        Own(tweens.Start(host::Tweens::Fade([image] { return image ? image->color.a : 0.0f; },
                                            [image](float alpha) {
                                                if (image) image->color.a = alpha;
                                            },
                                            0, kVanishSeconds, image)));
    }
    host::Handle<MedicationGameItem> taken{&item};
    auto shrink = host::Tweens::Scale(item.GetTransform(), glm::vec3(0, 0, 0), kVanishSeconds);
    // The shrink alone reports the end, so each ingredient is counted once although two tweens run
    // for it.
    shrink->OnComplete([taken] {
        if (taken && taken->onAnimFinish) taken->onAnimFinish();
    });
    Own(tweens.Start(shrink));
}

// Counts finished ingredients and advances the pot's look. n is the count before this one, so the
// cases lie one below the ordinal: case 1 is the second ingredient, case 2 the third and case 4
// the fifth. The first and fourth only write a line.
void MedicationGame::onItemAnimFinish() {
    const std::int32_t n = itemAnimFinishNum++;
    Say("ingredient " + std::to_string(n + 1) + " is in the pot");
    switch (n) {
        case 1:
            SetShown(poolMedicationHalf, true);
            break;
        case 2:
            SetShown(poolMedicationHalf, false);
            SetShown(poolMedicationFull, true);
            break;
        case 4:
            SetShown(fingerTip, false);
            SetShown(poolHandle, true);
            PlayEffect(kGreenEffect, effectGreenParent.Get());
            StartPounding();
            break;
        default:
            break;
    }
}

// Builds one pass of the handle, down to kPoundDepth and back to 0, and repeats it. A pass lasts 2
// x 0.15 = 0.3 s, so the five passes take 1.5 s besides the delay.
void MedicationGame::StartPounding() {
    host::RectTransform* handle = RectOf(poolHandle);
    if (!handle) return;
    host::Handle<MedicationGame> self{this};
    auto down = host::Tweens::AnchorPosY(*handle, kPoundDepth, kPoundStroke);
    down->SetEase(host::Ease::OutQuint);
    auto sequence = std::make_shared<host::Sequence>();
    sequence->Append(down);
    // The pot shakes each time the stroke lands.
    sequence->AppendCallback([self] {
        if (self) self->ShakePool();
    });
    sequence->Append(host::Tweens::AnchorPosY(*handle, 0, kPoundStroke));
    sequence->SetDelay(kPoundDelay);
    sequence->SetLoops(kPoundPasses);
    sequence->SetLink([self] { return static_cast<bool>(self); });
    // The task moves on here, when the pounding ends, and not at the close, so a player who
    // dismisses the result early loses nothing. Clearing pounding_ makes Pounding() false from
    // this point.
    sequence->OnComplete([self] {
        if (!self) return;
        self->pounding_ = {};
        StartQuestRoutine(Ending(self));
        self->CompleteGame();
    });
    pounding_ = Own(host::TweenManager::Instance().Start(sequence));
    Say("the handle pounds the mixture");
}

// Nudges each part of the pot one unit sideways and back to (0, 0), which is therefore taken as
// their resting anchor position. Both steps last 2 x 0.075 = 0.15 s, as long as the handle's way
// up, so a shake is over before the next stroke lands.
void MedicationGame::ShakePool() {
    for (const host::Handle<host::GameObject>* part :
         {&poolTop, &poolBottom, &poolMedicationHalf, &poolMedicationFull}) {
        host::RectTransform* rect = RectOf(*part);
        if (!rect) continue;
        auto shake = std::make_shared<host::Sequence>();
        shake->Append(host::Tweens::AnchorPos(*rect, kShakeOffset, kShakeStep));
        shake->Append(host::Tweens::AnchorPos(*rect, glm::vec2(0, 0), kShakeStep));
        host::Handle<host::GameObject> object = *part;
        shake->SetLink([object] { return static_cast<bool>(object); });
        Own(host::TweenManager::Instance().Start(shake));
    }
}

// The check only chooses the wording of the line; the base call is made either way.
void MedicationGame::CompleteGame() {
    if (m_NewTaskPo) {
        const std::string task = "task " + std::to_string(m_NewTaskPo->id);
        Say(NewTaskFinishCondi::IsNewTaskCondiActive(m_NewTaskPo->id)
                ? task + " moves on"
                : task + " has no running step to move on");
    }
    SmallGameUnit::CompleteGame();
}

void MedicationGame::CloseGame() {
    // Ending reads this after its wait. The component may still exist at that time, so the handle
    // alone would not tell it that the game was already closed.
    closed_ = true;
    std::string line = "closed " + std::string(kTemplatePath);
    // Below 0 means the result never came up, so the line leaves out the time.
    if (resultAt_ >= 0) line += ", " + Seconds(GameTime() - resultAt_) + " s after the pounding";
    Say(line);
    SmallGameUnit::CloseGame();
}

void MedicationGame::ShowResult() {
    // The close button lies under "Start" and disappears with it; from here the mask under "End"
    // is the player's way to close.
    if (host::GameObject* start = GetGameObject().FindChild("Start")) start->SetActive(false);
    if (host::GameObject* end = GetGameObject().FindChild("End")) end->SetActive(true);
    PlayEffect(kYellowEffect, effectYellowParent.Get());
    if (host::Image* tip = successTip.Get()) {
        if (auto* rect = tip->GetGameObject().GetComponent<host::RectTransform>()) {
            // The mark is put at its starting point first, then rises from y 20 to y 100 in
            // kVanishSeconds.
            rect->SetAnchoredPosition(kSuccessFrom);
            Own(host::TweenManager::Instance().Start(
                host::Tweens::AnchorPos(*rect, kSuccessTo, kVanishSeconds)));
        }
    }
    resultAt_ = GameTime();
    Say("the pounding is done and the medicine made");
}

// Static and given a handle, because the component can be destroyed during the wait; the handle is
// tested again before each use that follows a suspension.
host::Task MedicationGame::Ending(host::Handle<MedicationGame> game) {
    if (!game) co_return;
    game->ShowResult();
    co_await host::WaitForSeconds{kResultSeconds};
    // The player may have closed it meanwhile, and the host taken it down.
    if (!game || game->closed_) co_return;
    game->CloseGame();
}

void MedicationGame::showIcon(std::int32_t itemId) {
    SmallGameSeams& neighbours = SmallGameSeams::Instance();
    if (itemCellView) neighbours.showItemCell(*itemCellView, itemId);
}

// Effects are decoration: without a controller or a parent the call does nothing and the game's
// flow is unchanged.
void MedicationGame::PlayEffect(const char* name, host::GameObject* parent) {
    EffectController* effects = EffectController::instance();
    if (!effects || !parent) return;
    effects->playEffect(kEffectFolder, name, parent, glm::vec3(0, 0, 0), true, 1);
}

// Keeps a handle to the tween for StopTweens. Handles that no longer hold a tween are dropped
// first; otherwise the list would grow with every shake, up to 4 parts x 5 passes = 20 in one
// pounding.
host::TweenHandle MedicationGame::Own(host::TweenHandle tween) {
    std::erase_if(tweens_, [](const host::TweenHandle& held) { return !held; });
    tweens_.push_back(tween);
    return tween;
}

// Cuts the chain wherever it stands, so the steps waiting on a tween's end do not follow. A second
// call finds an empty list, which matters as both OnDisable and OnDestroy come here.
void MedicationGame::StopTweens() {
    for (const host::TweenHandle& tween : tweens_) tween.Kill();
    tweens_.clear();
    pounding_ = {};
}

void MedicationGame::OnDisable() { StopTweens(); }

void MedicationGame::OnDestroy() {
    StopTweens();
    // The timer is shared, so only this component's listener is removed and the timer itself is
    // left alone.
    if (std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(GameCDMgr::delayCD))
        cd->removeTimeEndListener(this);
}
