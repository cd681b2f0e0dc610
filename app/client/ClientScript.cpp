/*
 * Turns a line-based text script into a list of steps and plays them against the running client as
 * a coroutine. Load reads the file and passes its text to Parse, which checks each line's words
 * and stops at the first bad one. ScriptRunner::Start hands the script and a shared State to Run,
 * which takes the steps strictly in order: the hero's controls go through HeroControl, the others
 * through one large switch. Waiting steps poll a condition until it holds or a deadline passes,
 * then test it again to learn which it was. The first step that cannot be done is reported through
 * Fail and ends the run, so State::finished is set only after the last step has passed.
 */
#include "ClientScript.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "QuotedValue.h"
#include "base/log/KeyboardManager.h"
#include "combat/control/RoleCommand.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/BatController.h"
#include "combat/entity/BattleTarget.h"
#include "combat/entity/IEntityChar.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonInfoVO.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/windows/ChapterForecastView.h"
#include "features/skills/SkillProxy.h"
#include "host/input/Input.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "map/area/MapViewMediator.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/BaseUIView.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12a", or "1.5" read into an int, leaves ptr short of the end and fails. A leading blank or plus
// sign and a value out of T's range fail too. `out` may already hold the part that was read when
// the result is false, so use it only after true.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The hall's panel object of a tab, made once under the Game layer; the tab's panel is shown and
// the other hidden, as the hall window shows the panel of the selected tab.
host::GameObject* HallPanel(const std::string& notification) {
    host::Canvas* game = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
    // Without the Game layer there is nowhere to put the hall. The caller still sends its
    // notification, with a null panel as the body.
    if (!game) return nullptr;
    host::GameObject& layer = game->GetGameObject();
    host::GameObject* hall = layer.FindChild("ActivityHall");
    if (!hall) hall = &host::GameObject::Create("ActivityHall", &layer);
    // The last name is the fallback for every other notification, not a match. Callers test
    // ClientScript::TakesHallPanel first, which leaves only the boss tab to reach it.
    const char* shown = notification == NotificationConstant::NEW_ACTIVITY_VIEW_OPEN    ? "NewActivityPanel"
                        : notification == NotificationConstant::ACTIVE_DEGREE_VIEW_OPEN ? "ActiveDegreePanel"
                                                                                        : "BossPanel";
    host::GameObject* panel = hall->FindChild(shown);
    if (!panel) panel = &host::GameObject::Create(shown, hall);
    panel->SetActive(true);
    // Panels whose tabs were not opened yet do not exist and are passed over; none is created just
    // to be hidden. A new tab has to be added to this list as well as to the choice above, or its
    // panel would stay shown beside the next one.
    for (const char* other : {"NewActivityPanel", "ActiveDegreePanel", "BossPanel"})
        if (host::GameObject* hidden = hall->FindChild(other); hidden && hidden != panel)
            hidden->SetActive(false);
    return panel;
}

// A time a step may wait: "nan" and "inf" read as numbers but are none.
bool Seconds(double value) { return std::isfinite(value) && value >= 0; }

// The step's point (an offset, a screen point or a world point) from two words; "nan" and "inf"
// read as numbers but are none.
bool Point(const std::string& x, const std::string& y, ScriptStep& step) {
    // The first number is stored before the second is read, so a false result can leave the step
    // half filled; Parse then drops the step. Commands with one number pass "0" as the second word
    // to get the same finite check, which leaves dy at 0.
    return Number(x, step.dx) && Number(y, step.dy) && std::isfinite(step.dx) && std::isfinite(step.dy);
}

// Where the word starting at `at` ends: a word in double quotes runs to the closing quote (the HUD's
// paths hold "Scroll View"), any other to the next blank.
std::size_t WordEnd(const std::string& line, std::size_t at) {
    // `at` must be the index of a non-blank character, as find_first_not_of gives it. A quote
    // matters only as the first character of a word: a"b c splits at the blank.
    if (line[at] == '"') {
        // The result is one past the closing quote and may equal the line's length. For "a b" c
        // with at = 0 the closing quote is at 4 and the result is 5.
        const std::size_t close = line.find('"', at + 1);
        return close == std::string::npos ? std::string::npos : close + 1;
    }
    // npos here means that the word runs to the end of the line, while for a quoted word it means
    // that the quote is never closed. Callers tell the two apart by the character at `at`.
    return line.find_first_of(" \t", at);
}

// The line's words; a quoted word loses its quotes. An unclosed quote leaves `unclosed` set, since
// a step that read the rest of the line as one word would fail only when it ran.
std::vector<std::string> Words(const std::string& line, bool& unclosed) {
    std::vector<std::string> words;
    unclosed = false;
    std::size_t at = line.find_first_not_of(" \t");
    while (at != std::string::npos) {
        const std::size_t end = WordEnd(line, at);
        if (end == std::string::npos && line[at] == '"') {
            unclosed = true;
            // The words before the open quote are returned too, since Parse looks at the first of
            // them to recognise a comment line.
            return words;
        }
        const std::string word = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // The two quotes count as a pair only from size 2 on. An empty pair becomes an empty word,
        // which Parse refuses.
        const bool quoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
        words.push_back(quoted ? word.substr(1, word.size() - 2) : word);
        // The search goes on from the end of the word, not from a blank after it, so a closing
        // quote ends a word even when text follows directly.
        at = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    }
    return words;
}

// The text after the first two words of the line (the command and the path).
std::string RestAfterTwoWords(const std::string& line) {
    // Works on the raw line instead of the split words, so blanks and quotes inside the text
    // survive: expect Panel/Title Hello  world gives "Hello  world" with both blanks.
    std::size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) return {};
        at = WordEnd(line, at);
        if (at == std::string::npos) return {};
    }
    // Skips exactly one separator after the path; further blanks belong to the text, and so do
    // blanks at the end of the line. Parse calls this only when there are at least three words, so
    // `at` stands before the end of the line.
    return line.substr(at + 1);
}

// Being found is not enough: an object counts only when it is active in the hierarchy, which a
// hidden parent prevents as well.
bool Live(const std::string& path) {
    host::GameObject* object = host::GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

// Whether the object at the path is active and its centre (where a click presses) lies on the
// screen.
bool InView(const std::string& path) {
    host::GameObject* object = host::GameObject::Find(path);
    if (!object || !object->ActiveInHierarchy()) return false;
    const host::RectTransform* rect = object->GetComponent<host::RectTransform>();
    // Widgets are measured by the centre of their rectangle, other objects by their position. Both
    // are taken as canvas points and converted, because OffScreen expects a screen point.
    const glm::vec2 centre = rect ? rect->WorldRect().center() : glm::vec2(object->GetTransform().Position());
    return !host::UiDriver::OffScreen(host::EventSystem::CanvasToScreen(centre));
}

// Whether the object at the path, or one below it, is active and shows the text.
bool Shows(const host::GameObject& object, const std::string& text) {
    // An inactive object ends the search for everything below it, so a text under a hidden parent
    // does not count as shown.
    if (!object.ActiveInHierarchy()) return false;
    // The text must match exactly and in full. A label reading "Lv 12" does not satisfy "12"; the
    // pick step uses EndsWith for that.
    if (const auto* shown = object.GetComponent<host::Text>(); shown && shown->text == text) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Shows(object.GetChild(i), text)) return true;
    return false;
}

// A path that names nothing yet counts as not showing the text, so an expect step keeps waiting
// for a screen that is still to be built.
bool Shows(const std::string& path, const std::string& text) {
    const host::GameObject* object = host::GameObject::Find(path);
    return object && Shows(*object, text);
}

// Whether the object, or an active one below it, shows a text ending in the given one.
bool EndsWith(const host::GameObject& object, const std::string& text) {
    if (!object.ActiveInHierarchy()) return false;
    // The length test has to come before compare: with a shorter label the unsigned subtraction
    // would wrap round to a huge position and compare would throw. For "Lv 12" and "12" the
    // comparison starts at 5 - 2 = 3 and covers the last two characters.
    if (const auto* shown = object.GetComponent<host::Text>();
        shown && shown->text.size() >= text.size() &&
        shown->text.compare(shown->text.size() - text.size(), text.size(), text) == 0)
        return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (EndsWith(object.GetChild(i), text)) return true;
    return false;
}

// The first active child of the object at the path that shows a text ending in the given one;
// none when there is no such child. The child itself, not its path: the cells of a list share one
// name, and a path would name the first of them.
host::GameObject* PickedChild(const std::string& path, const std::string& text) {
    const host::GameObject* object = host::GameObject::Find(path);
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    // The text may sit at any depth below, but what is returned is the direct child, the cell as a
    // whole, because that is what the step clicks.
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
        if (EndsWith(object->GetChild(i), text)) return &object->GetChild(i);
    return nullptr;
}

// The enter panel's body as a quest step hands it: the dungeon, no type, the task (0: none).
DungeonInfoVO EnterPanelBody(const ScriptStep& step) {
    // Parse stores two integers in `values` but a single one in `value`, so both places are read.
    // With the integers 7 and 31 the body is {7, 0, 31}; with 7 alone it is {7, 0, 0}.
    if (step.values.size() == 2) return DungeonInfoVO{step.values[0], 0, step.values[1]};
    return DungeonInfoVO{step.value.value_or(0), 0, 0};
}

// The table holds C strings and `name` is a std::string, so == compares the characters, not the
// pointers.
bool IsNotification(const std::string& name) {
    const auto& all = NotificationConstant::All();
    return std::any_of(all.begin(), all.end(), [&name](const char* known) { return name == known; });
}

// A hero stands in a loaded scene, so that a tap reaches the world.
bool InTheWorld() {
    SceneController* controller = SceneController::instance();
    // The hero can already exist while the scene is still loading, so both are required. A missing
    // controller reads as not in the world.
    return controller && controller->hero() && SceneController::loadingFinished;
}

// Waits until the hero is in the world, or for the script's default wait.
std::function<bool()> InTheWorldOrTimeUp() {
    // The deadline is fixed when this is called, not when the wait begins to poll, so the result
    // should go straight into WaitUntil.
    host::Engine& engine = host::Engine::Require();
    const double until = engine.RealtimeSinceStartup() + ClientScript::kDefaultWait;
    // Turns true in either case, so the caller must ask InTheWorld() again to learn whether the
    // hero came or the time ran out. The engine is captured by reference and has to outlive the
    // wait.
    return [until, &engine] { return InTheWorld() || engine.RealtimeSinceStartup() >= until; };
}

// A time as a user writes it in a script: "3 s", "0.5 s".
std::string SecondsText(double seconds) {
    // A stream is used because it drops trailing zeros: 3.0 is written "3 s", where std::to_string
    // would give "3.000000".
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

std::string NotInTheWorld() { return "waited " + SecondsText(ClientScript::kDefaultWait) + " for the world"; }

// The path of the widget a press at the screen point would land on, other than the head bars that
// let presses through to the world; empty when the world takes it.
std::string CoverOf(glm::vec2 screen) {
    // The head bars may not be there; then nothing is ignored and the first graphic hit counts as
    // the cover.
    const BaseUIView* headBars = UIManager::GetUI("CharacterInfoLayer");
    const host::GameObject* ignored = headBars ? &headBars->GetGameObject() : nullptr;
    for (const host::Graphic* graphic :
         host::EventSystem::RaycastAll(host::EventSystem::ScreenToCanvas(screen))) {
        const host::GameObject& object = graphic->GetGameObject();
        // The bars' own object and all objects below it are skipped. The first hit outside them
        // decides, in the order in which RaycastAll gives the hits.
        if (!ignored || (&object != ignored && !object.IsChildOf(*ignored))) return object.Path();
    }
    return {};
}

// Overloads the parsing Point above in the other direction: it writes the step's pair back as the
// script gave it. For tapground these are the world's X and Z, which ScreenPoint would not show,
// since by then the point has been projected.
std::string Point(const ScriptStep& step) {
    std::ostringstream text;
    text << step.dx << " " << step.dy;
    return text.str();
}

// Prefixes progress and failure messages alike. The line number counts from 1 and includes blank
// and comment lines, so it matches what an editor shows.
std::string Where(const ScriptStep& step) { return "script line " + std::to_string(step.line) + ": "; }

// Only reports and marks the state; it does not stop anything. Each caller in Run must co_return
// right after it, or the following steps would still be played.
void Fail(ScriptRunner::State& state, const ScriptStep& step, const std::string& why) {
    host::UserLines::Say(Where(step) + why);
    state.failed = true;
}

std::string ScreenPoint(glm::vec2 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

// The order of the tests matters: a missing object explains the miss before its position does, and
// being off the screen before being covered. The general sentence at the end is left for an event
// that arrived nowhere with no cover known.
std::string Missed(const host::UiDriver::Outcome& outcome, const std::string& path) {
    if (!outcome.found) return "no active object at " + path;
    if (outcome.offScreen) return path + " lies off the screen, at " + ScreenPoint(outcome.point);
    // Two live objects at one path (a screen rebuilt beside the old one): the ids tell which is which.
    if (!outcome.hitPath.empty() && outcome.hitPath == path)
        return "two live objects at " + path + ": the one found (object " + std::to_string(outcome.foundId) +
               ") is covered by the other (object " + std::to_string(outcome.hitId) + ")";
    if (!outcome.hitPath.empty()) return path + " is covered by " + outcome.hitPath;
    return path + " did not take the event";
}

// Decides which steps Run hands to HeroControl. The list must agree with HeroControl's cases and
// with the empty cases in Run's switch: a control missing here would fall into those empty cases
// and do nothing, without a message.
bool HeroStep(ScriptStep::Kind kind) {
    switch (kind) {
        case ScriptStep::Kind::Attack:
        case ScriptStep::Kind::Skill:
        case ScriptStep::Kind::Joystick:
        case ScriptStep::Kind::JoystickRelease:
        case ScriptStep::Kind::Jump:
        case ScriptStep::Kind::Auto:
            return true;
        default:
            return false;
    }
}

// The steps that press the screen. The busy indicator's mask takes every press while it is shown.
bool PressesTheScreen(ScriptStep::Kind kind) {
    switch (kind) {
        case ScriptStep::Kind::Click:
        case ScriptStep::Kind::Pick:
        case ScriptStep::Kind::Type:
        case ScriptStep::Kind::Drag:
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Hold:
        case ScriptStep::Kind::Swipe:
        case ScriptStep::Kind::Rub:
        case ScriptStep::Kind::Stroke:
        case ScriptStep::Kind::Wheel:
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::TapGround:
        case ScriptStep::Kind::MapTap:
            return true;
        default:
            return false;
    }
}

// Waits until the busy indicator is gone, or for the script's default wait.
std::function<bool()> IndicatorGoneOrTimeUp() {
    // Built like InTheWorldOrTimeUp, but no failure follows a timeout here: Run goes on, and the
    // press itself reports what covers its target.
    host::Engine& engine = host::Engine::Require();
    const double until = engine.RealtimeSinceStartup() + ClientScript::kDefaultWait;
    return
        [until, &engine] { return !ActivityIndicator::IsShown() || engine.RealtimeSinceStartup() >= until; };
}

// dynamic_cast of a null pointer gives null, so one null check by the caller covers both a
// mediator that is not registered and one of another type.
MainUISkillAreaViewMediator* SkillArea(host::Facade& facade) {
    return dynamic_cast<MainUISkillAreaViewMediator*>(
        facade.RetrieveMediator(MainUISkillAreaViewMediator::NAME));
}

// A skill cast at a world point: the HUD's release of the skill button, with the point the drag
// would have aimed at put into the hero's enemy slot.
std::string CastAt(std::int32_t skill, float x, float z) {
    // The controller and the hero are used without a check. Run has seen InTheWorld() hold and
    // does not suspend between that test and this call, so a new caller has to make the same test
    // first.
    Hero* hero = SceneController::instance()->hero();
    BatController* controller = RoleCommand::HeroBatCtrl();
    if (!controller) return "the hero has no battle controller";
    // The dismount is requested before the state is tested, so a mounted hero is refused only if
    // he still rides after the request.
    hero->requestDisMountMyHorse();
    if (hero->isJump() || hero->isRidingHorse) return "the hero cannot cast now";
    // No indicator opens: its release would aim at where its marks stand instead.
    const float y = hero->Trans().Position().y;
    // The aim has to be in the slot before the cast is requested, and it replaces whatever target
    // stood there.
    controller->entity().Targets()[1] = BattleTarget(-1, glm::vec3(x, y, z));
    // The first callback captures only the skill's id and looks the proxy up when it runs, so it
    // does not rely on a proxy that may have been replaced by then. It is what starts the
    // cooldown, as this path goes past the HUD's buttons.
    const bool cast = controller->TryRequestCastSkill(
        skill,
        [skill] {
            if (SkillProxy* skills = SkillProxy::Current())
                skills->updateSkillCD(skill, SkillProxy::getSkillCD(skill));
        },
        nullptr, SkillProxy::CheckSkillIgnoreAbnormalState(skill));
    // A refused cast leaves no aim behind for the next attack to find.
    if (!cast) controller->entity().Targets()[1].reset();
    // An empty reason also covers a cast that the controller refused: the step then counts as done
    // and the script goes on.
    return {};
}

// One of the hero's controls; the reason when it cannot be given.
std::string HeroControl(const ScriptStep& step) {
    // An empty string means that the control was given; any other text is the reason that Run
    // passes to Fail. The step must have passed Parse, since `value` is dereferenced below without
    // a test.
    host::Facade* facade = host::Facade::Current();
    if (!facade) return "no facade for the hero's controls";
    using N = NotificationConstant;
    switch (step.kind) {
        case ScriptStep::Kind::Attack: {
            // The HUD's own button is preferred, so the attack takes the same path as a player's
            // click. Only when that area is not there does the request go straight to the battle
            // controller.
            if (MainUISkillAreaViewMediator* area = SkillArea(*facade)) {
                area->skillMainOnClick(false);
                return {};
            }
            BatController* controller = RoleCommand::HeroBatCtrl();
            if (!controller) return "the hero has no battle controller";
            controller->TryRequestBaseAttack();
            return {};
        }
        case ScriptStep::Kind::Skill: {
            SkillProxy* skills = SkillProxy::Current();
            // Script slots count from 1 and the proxy's from 0, so slot 1 asks for index 0. A
            // missing proxy gives 0 as well and is reported as an empty slot.
            const std::int32_t skill = skills ? skills->getSkillIDByBehaviour(*step.value - 1) : 0;
            if (skill == 0) return "slot " + std::to_string(*step.value) + " holds no skill";
            // An aimed cast does not go through the skill buttons, so it works even when they are
            // not shown. That is why this comes before the search for the area.
            if (step.aimed) return CastAt(skill, step.dx, step.dy);
            MainUISkillAreaViewMediator* area = SkillArea(*facade);
            if (!area) return "the skill buttons are not shown";
            area->skillOnClick(*step.value - 1, true);
            area->skillOnClick(*step.value - 1, false);
            return {};
        }
        case ScriptStep::Kind::Joystick: {
            const RoleControlProxy* joystick = RoleControlProxy::Current();
            // The two opening notifications are sent only when the stick is not already held.
            // Several joystick steps in a row therefore just change the direction, and the
            // movement lasts until a bare release step.
            if (!joystick || !joystick->isJoyStick) {
                facade->SendNotification(N::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("script joystick"));
                facade->SendNotification(N::ROLE_CONTROL_MOVE_START);
            }
            facade->SendNotification(N::ROLE_CONTROL_MOVE_IN, glm::vec2(step.dx, step.dy));
            return {};
        }
        case ScriptStep::Kind::JoystickRelease:
            facade->SendNotification(N::ROLE_CONTROL_MOVE_END);
            facade->SendNotification(N::ROLE_CONTROL_PAUSE_AUTO_ATTACK);
            return {};
        case ScriptStep::Kind::Jump:
            facade->SendNotification(N::ROLE_CONTROL_JUMP);
            return {};
        case ScriptStep::Kind::Auto:
            // Parse stores on and off as 1 and 0; the comparison makes the body a bool, not an
            // integer, which matters to a receiver that unpacks it by type.
            facade->SendNotification(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, *step.value != 0);
            return {};
        default:
            return "not a control of the hero";
    }
}

// The screen point a pinch centres on: a widget's centre, or a world object's place as the world
// camera sees it.
std::optional<glm::vec2> PinchCentre(const std::string& path) {
    const host::GameObject* object = nullptr;
    // The word hero is reserved and never looked up as a path, so an object of that name at the
    // top level cannot be pinched by it.
    if (path == "hero") {
        SceneController* scene = SceneController::instance();
        if (Hero* hero = scene ? scene->hero() : nullptr) object = &hero->GetGameObject();
    } else {
        object = host::GameObject::Find(path);
    }
    if (!object) return std::nullopt;
    if (const auto* rect = object->GetComponent<host::RectTransform>()) return rect->WorldRect().center();
    const host::Camera* camera = host::Camera::main();
    // The camera is needed only for objects without a RectTransform, so a widget can be pinched
    // with no world loaded. The caller reports a missing camera in the same words as a missing
    // object.
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
    return glm::vec2(screen.x, screen.y);
}

// Both parameters are taken by value because a coroutine keeps its own copies of them across
// suspensions: `step` refers into this copy of the script, which stays alive even if the runner is
// gone. A reference parameter could dangle after the first co_await.
host::Task Run(ClientScript script, std::shared_ptr<ScriptRunner::State> state) {
    for (const ScriptStep& step : script.steps) {
        if (HeroStep(step.kind)) {
            // Tested afresh before each control of the hero, because an earlier step may have
            // started a change of scene.
            co_await host::WaitUntil(InTheWorldOrTimeUp());
            if (!InTheWorld()) {
                Fail(*state, step, NotInTheWorld());
                co_return;
            }
            if (const std::string why = HeroControl(step); !why.empty()) {
                Fail(*state, step, why);
                co_return;
            }
            host::UserLines::Say(Where(step) + "done");
            // Gives the client a frame to act on the control, so that two controls in a row are
            // not both handled in one frame.
            co_await host::NextFrame{};
            continue;
        }
        // A press while the client waits for the server lands on the indicator's mask: the script
        // waits it out as a player does. One still shown then fails the press as covered.
        if (PressesTheScreen(step.kind) && ActivityIndicator::IsShown()) {
            co_await host::WaitUntil(IndicatorGoneOrTimeUp());
            // A hidden indicator leaves the screen at the end of its frame.
            co_await host::NextFrame{};
        }
        switch (step.kind) {
            case ScriptStep::Kind::Sleep:
                co_await host::WaitForSeconds{step.seconds};
                host::UserLines::Say(Where(step) + "done");
                break;
            case ScriptStep::Kind::Wait: {
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + step.seconds;
                const std::string path = step.path;
                // The path is copied into the condition, which the engine polls over many frames.
                // It becomes true on success and on timeout alike.
                auto ready = [path, until, &engine] {
                    return Live(path) || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(ready);
                // Asked again to tell success from timeout. An object that appears in the very
                // poll in which the time runs out still passes.
                if (!Live(path)) {
                    Fail(*state, step, "waited " + SecondsText(step.seconds) + " for " + path);
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            // Stricter than wait: an object can be active while its centre is scrolled or slid off
            // the screen, where a click could not reach it.
            case ScriptStep::Kind::WaitInView: {
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + step.seconds;
                const std::string path = step.path;
                auto ready = [path, until, &engine] {
                    return InView(path) || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(ready);
                if (!InView(path)) {
                    Fail(*state, step, "waited " + SecondsText(step.seconds) + " for " + path + " in view");
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            // Waits for the exact text on the object or on an active one below it, so the path may
            // name a whole panel instead of its label.
            case ScriptStep::Kind::Expect: {
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + step.seconds;
                const std::string path = step.path;
                const std::string text = step.text;
                auto shown = [path, text, until, &engine] {
                    return Shows(path, text) || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(shown);
                if (!Shows(path, text)) {
                    Fail(*state, step,
                         "waited " + SecondsText(step.seconds) + " for " + path + " to show " + text);
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Pick: {
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + step.seconds;
                const std::string path = step.path;
                const std::string text = step.text;
                auto found = [path, text, until, &engine] {
                    return PickedChild(path, text) != nullptr || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(found);
                // Searched again instead of keeping the pointer found while polling, so the click
                // gets a child that exists now and a timeout shows up as null.
                host::GameObject* child = PickedChild(path, text);
                if (!child) {
                    Fail(*state, step,
                         "waited " + SecondsText(step.seconds) + " for a child of " + path +
                             " showing a text ending in " + text);
                    co_return;
                }
                // Clicks the object itself. The path built for the message below may name several
                // cells and only serves the reader.
                const host::UiDriver::Outcome outcome = host::UiDriver::Click(*child);
                if (!outcome.reached) {
                    Fail(*state, step, Missed(outcome, path + "/" + child->Name()));
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Notify: {
                host::Facade* facade = host::Facade::Current();
                // Checked when the step runs, so a misspelt name passes Parse and stops the script
                // only here.
                if (!IsNotification(step.text)) {
                    Fail(*state, step, step.text + " is not a notification");
                    co_return;
                }
                if (!facade) {
                    Fail(*state, step, "no facade to notify " + step.text);
                    co_return;
                }
                // The type held in the std::any counts as much as the value, because any_cast
                // needs the exact type: one integer travels as an int32, several as a vector,
                // 7002L as an int64 and true as a bool. Parse fills at most one of these fields,
                // and with none of them set the body stays empty.
                std::any body;
                if (step.text == NotificationConstant::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE)
                    body = EnterPanelBody(step);
                else if (step.value64)
                    body = *step.value64;
                else if (step.flag)
                    body = *step.flag;
                else if (!step.values.empty())
                    body = step.values;
                else if (step.value)
                    body = *step.value;
                else if (ClientScript::TakesHallPanel(step.text))
                    body = HallPanel(step.text);
                facade->SendNotification(step.text, std::move(body));
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Game: {
                host::Facade* facade = host::Facade::Current();
                const NewTaskPo* row =
                    StaticDataManager::Instance().GetStaticData<NewTaskPo>(step.value.value_or(0));
                // The row is tested before the facade, so a wrong task id is reported as such even
                // when no facade is up.
                if (!row) {
                    Fail(*state, step, "no task row " + std::to_string(step.value.value_or(0)));
                    co_return;
                }
                if (!facade) {
                    Fail(*state, step, "no facade to open the game of task " + std::to_string(row->id));
                    co_return;
                }
                // The notification carries the row dereferenced, not the pointer to it.
                facade->SendNotification(NotificationConstant::SHOW_SMALL_GAME_VIEW, *row);
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            // Two ways to open a window for a task, sharing the lookup of its row. A chapter step
            // calls the view directly with the row's noticeId and id; a taskwindow step sends the
            // row under the notification named in the script.
            case ScriptStep::Kind::TaskWindow:
            case ScriptStep::Kind::Chapter: {
                host::Facade* facade = host::Facade::Current();
                const NewTaskPo* row =
                    StaticDataManager::Instance().GetStaticData<NewTaskPo>(step.value.value_or(0));
                if (!row) {
                    Fail(*state, step, "no task row " + std::to_string(step.value.value_or(0)));
                    co_return;
                }
                if (!facade) {
                    Fail(*state, step, "no facade to open the window of task " + std::to_string(row->id));
                    co_return;
                }
                if (step.kind == ScriptStep::Kind::Chapter)
                    ChapterForecastView::ShowChapterForecastView(row->noticeId, row->id);
                else
                    facade->SendNotification(step.text, *row);
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Accel: {
                // All three axes are set together. Nothing here puts them back when the step ends,
                // so a script that wants another value has to give it in a later accel step.
                host::Input::SetAcceleration(glm::vec3(step.dx, step.dy, step.dz));
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            // One finger goes down on the first widget, is moved to each further one in turn and
            // comes up on the last. With three widgets there are two moves, and six frames pass
            // between press and release: two before each move and two after the last.
            case ScriptStep::Kind::Stroke: {
                if (const host::UiDriver::Outcome pressed = host::UiDriver::Press(step.path);
                    !pressed.reached) {
                    Fail(*state, step, Missed(pressed, step.path));
                    co_return;
                }
                for (const std::string& path : step.paths) {
                    // Two frames a widget: one for the screens to follow the finger, one for what
                    // they touch on the way to be told.
                    co_await host::NextFrame{};
                    co_await host::NextFrame{};
                    const host::GameObject* next = host::GameObject::Find(path);
                    const auto* rect = next ? next->GetComponent<host::RectTransform>() : nullptr;
                    // A widget is looked up only when the finger is due there, since it may appear
                    // during the stroke.
                    if (!rect || !next->ActiveInHierarchy()) {
                        // The finger is still down at this point and must be lifted before the
                        // step fails, or the press would stay held after the script has ended.
                        host::EventSystem::ReleasePressed();
                        Fail(*state, step, "no active widget at " + path);
                        co_return;
                    }
                    host::EventSystem::MovePressed(rect->WorldRect().center());
                }
                // The last widget gets the same two frames as the others, so that it is told of
                // the finger before the release.
                co_await host::NextFrame{};
                co_await host::NextFrame{};
                host::EventSystem::ReleasePressed();
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Task: {
                const std::int32_t id = step.value.value_or(0);
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + ClientScript::kDefaultWait;
                // The task may be accepted a while after the step that asked for it, so the step
                // waits for it to be held. The proxy is fetched at each poll, as it may not exist
                // at first.
                auto held = [id, until, &engine] {
                    const NewTaskProxy* tasks = NewTaskProxy::Current();
                    return (tasks && tasks->GetITriggerTask(id)) || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(held);
                NewTaskProxy* tasks = NewTaskProxy::Current();
                // Taken again after the wait; the condition keeps no pointer, and null here means
                // that the time ran out.
                IQuestTask* task = tasks ? tasks->GetITriggerTask(id) : nullptr;
                if (!task) {
                    Fail(*state, step, "no accepted task " + std::to_string(id));
                    co_return;
                }
                ExecutorClick(*task);
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::TapGround: {
                co_await host::WaitUntil(InTheWorldOrTimeUp());
                if (!InTheWorld()) {
                    Fail(*state, step, NotInTheWorld());
                    co_return;
                }
                // For tap the step's pair already is a screen point. For tapground it is a place
                // in the world and gets replaced below.
                glm::vec2 point{step.dx, step.dy};
                if (step.kind == ScriptStep::Kind::TapGround) {
                    const host::Camera* camera = host::Camera::main();
                    if (!camera) {
                        Fail(*state, step, "no world camera shows the ground at " + Point(step));
                        co_return;
                    }
                    // The second script number is the world's Z, not a height; the ground is taken
                    // at height 0. So tapground 10 5 projects (10, 0, 5), and only the first two
                    // components of the result are kept.
                    const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(step.dx, 0, step.dy));
                    point = glm::vec2(screen.x, screen.y);
                }
                // No finger reaches a point off the screen, as none reaches a covered one.
                if (host::RefusesOffScreenPresses() && host::UiDriver::OffScreen(point)) {
                    Fail(*state, step, "the point " + ScreenPoint(point) + " lies off the screen");
                    co_return;
                }
                const glm::vec2 canvasPoint = host::EventSystem::ScreenToCanvas(point);
                host::UiDriver::PrepareForPress(nullptr, &canvasPoint);
                // The click below goes through the raw input and gives this code no outcome to
                // look at, so a cover has to be found beforehand. Otherwise the widget would take
                // the tap and the step would still say done.
                if (const std::string cover = CoverOf(point); !cover.empty()) {
                    Fail(*state, step, "the world at " + Point(step) + " is covered by " + cover);
                    co_return;
                }
                // A press made here, late in the frame, would count for this frame after the
                // world's frame work has run; made from the main-thread queue it lands at the start
                // of the next one. The release comes in the frame after, and the world acts on it.
                host::Engine::Require().Post([point] { host::Input::ClickMouse(0, point); });
                // One frame for the press, one for the release and one for what the world makes of
                // it, before the next step begins.
                for (int frame = 0; frame < 3; ++frame) co_await host::NextFrame{};
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::MapTap: {
                // A tap on the area map's image, at a point in the image's own units: the press and
                // release of a quick tap at that point.
                MapViewMediator* map = MapViewMediator::Current();
                // The mediator alone is not enough: it has to hold a view as well, because the
                // conversion of the image point needs a map on screen.
                if (!map || !map->View()) {
                    Fail(*state, step, "the area map is not open");
                    co_return;
                }
                host::PointerEventData press;
                press.position = map->ImageToCanvas(glm::vec2(step.dx, step.dy));
                map->OnDragToRatStart(press);
                co_await host::NextFrame{};
                // Looked up again because the map may have closed during the frame in between,
                // which would leave the earlier pointer stale. In that case there is nothing to
                // release and the step still counts as done.
                if (MapViewMediator* open = MapViewMediator::Current(); open && open->View())
                    open->OnDragToRatEnd(press);
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Pinch: {
                const std::optional<glm::vec2> centre = PinchCentre(step.path);
                if (!centre) {
                    Fail(*state, step, "no object at " + step.path + " to pinch on");
                    co_return;
                }
                // Each change lands at the start of a frame, from the main-thread queue, so that the
                // camera's late step of that frame reads it.
                constexpr int kFrames = 6;
                // Each finger starts 50 to the side of the centre, so the two begin 100 apart on a
                // horizontal line.
                const glm::vec2 across{50, 0};
                const glm::vec2 c = *centre;
                const float spread = step.dx;
                // Frame 0 puts the fingers down, frames 1 to 6 move them and frame 7 lifts them
                // where frame 6 left them. With D = 120 each finger's distance from the centre
                // goes 50, 60, 70 and so on to 110, so the gap grows from 100 to 220. A negative D
                // draws them together: -60 ends with a gap of 40.
                for (int frame = 0; frame <= kFrames + 1; ++frame) {
                    // The cast to float keeps the division from being an integer one, which would
                    // give 0 until the last move. The min holds the share at 1 in the lifting
                    // frame.
                    const float share =
                        frame == 0 ? 0.0f : std::min(frame, kFrames) / static_cast<float>(kFrames);
                    const glm::vec2 half = across + glm::vec2(spread / 2 * share, 0);
                    const host::TouchPhase phase = frame == 0             ? host::TouchPhase::Began
                                                   : frame == kFrames + 1 ? host::TouchPhase::Ended
                                                                          : host::TouchPhase::Moved;
                    // The queued call runs later, after this pass of the loop has moved on, so the
                    // values are captured by copy.
                    host::Engine::Require().Post([c, half, phase] {
                        host::Input::SetTouches(
                            {host::Touch{0, c - half, phase}, host::Touch{1, c + half, phase}});
                    });
                    co_await host::NextFrame{};
                }
                // The touches are cleared only after a frame has run with the Ended phase;
                // clearing them sooner would hide the end of the gesture from its readers.
                host::Engine::Require().Post([] { host::Input::SetTouches({}); });
                co_await host::NextFrame{};
                co_await host::NextFrame{};
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Wheel: {
                const float steps = step.dx;
                // Only the vertical part of the scroll is used. Its sign is passed on as the
                // script gives it, so a negative D turns the other way.
                host::Engine::Require().Post([steps] { host::Input::Scroll({0, steps}); });
                for (int frame = 0; frame < 3; ++frame) co_await host::NextFrame{};
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Back: {
                // Pressed at the start of the next frame, so that the frame's readers see it go
                // down; it comes up in the frame after, where the back key acts.
                host::Engine::Require().Post([] { host::Input::PressKey(host::KeyCode::Escape); });
                for (int frame = 0; frame < 3; ++frame) co_await host::NextFrame{};
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Key: {
                // Down at the start of the next frame, where the shortcuts' poll sees it.
                const std::optional<KeyCode> key = KeyCodeByName(step.text);
                // Two translations in a row: the script's name to the client's key, then that key
                // to the host's. Parse has already refused a name that fails either one, so here
                // the empty case simply posts nothing.
                const std::optional<host::KeyCode> hostKey = key ? HostKeyOf(*key) : std::nullopt;
                if (hostKey) host::Engine::Require().Post([k = *hostKey] { host::Input::PressKey(k); });
                for (int frame = 0; frame < 3; ++frame) co_await host::NextFrame{};
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            // These have already been handled ahead of the switch. They are listed so that the
            // switch can do without a default, which lets a compiler warn about a kind of step
            // that was added and forgotten here.
            case ScriptStep::Kind::Attack:
            case ScriptStep::Kind::Skill:
            case ScriptStep::Kind::Joystick:
            case ScriptStep::Kind::JoystickRelease:
            case ScriptStep::Kind::Jump:
            case ScriptStep::Kind::Auto:
                break;
            case ScriptStep::Kind::Swipe:
            case ScriptStep::Kind::Rub: {
                if (const host::UiDriver::Outcome pressed = host::UiDriver::Press(step.path);
                    !pressed.reached) {
                    Fail(*state, step, Missed(pressed, step.path));
                    co_return;
                }
                // The finger moves a share of the offset each frame, as much as the game time
                // gone since the press makes of S, so that the drag spans the frames of S.
                const host::Engine& engine = host::Engine::Require();
                // Measured in game time, unlike the waits, which use the real-time clock.
                const double start = engine.Time().time;
                const glm::vec2 offset{step.dx, step.dy};
                // The part of the offset already sent. Each frame sends only the difference from
                // it, because DragPressed moves the finger on from where it stands.
                glm::vec2 moved{0, 0};
                // A rubbed widget takes no drag: it follows the held finger itself.
                bool taken = offset == moved || step.kind == ScriptStep::Kind::Rub;
                // For an offset of 100 over 0.5 s, a frame at 0.125 s is due 25 and sends 25, and
                // one at 0.25 s is due 50 and sends another 25. The closing pass uses a share of
                // exactly 1, so the moves add up to the offset whatever the frame rate.
                for (bool last = false; !last;) {
                    co_await host::NextFrame{};
                    const double gone = engine.Time().time - start;
                    last = gone >= step.seconds;
                    // The test of `last` also guards the division: with S = 0 the first pass is
                    // already the last one, and gone / 0 is never computed.
                    const float share = last ? 1.0f : static_cast<float>(gone / step.seconds);
                    const glm::vec2 to = offset * share;
                    // Nothing is sent when no game time has passed since the last move or when the
                    // offset is zero.
                    if (to == moved) continue;
                    const host::UiDriver::Outcome dragged = host::UiDriver::DragPressed(to - moved, 1);
                    moved = to;
                    // No pressed widget is left, for example because its screen closed during the
                    // drag. There is no finger to lift, so the step fails without a release.
                    if (!dragged.found) {
                        Fail(*state, step,
                             "the finger on " + step.path + " was lifted before the " +
                                 (step.kind == ScriptStep::Kind::Rub ? "rub" : "swipe") + " ended");
                        co_return;
                    }
                    // One accepted move is enough. Early moves may be too short to begin a drag
                    // and do not count against the step.
                    taken = taken || dragged.reached;
                }
                if (!taken) {
                    // The finger is still down and has to be lifted before the failure, so that no
                    // press outlives the script.
                    host::UiDriver::Release(step.path);
                    Fail(*state, step, step.path + " did not take the drag");
                    co_return;
                }
                if (const host::UiDriver::Outcome released = host::UiDriver::Release(step.path);
                    !released.reached) {
                    Fail(*state, step, Missed(released, step.path));
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Click:
            case ScriptStep::Kind::Type:
            case ScriptStep::Kind::Drag:
            case ScriptStep::Kind::Press:
            case ScriptStep::Kind::Release:
            case ScriptStep::Kind::Hold: {
                // Exactly one of the tests below applies, and they all fill the same outcome, so
                // one check after them reports a miss for the whole group.
                host::UiDriver::Outcome outcome;
                if (step.kind == ScriptStep::Kind::Press) outcome = host::UiDriver::Press(step.path);
                if (step.kind == ScriptStep::Kind::Release) outcome = host::UiDriver::Release(step.path);
                if (step.kind == ScriptStep::Kind::Hold)
                    outcome = host::UiDriver::Hold(step.path, step.seconds);
                // A click without a count has no value set and is a single click.
                if (step.kind == ScriptStep::Kind::Click)
                    outcome = host::UiDriver::MultiClick(step.path, step.value.value_or(1));
                if (step.kind == ScriptStep::Kind::Type) outcome = host::UiDriver::Type(step.path, step.text);
                if (step.kind == ScriptStep::Kind::Drag)
                    outcome = host::UiDriver::Drag(step.path, {step.dx, step.dy});
                // Tests `reached`, not just `found`: an object that exists but is covered or off
                // the screen fails the step too.
                if (!outcome.reached) {
                    Fail(*state, step, Missed(outcome, step.path));
                    co_return;
                }
                // A hold ends with its release, which its own task makes after the time.
                if (step.kind == ScriptStep::Kind::Hold) co_await host::WaitForSeconds{step.seconds};
                host::UserLines::Say(Where(step) + "done");
                // The screens answer the event on the next frame at the latest.
                co_await host::NextFrame{};
                break;
            }
        }
    }
    // Reached only when no step has failed, as each failure leaves through co_return. Whoever
    // holds the state can therefore tell a passed run from a failed one, and from one still going
    // with neither flag set.
    state->finished = true;
}

}  // namespace

// Returns the whole script or nothing: the first bad line fills `error` with its number and
// reason, and the steps read before it are dropped. `error` is left alone on success. A text with
// only blank lines and comments gives a script without steps, whose run finishes at once.
std::optional<ClientScript> ClientScript::Parse(const std::string& text, std::string& error) {
    ClientScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Load reads in binary, so a file with Windows line ends keeps its carriage returns. One
        // left in place would become part of the last word or of an expected text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool unclosed = false;
        const std::vector<std::string> words = Words(line, unclosed);
        // Comes before the test for an open quote, so a comment may hold a lone quotation mark.
        if (!words.empty() && words[0].front() == '#') continue;
        // Sets the message and returns nullopt, so that a branch can refuse its line in a single
        // return. `number` is captured by reference and names the line being read at that moment.
        const auto bad = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (unclosed) return bad("a quote is not closed");
        if (words.empty()) continue;
        ScriptStep step;
        step.line = number;
        const std::string& command = words[0];
        // Quotes are for paths with spaces: "" names nothing, and a notification name has no blank.
        if (std::any_of(words.begin(), words.end(), [](const std::string& word) { return word.empty(); }))
            return bad("an empty \"\" names nothing");
        if ((command == "notify" || command == "notify64") && words.size() > 1 &&
            words[1].find_first_of(" \t") != std::string::npos)
            return bad("a notification's name holds no blank, not " + QuotedValue(words[1]));
        if (command == "wait" || command == "waitinview") {
            if (words.size() != 2 && words.size() != 3) return bad(command + " PATH [S]");
            step.kind = command == "wait" ? ScriptStep::Kind::Wait : ScriptStep::Kind::WaitInView;
            step.path = words[1];
            // The default is set first and replaced only when a third word is given.
            step.seconds = kDefaultWait;
            if (words.size() == 3 && (!Number(words[2], step.seconds) || !Seconds(step.seconds)))
                return bad(command + " needs a number of seconds, not " + QuotedValue(words[2]));
        } else if (command == "expect") {
            // The count is a minimum, since the text may hold blanks. It also ensures the third
            // word that RestAfterTwoWords relies on.
            if (words.size() < 3) return bad("expect PATH TEXT");
            step.kind = ScriptStep::Kind::Expect;
            step.path = words[1];
            // Taken from the raw line and not from words[2], which would lose everything after the
            // first blank.
            step.text = RestAfterTwoWords(line);
            step.seconds = kDefaultWait;
        } else if (command == "pick") {
            if (words.size() < 3) return bad("pick PATH TEXT");
            step.kind = ScriptStep::Kind::Pick;
            step.path = words[1];
            step.text = RestAfterTwoWords(line);
            step.seconds = kDefaultWait;
        } else if (command == "click") {
            if (words.size() != 2 && words.size() != 3) return bad("click PATH [COUNT]");
            step.kind = ScriptStep::Kind::Click;
            step.path = words[1];
            if (words.size() == 3) {
                int count = 0;
                if (!Number(words[2], count) || count < 1 || count > 9)
                    return bad("click needs a count from 1 to 9, not " + QuotedValue(words[2]));
                // Left unset when no count is given; Run then clicks once.
                step.value = count;
            }
        } else if (command == "type") {
            if (words.size() < 3) return bad("type PATH TEXT");
            step.kind = ScriptStep::Kind::Type;
            step.path = words[1];
            step.text = RestAfterTwoWords(line);
        } else if (command == "drag") {
            if (words.size() != 4) return bad("drag PATH DX DY");
            step.kind = ScriptStep::Kind::Drag;
            step.path = words[1];
            if (!Point(words[2], words[3], step))
                return bad("drag needs two numbers, not " + QuotedValue(words[2]) + " " +
                           QuotedValue(words[3]));
        } else if (command == "release" && words.size() == 1) {
            // release alone lets go of the joystick, while release PATH lifts the finger from a
            // widget. This branch has to stand before that one, which insists on a path.
            step.kind = ScriptStep::Kind::JoystickRelease;
        } else if (command == "key") {
#if CLIENT_DEV_TOOLS
            if (words.size() != 2) return bad("key NAME");
            const std::optional<KeyCode> key = KeyCodeByName(words[1]);
            // Both translations are tried here, so a key without a counterpart in the host is
            // refused with its line number instead of being pressed in vain later.
            if (!key || !HostKeyOf(*key)) return bad("key needs a key name, not " + QuotedValue(words[1]));
            step.kind = ScriptStep::Kind::Key;
            step.text = words[1];
#else
            return bad("key needs a build configured with CLIENT_DEV_TOOLS=ON");
#endif
        } else if (command == "back") {
            if (words.size() != 1) return bad("back takes nothing more");
            step.kind = ScriptStep::Kind::Back;
        } else if (command == "attack" || command == "jump") {
            if (words.size() != 1) return bad(command + " takes nothing more");
            step.kind = command == "attack" ? ScriptStep::Kind::Attack : ScriptStep::Kind::Jump;
        } else if (command == "skill") {
            if (words.size() != 2 && words.size() != 4) return bad("skill SLOT [X Z]");
            step.kind = ScriptStep::Kind::Skill;
            int slot = 0;
            if (!Number(words[1], slot) || slot < 1 || slot > 6)
                return bad("skill needs a slot from 1 to 6, not " + QuotedValue(words[1]));
            // Kept as the user counts it, from 1 to 6; HeroControl takes one off for the index.
            step.value = slot;
            if (words.size() == 4) {
                if (!Point(words[2], words[3], step))
                    return bad("skill needs two numbers, not " + QuotedValue(words[2]) + " " +
                               QuotedValue(words[3]));
                // A separate flag is needed because 0 0 is a valid aim, so the numbers themselves
                // cannot say whether a point was given.
                step.aimed = true;
            }
        } else if (command == "joystick") {
            if (words.size() != 3) return bad("joystick X Y");
            step.kind = ScriptStep::Kind::Joystick;
            if (!Point(words[1], words[2], step))
                return bad("joystick needs two numbers, not " + QuotedValue(words[1]) + " " +
                           QuotedValue(words[2]));
        } else if (command == "auto") {
            if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return bad("auto on|off");
            step.kind = ScriptStep::Kind::Auto;
            // Stored as an integer because the step has one shared value field; HeroControl turns
            // it back into a bool.
            step.value = words[1] == "on" ? 1 : 0;
        } else if (command == "press" || command == "release") {
            if (words.size() != 2) return bad(command + " PATH");
            step.kind = command == "press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Release;
            step.path = words[1];
        } else if (command == "hold") {
            if (words.size() != 3) return bad("hold PATH S");
            step.kind = ScriptStep::Kind::Hold;
            step.path = words[1];
            if (!Number(words[2], step.seconds) || !Seconds(step.seconds))
                return bad("hold needs a number of seconds, not " + QuotedValue(words[2]));
        } else if (command == "swipe" || command == "rub") {
            if (words.size() != 5) return bad(command + " PATH DX DY S");
            step.kind = command == "swipe" ? ScriptStep::Kind::Swipe : ScriptStep::Kind::Rub;
            step.path = words[1];
            if (!Point(words[2], words[3], step))
                return bad(command + " needs two numbers, not " + QuotedValue(words[2]) + " " +
                           QuotedValue(words[3]));
            if (!Number(words[4], step.seconds) || !Seconds(step.seconds))
                return bad(command + " needs a number of seconds, not " + QuotedValue(words[4]));
        } else if (command == "tap" || command == "tapground") {
            if (words.size() != 3) return bad(command == "tap" ? "tap X Y" : "tapground X Z");
            step.kind = command == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::TapGround;
            if (!Point(words[1], words[2], step))
                return bad(command + " needs two numbers, not " + QuotedValue(words[1]) + " " +
                           QuotedValue(words[2]));
        } else if (command == "maptap") {
            if (words.size() != 3) return bad("maptap X Y");
            step.kind = ScriptStep::Kind::MapTap;
            if (!Point(words[1], words[2], step))
                return bad("maptap needs two numbers, not " + QuotedValue(words[1]) + " " +
                           QuotedValue(words[2]));
        } else if (command == "pinch") {
            if (words.size() != 3) return bad("pinch PATH D");
            step.kind = ScriptStep::Kind::Pinch;
            step.path = words[1];
            // The fixed "0" fills the unused second number, so that the one given gets the same
            // check for finite values as a point.
            if (!Point(words[2], "0", step))
                return bad("pinch needs a number of pixels, not " + QuotedValue(words[2]));
        } else if (command == "wheel") {
            if (words.size() != 2) return bad("wheel D");
            step.kind = ScriptStep::Kind::Wheel;
            if (!Point(words[1], "0", step))
                return bad("wheel needs a number of steps, not " + QuotedValue(words[1]));
        } else if (command == "sleep") {
            if (words.size() != 2) return bad("sleep S");
            step.kind = ScriptStep::Kind::Sleep;
            if (!Number(words[1], step.seconds) || !Seconds(step.seconds))
                return bad("sleep needs a number of seconds, not " + QuotedValue(words[1]));
        } else if (command == "notify") {
            if (words.size() < 2) return bad("notify NAME [INT ...]");
            step.kind = ScriptStep::Kind::Notify;
            step.text = words[1];
            std::vector<std::int32_t> values;
            // One word may be a bool ("true", "false") or a 64-bit integer marked "L" ("7002L").
            const bool single = words.size() == 3;
            if (single && (words[2] == "true" || words[2] == "false")) {
                step.flag = words[2] == "true";
            } else if (single && words[2].size() > 1 && words[2].back() == 'L') {
                // The marker is cut off before reading: "7002L" has five characters, the first
                // four are read and give 7002. The size test above keeps a bare L out of this
                // branch, and the integer loop then refuses it.
                std::int64_t value = 0;
                if (!Number(words[2].substr(0, words[2].size() - 1), value))
                    return bad("notify needs a 64-bit integer before L, not " + QuotedValue(words[2]));
                step.value64 = value;
            }
            // Asks whether either field is set, not what it holds: `flag` is an optional, so a
            // given false counts as typed too.
            const bool typed = step.flag || step.value64;
            if (typed && (step.text == NotificationConstant::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE ||
                          ClientScript::TakesHallPanel(step.text)))
                return bad(step.text + " takes no bool or 64-bit body");
            // A typed body starts the loop at its end, as its only word has already been used.
            // Otherwise the words from the third on must all be int32 values, and one out of range
            // is refused.
            for (std::size_t i = typed ? words.size() : 2; i < words.size(); ++i) {
                std::int32_t value = 0;
                if (!Number(words[i], value))
                    return bad("notify needs integers, not " + QuotedValue(words[i]));
                values.push_back(value);
            }
            // The dungeon enter panel opens on its dungeon and the quest that asks for it.
            if (step.text == NotificationConstant::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE && values.size() != 1 &&
                values.size() != 2)
                return bad("notify " + step.text + " ID [TASK]");
            // The hall's tabs open under a panel object the run makes, so they take no integers.
            if (ClientScript::TakesHallPanel(step.text) && !values.empty())
                return bad(step.text + " takes the hall's panel, no integers");
            // One integer is a boxed int, as the screens send it; more are an int32 array.
            if (values.size() == 1)
                step.value = values.front();
            else
                step.values = std::move(values);
        } else if (command == "game") {
            if (words.size() != 2) return bad("game TASK");
            step.kind = ScriptStep::Kind::Game;
            std::int32_t task = 0;
            if (!Number(words[1], task)) return bad("game needs a task id, not " + QuotedValue(words[1]));
            step.value = task;
        } else if (command == "taskwindow" || command == "chapter") {
            const bool chapter = command == "chapter";
            // The task id is the last word in both forms, which is why words.back() serves for
            // either once the count has been checked.
            if (words.size() != (chapter ? 2u : 3u))
                return bad(chapter ? "chapter TASK" : "taskwindow NAME TASK");
            step.kind = chapter ? ScriptStep::Kind::Chapter : ScriptStep::Kind::TaskWindow;
            if (!chapter) step.text = words[1];
            std::int32_t task = 0;
            if (!Number(words.back(), task))
                return bad(command + " needs a task id, not " + QuotedValue(words.back()));
            step.value = task;
        } else if (command == "stroke") {
            if (words.size() < 3) return bad("stroke PATH PATH...");
            step.kind = ScriptStep::Kind::Stroke;
            step.path = words[1];
            // The first widget, where the finger goes down, stays in `path`; `paths` holds those
            // it is moved to. The minimum of three words ensures at least one move.
            step.paths.assign(words.begin() + 2, words.end());
        } else if (command == "accel") {
            if (words.size() != 4) return bad("accel X Y Z");
            step.kind = ScriptStep::Kind::Accel;
            if (!Point(words[1], words[2], step) || !Number(words[3], step.dz))
                return bad("accel needs three numbers");
        } else if (command == "task") {
            if (words.size() != 2) return bad("task ID");
            step.kind = ScriptStep::Kind::Task;
            std::int32_t task = 0;
            if (!Number(words[1], task)) return bad("task needs a task id, not " + QuotedValue(words[1]));
            step.value = task;
        } else if (command == "notify64") {
            if (words.size() != 3) return bad("notify64 NAME INT64");
            step.kind = ScriptStep::Kind::Notify;
            step.text = words[1];
            // This notification's body is built from int32 ids by EnterPanelBody, so a 64-bit one
            // is refused and the message shows the form to use.
            if (step.text == NotificationConstant::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE)
                return bad("notify " + step.text + " ID [TASK]");
            // Here the number stands without the L: notify64 NAME 7002 and notify NAME 7002L give
            // the same step.
            std::int64_t value = 0;
            if (!Number(words[2], value))
                return bad("notify64 needs a 64-bit integer, not " + QuotedValue(words[2]));
            step.value64 = value;
        } else {
            return bad("unknown step " + QuotedValue(command));
        }
        // Reached only when the line's branch has accepted it, so a step in the list has the
        // fields its kind needs.
        script.steps.push_back(std::move(step));
    }
    return script;
}

// Used by Parse to refuse other bodies and by Run to supply the panel, so both agree on the same
// names. A further tab needs its name here and its panel in HallPanel, where it would otherwise be
// given the boss panel.
bool ClientScript::TakesHallPanel(const std::string& notification) {
    return notification == NotificationConstant::NEW_ACTIVITY_VIEW_OPEN ||
           notification == NotificationConstant::ACTIVE_DEGREE_VIEW_OPEN ||
           notification == NotificationConstant::UI_QOVACTIVITY_BOSS_PANEL_CREATE;
}

std::optional<ClientScript> ClientScript::Load(const std::string& file, std::string& error) {
    // A folder opens as a stream that reads nothing, which would be an empty script that passes.
    std::error_code folderError;
    // The overload with an error code does not throw. For a missing file it returns false, and the
    // failed open below then gives the reason.
    if (std::filesystem::is_directory(file, folderError)) {
        error = "the script " + file + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file leaves an empty text, which Parse accepts as a script without steps.
    return Parse(text.str(), error);
}

// The state is made here and not in Start, so it can be read before the run begins, with neither
// flag raised by a step yet.
ScriptRunner::ScriptRunner(ClientScript script)
    : script_(std::move(script)), state_(std::make_shared<State>()) {}

// The coroutine gets its own copy of the script and a share of the state, so it does not depend on
// this object staying alive. The engine must already exist. Each call begins another run over the
// same state, so call it once per runner.
void ScriptRunner::Start() { host::Engine::Require().StartCoroutine(Run(script_, state_)); }
