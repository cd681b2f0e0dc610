/*
 * Counts the fragments that snap in and chains the delayed steps after the sixth. Init has to
 * succeed first: it resolves the nodes and gives each fragment its target and a callback into
 * ActionDone. The fragments then handle their own dragging and report once per snap. The last
 * report leads through CompleteLater, Complete and FinishLater to CloseGame. Callbacks and
 * routines hold handles and test them, because the close button can end the game during any of the
 * waits.
 */
#include "features/quests/games/JigsawPuzzle.h"

#include <string>

#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/JigsawPuzzleFrag.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/pointer/PointerClickListener.h"

bool JigsawPuzzle::Init() {
    host::GameObject& root = GetGameObject();
    const auto find = [&root](std::string_view path) { return small_game::Find(root, path, kName); };
    m_node = find("Node");
    m_contentNode = find("Node/Content");
    m_closeBtn = find("Node/Close");
    m_particle1 = find("Node/Content/pintu7");
    m_particle2 = find("Node/Content/pintu8");
    m_all = find("Node/Content/All");
    m_fragsNode = find("Node/Content/Frags");
    // Only the nodes used without a further check are required here; the particle holders and the
    // full map may be absent.
    if (!m_node || !m_contentNode || !m_closeBtn || !m_fragsNode) return false;
    m_frags.clear();
    for (std::size_t i = 0; i < m_fragsNode->ChildCount(); ++i) {
        host::GameObject& frag = m_fragsNode->GetChild(i);
        auto* piece = frag.GetComponent<JigsawPuzzleFrag>();
        if (!piece) continue;
        // Each fragment's outline place is named after it.
        piece->m_target = root.FindChild("Node/Content/Targets/" + frag.Name());
        m_frags.emplace_back(piece);
    }
    // ActionDone compares its count with TargetCount, so a board with any other number of usable
    // fragments could not end properly and is refused before anything is wired.
    if (m_frags.size() != TargetCount) return false;
    host::Handle<JigsawPuzzle> self{this};
    PointerClickListener::Get(*m_closeBtn).onClick = [self](host::GameObject*) {
        if (self) self->CloseGame();
    };
    StopEffect(m_particle1.Get());
    StopEffect(m_particle2.Get());
    small_game::SetActive(m_fragsNode, true);
    small_game::SetActive(m_all, false);
    m_node->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    // The targets were set in the loop above, which ResetValue needs in order to hide each
    // outline.
    for (const host::Handle<JigsawPuzzleFrag>& frag : m_frags) {
        frag->m_actDone = [self] {
            if (self) self->ActionDone();
        };
        frag->ResetValue();
    }
    m_count = 0;
    small_game::Say(kName, "drag the six fragments into the frame");
    return true;
}

void JigsawPuzzle::ActionDone() {
    ++m_count;
    small_game::Say(kName,
                    "fragment " + std::to_string(m_count) + " of " + std::to_string(TargetCount) + " placed");
    // The sixth snap skips the particle effect and starts the ending: 2 s wait, 1 s slide, 2 s
    // with the map shown, so about 5 s until the game closes.
    if (m_count == TargetCount) {
        StartCoroutine(CompleteLater(this));
        return;
    }
    PlayParticleEffect(m_particle1.Get());
}

host::Task JigsawPuzzle::CompleteLater(host::Handle<JigsawPuzzle> unit) {
    co_await host::WaitForSeconds{2};
    if (unit) unit->Complete();
}

void JigsawPuzzle::Complete() {
    if (!m_node) return;
    host::Handle<JigsawPuzzle> self{this};
    auto slide = host::Tweens::LocalMove(m_node->GetTransform(), glm::vec3(140, 0, 0), 1);
    slide->SetLink([self] { return static_cast<bool>(self); });
    slide->OnComplete([self] {
        if (!self) return;
        for (const host::Handle<JigsawPuzzleFrag>& frag : self->m_frags)
            if (frag) frag->GetGameObject().SetActive(false);
        small_game::Tip(kTip);
        small_game::SetActive(self->m_all, true);
        StartQuestRoutine(FinishLater(self, self->m_NewTaskPo));
    });
    host::TweenManager::Instance().Start(slide);
}

// The row comes by value, so the routine still has the task's data after the wait even if the unit
// is gone by then; only the close depends on the unit.
host::Task JigsawPuzzle::FinishLater(host::Handle<JigsawPuzzle> unit, std::optional<NewTaskPo> row) {
    co_await host::WaitForSeconds{2};
    CompleteGameOf(unit, row);
    if (unit) unit->CloseGame();
}

void JigsawPuzzle::CloseGame() {
    if (m_particle2) host::Engine::Destroy(*m_particle2);
    if (m_particle1) host::Engine::Destroy(*m_particle1);
    SmallGameUnit::CloseGame();
}

void JigsawPuzzle::PlayParticleEffect(host::GameObject* holder) {
    if (holder) small_game::PlayEffect(small_game::kEffectsOther, holder->Name(), holder);
}

void JigsawPuzzle::StopEffect(host::GameObject* holder) { small_game::StopEffect(holder); }
