/*
 * Runs the fill-in-the-line game from a table row: Init finds the parts, fills lines and
 * candidates from the verse that para3 names, and hooks each candidate's callbacks. A dropped
 * candidate reports through OnResultHandler, which blocks input and starts either Right or Wrong
 * to play out the result over several seconds. The blank is not stored anywhere: it is the active
 * line whose "Image" child is hidden, so SetPanelInfo, GetBlankGo and Right all depend on that
 * state. The coroutines are static, hold handles and test them again after their waits, because
 * the panel can go away meanwhile.
 */
#include "features/quests/games/Poetry.h"

#include <algorithm>
#include <optional>

#include "core/data/StaticDataManager.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/GameType.h"
#include "features/quests/games/PoetryItem.h"
#include "features/quests/games/SmallGameParts.h"
#include "features/quests/records/PoetryBlankPo.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/GraphicTweens.h"
#include "host/widgets/RectTransform.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

// Used both as the fade time and as the wait in Right and Wrong, so a wrong candidate is switched
// off only once its fade has had time to finish.
constexpr float kDropEffectSeconds = 3;

// A piece that does not parse as an id gives null, so every caller has to test the row before
// reading it.
const PoetryBlankPo* RowOf(const std::string& piece) {
    const std::optional<std::int32_t> id = ParseGameType(piece);
    return id ? StaticDataManager::Instance().GetStaticData<PoetryBlankPo>(*id) : nullptr;
}

// The link holds a handle rather than the bare reference, so the tween can tell when the graphic
// has been destroyed.
void Fade(host::Graphic& graphic, glm::vec4 to) {
    host::Handle<host::Graphic> held{&graphic};
    auto tween = host::Tweens::Color(graphic, to, kDropEffectSeconds);
    tween->SetLink([held] { return static_cast<bool>(held); });
    host::TweenManager::Instance().Start(tween);
}

}  // namespace

// The lists are cleared first, so a repeated call does not double the entries. Candidates without
// a PoetryItem are skipped. The title image is optional and the animator is added if absent;
// lines, candidates, mask and effect container are required.
bool Poetry::FindParts() {
    host::GameObject& root = GetGameObject();
    GoListItems.clear();
    PeoListItems.clear();
    if (host::GameObject* lines = root.FindChild("Lines"))
        for (std::size_t i = 0; i < lines->ChildCount(); ++i) GoListItems.emplace_back(&lines->GetChild(i));
    if (host::GameObject* candidates = root.FindChild("Candidates")) {
        for (std::size_t i = 0; i < candidates->ChildCount(); ++i) {
            PoetryItem* item = candidates->GetChild(i).GetComponent<PoetryItem>();
            if (!item) continue;
            item->FindParts();
            PeoListItems.emplace_back(item);
        }
    }
    m_ImgTitle = small_game::FindComponent<host::Image>(root, "Title", kName);
    GoMaskOperate = small_game::Find(root, "Mask", kName);
    GoEffectContainer = small_game::Find(root, "EffectContainer", kName);
    Ani = &root.GetOrAddComponent<host::Animator>();
    return !GoListItems.empty() && !PeoListItems.empty() && GoMaskOperate && GoEffectContainer;
}

// The mask is the inverse of the flag: it is active while the player may not drag.
void Poetry::SetOperateEnable(bool enable) { small_game::SetActive(GoMaskOperate, !enable); }

// The mask goes up before the panel is filled and, on success, stays up until Opening lifts it
// about two seconds later.
bool Poetry::Init() {
    if (!FindParts()) return false;
    SetOperateEnable(false);
    if (!SetPanelInfo()) return false;
    // The callbacks live in the candidates, so they capture a handle and do nothing if the game is
    // gone by the time they fire.
    host::Handle<Poetry> self{this};
    for (const host::Handle<PoetryItem>& item : PeoListItems) {
        item->ResultHandler = [self](bool right, PoetryItem& dropped) {
            if (self) self->OnResultHandler(right, dropped);
        };
        item->DragBeginHandler = [self] {
            if (self) self->OnDragBeginHandler();
        };
    }
    StartQuestRoutine(Opening(this));
    small_game::Say(kName, "drag the right line onto the blank");
    return true;
}

host::Task Poetry::Opening(host::Handle<Poetry> unit) {
    co_await host::WaitForSeconds{1};
    if (!unit) co_return;
    small_game::PlayEffect(small_game::kEffectsOther, "paixu_shouzhi", unit->GoEffectContainer.Get(),
                           glm::vec3(400, 0, 0));
    co_await host::WaitForSeconds{1};
    if (unit) unit->SetOperateEnable(true);
}

std::vector<Poetry::PoetryData> Poetry::CreatePoetryDatas(const std::string& str, const std::string& choice) {
    const std::vector<std::string> blanks = StringUtil::Split(choice, '|');
    std::vector<PoetryData> lines;
    for (const std::string& piece : StringUtil::Split(str, '|')) {
        PoetryData line;
        line.kPo = RowOf(piece);
        line.visible = std::find(blanks.begin(), blanks.end(), piece) == blanks.end();
        lines.push_back(line);
    }
    return lines;
}

bool Poetry::SetPanelInfo() {
    const std::string para3 = m_NewTaskPo ? m_NewTaskPo->para3 : std::string();
    const PoetryBlankPo* verse = RowOf(para3);
    if (!verse) {
        host::Log::Error(std::string(kName) + ": no verse row '" + para3 + "'");
        return false;
    }
    if (host::Image* title = m_ImgTitle.Get()) {
        if (auto sprite = KitLite::GetPicByAtlas("poe", "Title" + std::to_string(verse->poetryType))) {
            title->sprite = *sprite;
            title->SetNativeSize();
        }
    }
    const std::vector<PoetryData> lines = CreatePoetryDatas(verse->sortVerse, verse->blankVerse);
    // Slots beyond the verse's lines are switched off, and GetBlankGo passes over them for that
    // reason.
    for (std::size_t i = 0; i < GoListItems.size(); ++i) {
        host::GameObject* slot = GoListItems[i].Get();
        if (!slot) continue;
        if (i >= lines.size()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        host::GameObject* face = slot->FindChild("Image");
        host::GameObject* text = slot->FindChild("Image/Text");
        if (text && text->GetComponent<host::Text>())
            text->GetComponent<host::Text>()->text = lines[i].kPo ? lines[i].kPo->poetry : std::string();
        // Hiding the face is what marks the blank. Its text has been filled in all the same,
        // because PoetryItem compares the candidate with that hidden text.
        if (face) face->SetActive(lines[i].visible);
    }
    // blankVerse serves twice: its ids found in sortVerse become blanks, and all its ids, right
    // and wrong, are offered as candidates in order.
    const std::vector<std::string> candidates = StringUtil::Split(verse->blankVerse, '|');
    for (std::size_t j = 0; j < PeoListItems.size(); ++j) {
        PoetryItem& item = *PeoListItems[j];
        const PoetryBlankPo* row = j < candidates.size() ? RowOf(candidates[j]) : nullptr;
        // A candidate beyond the list has nothing to offer.
        item.GetGameObject().SetActive(row != nullptr);
        item.SetValueText(row ? row->poetry : std::string());
        // The lines must be set up before this, since GetBlankGo reads which face is hidden.
        item.SetDragTarget(GetBlankGo());
    }
    return true;
}

// Returns the first blank, or null when there is none. Once Right has shown the face, that line no
// longer counts as blank.
host::GameObject* Poetry::GetBlankGo() const {
    for (const host::Handle<host::GameObject>& slot : GoListItems) {
        if (!slot || !slot->ActiveSelf()) continue;
        host::GameObject* face = slot->FindChild("Image");
        if (face && !face->ActiveSelf()) return slot.Get();
    }
    return nullptr;
}

void Poetry::OnDragBeginHandler() {
    if (host::GameObject* hints = GoEffectContainer.Get())
        while (hints->ChildCount() > 0) {
            host::GameObject& child = hints->GetChild(0);
            // Detaching lowers the child count at once, so the loop ends regardless of when
            // Destroy takes effect.
            child.SetParent(nullptr, false);
            host::Engine::Destroy(child);
        }
}

// Input is blocked here and released by whichever coroutine is started, so no second candidate can
// be dropped while a result plays.
void Poetry::OnResultHandler(bool result, PoetryItem& item) {
    SetOperateEnable(false);
    if (result) {
        item.GetGameObject().SetActive(false);
        StartQuestRoutine(Right(this, m_NewTaskPo));
    } else {
        // Snaps the wrong candidate onto the blank's position, so it dissolves there and not where
        // the finger let go.
        if (item.m_DragTarget) item.GetTransform().SetPosition(item.m_DragTarget->GetTransform().Position());
        StartQuestRoutine(Wrong(this, &item));
    }
}

// Takes the task row by value, so the completion step still has it after the waits even if the
// panel has gone. Counted from the drop, the ending starts after about 3 seconds, its next state
// and the tip follow at 5, and the game completes and closes at 8.
host::Task Poetry::Right(host::Handle<Poetry> unit, std::optional<NewTaskPo> row) {
    co_await host::NextFrame{};
    if (unit) {
        // The blank has to be looked up before its face is shown, for showing it removes the mark.
        if (host::GameObject* blank = unit->GetBlankGo()) {
            small_game::PlayEffect(small_game::kEffectsOther, "paixu_fangru", blank->FindChild("effect"));
            if (host::GameObject* face = blank->FindChild("Image")) face->SetActive(true);
        }
    }
    co_await host::WaitForSeconds{kDropEffectSeconds};
    if (unit) {
        unit->SetOperateEnable(true);
        if (unit->Ani) unit->Ani->SetInteger("poeAniState", 2);
        for (const host::Handle<PoetryItem>& candidate : unit->PeoListItems)
            if (candidate) candidate->GetGameObject().SetActive(false);
    }
    co_await host::WaitForSeconds{2};
    if (unit && unit->Ani) unit->Ani->SetInteger("poeAniState", 3);
    small_game::Tip(kRightTip);
    co_await host::WaitForSeconds{3};
    // Not guarded by a test of unit, unlike the close below: the task is completed from the handle
    // and the copied row.
    CompleteGameOf(unit, row);
    if (unit) unit->CloseGame();
}

// Panel and candidate are held separately, since either may vanish during the wait.
host::Task Poetry::Wrong(host::Handle<Poetry> unit, host::Handle<PoetryItem> item) {
    co_await host::NextFrame{};
    if (item) {
        small_game::PlayEffect(small_game::kEffectsOther, "paixu_rongjie", item->m_EffectContainer.Get());
        if (auto* image = item->GetGameObject().GetComponent<host::Image>())
            Fade(*image, glm::vec4(1, 1, 1, 0));
        // Keeps the text's own colour and takes only its alpha to 0.
        if (host::Text* text = item->m_Txt.Get()) Fade(*text, glm::vec4(glm::vec3(text->color), 0));
    }
    co_await host::WaitForSeconds{kDropEffectSeconds};
    if (!unit) co_return;
    unit->SetOperateEnable(true);
    if (item) item->GetGameObject().SetActive(false);
    small_game::Tip(kWrongTip);
}

void Poetry::CompleteGame() { SmallGameUnit::CompleteGame(); }

void Poetry::CloseGame() { SmallGameUnit::CloseGame(); }
