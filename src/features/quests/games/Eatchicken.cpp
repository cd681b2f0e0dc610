/*
 * Runs a meal in which each tap hides the next food and the tenth one wins. init brings all food
 * back and places the hint; OnPointerClick counts the taps, eats by number and moves the hint
 * through setFoodEff. After the win, Update lets m_OverTime run out and closes the game. The tap
 * goes by clickCount while the hint goes by the first food still active, and the two agree only
 * because the lists are kept in eating order.
 */
#include "features/quests/games/Eatchicken.h"

#include <cmath>

#include "features/quests/games/SmallGameParts.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

using small_game::SetActive;

}  // namespace

void Eatchicken::FindParts() {
    if (found_) return;
    found_ = true;
    host::GameObject& root = GetGameObject();
    const auto find = [&root](std::string_view path) { return small_game::Find(root, path, kName); };
    m_Buns = {find("bun1"), find("bun2"), find("bun3")};
    // The list order is the eating order, not the order of the names: meat2 goes before meat1, and
    // ck4 is the first chicken part.
    m_Meats = {find("meat2"), find("meat1")};
    m_Chickens = {find("ck4"), find("ck5"), find("ck2"), find("ck3"), find("ck1")};
    m_OverChicken = find("overck1");
    m_OverMeat1 = find("overmeat1");
    m_OverMeat2 = find("overmeat2");
    m_Win = find("Win");
    m_Failed = find("Failed");
    m_LabTime = small_game::FindComponent<host::Text>(root, "Time", kName);
    m_LabTip = small_game::FindComponent<host::Text>(root, "Tip", kName);
    CloseBtn = small_game::FindComponent<host::Button>(root, "closeBtn", kName);
    StartBtn = small_game::FindComponent<host::Button>(root, "StartBtn", kName);
    for (auto* hidden : {&m_OverChicken, &m_OverMeat1, &m_OverMeat2, &m_Win, &m_Failed})
        SetActive(*hidden, false);
    m_OverTime = 2;
    host::Handle<Eatchicken> self{this};
    if (host::Button* close = CloseBtn.Get())
        close->onClick.AddListener([self] {
            if (self) self->closeBtnOnClick();
        });
    if (host::Button* start = StartBtn.Get()) start->GetGameObject().SetActive(false);
}

void Eatchicken::init() {
    FindParts();
    clickCount = 0;
    m_IsGameOver = false;
    if (host::Text* tip = m_LabTip.Get()) tip->text = m_strTip;
    SetActive(m_Failed, false);
    SetActive(m_Win, false);
    if (host::Text* time = m_LabTime.Get()) time->text.clear();
    for (const auto* list : {&m_Buns, &m_Meats, &m_Chickens})
        for (const auto& food : *list) SetActive(food, true);
    for (auto* remains : {&m_OverChicken, &m_OverMeat1, &m_OverMeat2}) SetActive(*remains, false);
    if (m_Effect && m_Effect->ActiveSelf()) m_Effect->SetActive(false);
    setFoodEff();
    small_game::Say(kName, m_strTip);
}

// The active flags are the record of what is left, so a food counts as eaten once it is hidden.
// Missing foods are passed over.
host::GameObject* Eatchicken::NextFood() const {
    for (const auto* list : {&m_Buns, &m_Meats, &m_Chickens})
        for (const auto& food : *list)
            if (food && food->ActiveSelf()) return food.Get();
    return nullptr;
}

void Eatchicken::setFoodEff() {
    if (host::GameObject* food = NextFood()) {
        setEffect(*food);
        return;
    }
    // Nothing is left to mark. Clearing the handle makes setEffect build a new hint if food is
    // shown again.
    if (m_Effect) host::Engine::Destroy(*m_Effect);
    m_Effect = nullptr;
}

void Eatchicken::setEffect(host::GameObject& food) {
    host::GameObject* hint = m_Effect.Get();
    if (!hint) {
        // The hint is a holder of its own that goes from food to food; the effect plays under it.
        hint = &host::GameObject::Create(kHintEffect, &food);
        hint->GetOrAddComponent<host::RectTransform>();
        m_Effect = hint;
        small_game::PlayEffect(small_game::kEffectsUi, kHintEffect, hint, glm::vec3(0, 0, 0), false);
        ScriptExtension::SetLayerIncludeChildren(*hint, "UI_Effect");
    }
    // init may have hidden an existing hint, so it is shown again before it moves.
    hint->SetActive(true);
    hint->SetParent(&food, false);
    // Zeroed after the change of parent, so the hint sits at the origin of the new food.
    hint->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
}

void Eatchicken::OnPointerClick(host::PointerEventData&) {
    if (m_IsGameOver) return;
    // n is the number of taps before this one, so the ten taps run from 0 to 9.
    const int n = clickCount++;
    const auto eat = [](const host::Handle<host::GameObject>& food) { SetActive(food, false); };
    if (n <= 2) {
        eat(m_Buns[n]);
    } else if (n == 3) {
        eat(m_Meats[0]);
        SetActive(m_OverMeat2, true);
    } else if (n == 4) {
        eat(m_Meats[1]);
        SetActive(m_OverMeat1, true);
    } else if (n <= 8) {
        // Taps 5 to 8 eat chicken entries 0 to 3; the last entry is left to the winning tap.
        eat(m_Chickens[n - 5]);
    } else if (n == 9) {
        eat(m_Chickens[4]);
        SetActive(m_OverChicken, true);
        // Set before CompleteGame: later taps are ignored from here on, and Update begins its
        // closing delay.
        m_IsGameOver = true;
        if (host::Text* time = m_LabTime.Get()) time->text.clear();
        SetActive(m_Win, true);
        setFoodEff();
        small_game::Say(kName, "the meal is finished");
        CompleteGame();
        return;
    } else {
        return;
    }
    setFoodEff();
}

void Eatchicken::Update() {
    if (!m_IsGameOver || closed_) return;
    // Truncation goes toward zero, so -0.5 still counts as 0 and the delay runs until the value
    // reaches -1. Starting from 2, that takes about three seconds.
    if (static_cast<int>(std::trunc(m_OverTime)) >= 0) {
        m_OverTime -= static_cast<float>(host::Engine::Require().Time().deltaTime);
        return;
    }
    // Set first, so Update asks for the close only once.
    closed_ = true;
    CloseGame();
}

void Eatchicken::closeBtnOnClick() { CloseGame(); }
