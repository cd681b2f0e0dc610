/*
 * Plays the practice board: a marker walks the reward track step by step, lights the line behind
 * it and ends with the award request or the big reward. InitRoom fills the cells, UpdateRoom sets
 * a position at once, and PreUpdateRoom starts a walk that goes through WalkStep, Arrive and
 * EndPractice. The counter walk_ ties the timed tasks to their walk: once it changes, tasks
 * started earlier stop at their next check.
 */
#include "features/companions/island/practice/RoomGame.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/practice/PracticeSprites.h"
#include "features/companions/island/practice/RewardCell.h"
#include "features/items/widgets/PropTip.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Runs the step at once and then every interval until it answers true, or until the board is gone
// or its walk was cancelled. On the engine, not the board: a board hidden with its screen still
// finishes the walk that its practice owes.
host::Task Repeat(host::Handle<RoomGame> board, unsigned walk, const unsigned* current, float interval,
                  bool (*step)(RoomGame&)) {
    for (;;) {
        RoomGame* live = board.Get();
        // The board is tested first because current points into it; reading the counter of a
        // destroyed board would be invalid.
        if (!live || *current != walk) co_return;
        if (step(*live)) co_return;
        co_await host::WaitForSeconds{static_cast<double>(interval)};
    }
}

host::Task After(host::Handle<RoomGame> board, unsigned walk, const unsigned* current, float seconds,
                 void (*action)(RoomGame&)) {
    co_await host::WaitForSeconds{static_cast<double>(seconds)};
    RoomGame* live = board.Get();
    if (live && *current == walk) action(*live);
}

// The board is passed as the owner of the task. Without an engine nothing is started, so a walk
// does not advance.
void StartOn(host::Task task, RoomGame& owner) {
    if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(task), host::Handle<host::Object>(&owner));
}

}  // namespace

void RoomGame::BindParts() {
    DeclareWidgets();
    // What follows may run only once: a second pass would append the cells again and add every
    // listener twice.
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    for (int k = 0; k < kCells; ++k) {
        host::GameObject& cell = CellObject(root, "Reward/RewardCell" + std::to_string(k));
        RewardCell& reward = cell.GetOrAddComponent<RewardCell>();
        reward.Bind();
        rewardCellList.push_back(&reward);
        LineLight.push_back(&CellObject(root, "line/LineDark" + std::to_string(k) + "/LineLight"));
    }
    // The place of the units digit is kept here, before any digit is moved, since UpdateJackPot
    // lays out the whole number from it.
    anchoredPosition = num->GetGameObject().GetOrAddComponent<host::RectTransform>().AnchoredPosition();
    host::Handle<RoomGame> self(this);
    BigRewardBtn->onClick.AddListener([self] {
        RoomGame* board = self.Get();
        // The item is read at the press, so a later InitRoom needs no new listener, and a board
        // without a big reward shows no tip.
        if (board && board->BigRewardPo)
            PropTip::Show(*board->BigRewardPo,
                          &board->GetGameObject().GetOrAddComponent<host::RectTransform>());
    });
    JackpotBtn->onClick.AddListener([] { NotifyFacade(N::OPEN_JACKPOT); });
    for (RewardCell* cell : rewardCellList) {
        host::Handle<RewardCell> shown(cell);
        cell->CellBtn->onClick.AddListener([self, shown] {
            RoomGame* board = self.Get();
            RewardCell* live = shown.Get();
            if (board && live && live->po)
                PropTip::Show(*live->po, &board->GetGameObject().GetOrAddComponent<host::RectTransform>());
        });
    }
}

// Cell k shows rows[k + 1], so rows[0] gets no cell. A missing row is logged and leaves its cell
// alone, while the big reward is searched for among all rows.
void RoomGame::InitRoom(const std::vector<KnightIslandRewardPo>& rows) {
    BindParts();
    for (int k = 0; k < kCells; ++k) {
        const std::size_t position = static_cast<std::size_t>(k) + 1;
        if (position >= rows.size()) {
            DebugUtil::log("配置表出错了！KnightIslandReward.xml有一个石室的奖励配置少了", DebugUtil::ERROR);
            continue;
        }
        rewardCellList[static_cast<std::size_t>(k)]->InitRewardCell(rows[position]);
    }
    const KnightIslandRewardPo* end = nullptr;
    for (const KnightIslandRewardPo& row : rows)
        if (row.isEnd == 1) {
            end = &row;
            break;
        }
    if (!end) {
        DebugUtil::log("KnightIslandReward.xml配置的最后大奖不存在", DebugUtil::ERROR);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    // The last row lists one item per clan, split by '|', and clans count from 1: clan 2 takes the
    // second piece. Without a role the clan is 0, no item is found and the error is logged.
    const std::vector<std::string> perClan = StringUtil::Split(end->showItem, '|');
    std::optional<std::int32_t> itemId;
    if (clan >= 1 && static_cast<std::size_t>(clan) <= perClan.size())
        itemId = StringUtil::TryParseInt(perClan[static_cast<std::size_t>(clan) - 1]);
    BigRewardPo = itemId ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*itemId) : nullptr;
    if (!BigRewardPo) {
        DebugUtil::log("KnightIslandReward.xml配置的奖励道具不存在", DebugUtil::ERROR);
        return;
    }
    if (std::optional<host::Sprite> icon = BigRewardPo->GetItemIcon()) BigRewardIcon->sprite = *icon;
    BigRewardSelect->SetActive(false);
    BigRewardEffect->SetActive(false);
}

// Segments outside the line are ignored, so a walk may pass numbers that have no light.
void RoomGame::Light(std::int32_t segment, bool on) {
    if (segment >= 0 && segment < kCells) LineLight[static_cast<std::size_t>(segment)]->SetActive(on);
}

// An index that matches no cell switches every highlight off.
void RoomGame::SelectRewardCell(std::int32_t index) {
    BindParts();
    for (int k = 0; k < kCells; ++k)
        rewardCellList[static_cast<std::size_t>(k)]->SelectRewardCell(k == index);
}

void RoomGame::EffectRewardCell(std::int32_t index) {
    BindParts();
    for (int k = 0; k < kCells; ++k) rewardCellList[static_cast<std::size_t>(k)]->PlayEffect(k == index);
}

void RoomGame::updateLine() {
    BindParts();
    for (int k = 0; k < kCells; ++k) Light(k, k < nowPointIndex);
}

// Sets the position without walking: point 3 highlights cell 3 and lights segments 0 to 2. A point
// below 1 changes the lights but leaves nowPointIndex as it was.
void RoomGame::UpdateRoom(std::int32_t pointIndex) {
    BindParts();
    if (pointIndex >= 1) nowPointIndex = pointIndex;
    SelectRewardCell(pointIndex);
    if (nowPointIndex != kBigReward) BigRewardSelect->SetActive(false);
    for (int k = 0; k < kCells; ++k) Light(k, k < pointIndex);
}

void RoomGame::PreUpdateRoom(std::int32_t pointIndex) {
    BindParts();
    if (nowPointIndex >= 0 && nowPointIndex < kCells)
        rewardCellList[static_cast<std::size_t>(nowPointIndex)]->PlayEffect(false);
    // Cancelling comes before the new task reads walk_, so the old walk stops and the new one
    // holds the current number.
    CancelSteps();
    StartIndex = nowPointIndex;
    EndIndex = pointIndex < 0 ? 0 : pointIndex;
    walking_ = true;
    StartOn(Repeat(host::Handle<RoomGame>(this), walk_, &walk_, kStepSeconds,
                   [](RoomGame& board) { return board.WalkStep(); }),
            *this);
}

// Makes one move per call. Going from 2 to 4 lights segments 2 and 3, going back puts out 3 and
// then 2, and the call that finds both indexes equal arrives. A walk to its own starting point
// therefore arrives on the first call.
bool RoomGame::WalkStep() {
    if (StartIndex < EndIndex) {
        ++StartIndex;
        if (StartIndex >= 1) Light(StartIndex - 1, true);
        SelectRewardCell(StartIndex);
        return false;
    }
    if (StartIndex > EndIndex) {
        --StartIndex;
        Light(StartIndex, false);
        SelectRewardCell(StartIndex);
        return false;
    }
    Arrive();
    return true;
}

void RoomGame::Arrive() {
    nowPointIndex = EndIndex;
    if (EndIndex == kBigReward) {
        BigRewardEffect->SetActive(true);
        practice_art::PlayEffect(EffectController::EffectPathFolderUI, "ui_tovandao_04", *BigRewardEffect);
        // The end is delayed so that the effect can be seen. It carries the walk number, so a new
        // walk begun during the wait cancels it.
        StartOn(After(host::Handle<RoomGame>(this), walk_, &walk_, kBigRewardWait,
                      [](RoomGame& board) { board.EndPractice(); }),
                *this);
        return;
    }
    EffectRewardCell(EndIndex);
    BigRewardEffect->SetActive(false);
    EndPractice();
}

// The big reward opens its own window, while other points ask the model for the award. The mask
// notification goes out in both cases, even without a model.
void RoomGame::EndPractice() {
    if (nowPointIndex == kBigReward) {
        BigRewardEffect->SetActive(false);
        NotifyFacade(N::OPEN_GETBIGREWARD);
    } else if (TovanDaoPracticeProxy* model = TovanDaoPracticeProxy::Current()) {
        model->SendGetDrawAward();
    }
    NotifyFacade(N::TOVAND_MASK_CANCEL);
    CancelSteps();
}

void RoomGame::CancelSteps() {
    // Raising the number is what stops the tasks; the flag alone is not read by them.
    ++walk_;
    walking_ = false;
}

// The digits are the button's children from num onwards, units first; children before num are not
// touched.
void RoomGame::UpdateJackPot(std::int32_t SurplusRewardNum) {
    BindParts();
    host::GameObject& button = JackpotBtn->GetGameObject();
    const std::size_t first = static_cast<std::size_t>(num->GetGameObject().GetSiblingIndex());
    const std::string digits = std::to_string(SurplusRewardNum);
    // Digits are only added, never removed: 120 needs two copies beside num, and a later 45 hides
    // one of them.
    while (button.ChildCount() - first < digits.size())
        host::GameObject::Instantiate(num->GetGameObject(), &button);
    for (std::size_t k = 0; first + k < button.ChildCount(); ++k) {
        host::GameObject& digit = button.GetChild(first + k);
        const bool used = k < digits.size();
        digit.SetActive(used);
        if (!used) continue;
        if (host::Image* image = digit.GetComponent<host::Image>())
            practice_art::SetSprite(*image, std::string(1, digits[digits.size() - 1 - k]));
        // Each further digit moves one spacing to the left: for 120, the 0 stays at the kept
        // place, the 2 is one spacing away and the 1 two.
        digit.GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(
            {anchoredPosition.x - kDigitSpacing * static_cast<float>(k), anchoredPosition.y});
    }
}
