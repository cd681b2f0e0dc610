// Random input scripts: each reads as steps or as an error naming a line, and every step it keeps
// is whole (a path where one is needed and none where the step takes none, finite drag, tap,
// joystick and aimed points, no negative waits, a notify step naming one word with at most an
// integer, a bool or a 64-bit integer after it (the dungeon enter panel's with its dungeon id, alone or with a task), a skill slot from 1 to 6, an automatic-battle switch of 1 or 0, a click's count
// from 1 to 9 when it has one, a task id and no path for the mini-game, task, task-window and
// chapter steps, finite ground, acceleration, wheel and pinch figures, a stroke's paths, a path,
// finite offsets and no negative seconds for a swipe and a rub, and no integers for the hall's
// tab openings, and a key step naming its key without a path).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ClientScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<ClientScript> script = ClientScript::Parse(text, error);
    if (!script) {
        if (error.rfind("script line ", 0) != 0) __builtin_trap();
        return 0;
    }
    int line = 0;
    for (const ScriptStep& step : script->steps) {
        if (step.line <= line) __builtin_trap();
        line = step.line;
        const bool carriesValue =
            step.kind == ScriptStep::Kind::Notify || step.kind == ScriptStep::Kind::Skill ||
            step.kind == ScriptStep::Kind::Auto || step.kind == ScriptStep::Kind::Click ||
            step.kind == ScriptStep::Kind::Game || step.kind == ScriptStep::Kind::TaskWindow ||
            step.kind == ScriptStep::Kind::Chapter || step.kind == ScriptStep::Kind::Task;
        if (!carriesValue && step.value) __builtin_trap();
        if (step.kind != ScriptStep::Kind::Notify && step.flag) __builtin_trap();
        if (step.aimed && step.kind != ScriptStep::Kind::Skill) __builtin_trap();
        switch (step.kind) {
            case ScriptStep::Kind::Drag:
                if (step.path.empty() || !std::isfinite(step.dx) || !std::isfinite(step.dy)) __builtin_trap();
                break;
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::TapGround:
            case ScriptStep::Kind::MapTap:
                if (!step.path.empty() || !std::isfinite(step.dx) || !std::isfinite(step.dy))
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Accel:
                if (!step.path.empty() || !std::isfinite(step.dx) || !std::isfinite(step.dy) ||
                    !std::isfinite(step.dz))
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Wheel:
                if (!step.path.empty() || !std::isfinite(step.dx)) __builtin_trap();
                break;
            case ScriptStep::Kind::Swipe:
            case ScriptStep::Kind::Rub:
                if (step.path.empty() || !std::isfinite(step.dx) || !std::isfinite(step.dy) ||
                    !std::isfinite(step.seconds) || step.seconds < 0)
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Pinch:
                if (step.path.empty() || !std::isfinite(step.dx)) __builtin_trap();
                break;
            case ScriptStep::Kind::Stroke:
                if (step.path.empty() || step.paths.empty()) __builtin_trap();
                break;
            case ScriptStep::Kind::TaskWindow:
                if (!step.path.empty() || !step.value || step.text.empty()) __builtin_trap();
                break;
            case ScriptStep::Kind::Chapter:
            case ScriptStep::Kind::Task:
                if (!step.path.empty() || !step.value) __builtin_trap();
                break;
            case ScriptStep::Kind::Sleep:
            case ScriptStep::Kind::Wait:
                if (!std::isfinite(step.seconds) || step.seconds < 0) __builtin_trap();
                break;
            case ScriptStep::Kind::Notify:
                if (step.text.empty() || step.text.find_first_of(" \t") != std::string::npos)
                    __builtin_trap();
                if (step.text == "UI_MAIN_DUNGEON_PANEL_ENTER_CREATE" &&
                    (step.value64 || (step.value ? !step.values.empty() : step.values.size() != 2)))
                    __builtin_trap();
                // The hall's tabs open under the run's panel, never with integers.
                if (ClientScript::TakesHallPanel(step.text) && (step.value || !step.values.empty()))
                    __builtin_trap();
                // A bool body is the step's only body, and neither the enter panel's nor a tab's.
                if (step.flag && (step.value || step.value64 || !step.values.empty() ||
                                  step.text == "UI_MAIN_DUNGEON_PANEL_ENTER_CREATE" ||
                                  ClientScript::TakesHallPanel(step.text)))
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Joystick:
                if (!step.path.empty() || !std::isfinite(step.dx) || !std::isfinite(step.dy))
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Skill:
                if (!step.path.empty() || !step.value || *step.value < 1 || *step.value > 6) __builtin_trap();
                if (step.aimed && (!std::isfinite(step.dx) || !std::isfinite(step.dy))) __builtin_trap();
                break;
            case ScriptStep::Kind::Auto:
                if (!step.path.empty() || !step.value || (*step.value != 0 && *step.value != 1))
                    __builtin_trap();
                break;
            case ScriptStep::Kind::Game:
                if (!step.path.empty() || !step.value) __builtin_trap();
                break;
            case ScriptStep::Kind::Attack:
            case ScriptStep::Kind::JoystickRelease:
            case ScriptStep::Kind::Jump:
            case ScriptStep::Kind::Back:
                if (!step.path.empty()) __builtin_trap();
                break;
            case ScriptStep::Kind::Key:
                // A key step names a key and nothing else: it presses no widget.
                if (!step.path.empty() || step.text.empty()) __builtin_trap();
                break;
            case ScriptStep::Kind::Click:
                if (step.path.empty() || (step.value && (*step.value < 1 || *step.value > 9)))
                    __builtin_trap();
                break;
            default:
                if (step.path.empty()) __builtin_trap();
                break;
        }
    }
    return 0;
}
