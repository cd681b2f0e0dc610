#include "ClientScript.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <fstream>
#include <sstream>

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/UiDriver.h"

namespace {

template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The text after the first two words of the line (the command and the path).
std::string RestAfterTwoWords(const std::string& line) {
    std::size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return {};
    }
    return line.substr(at + 1);
}

bool Live(const std::string& path) {
    host::GameObject* object = host::GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

// Whether the object at the path, or one below it, is active and shows the text.
bool Shows(const host::GameObject& object, const std::string& text) {
    if (!object.ActiveInHierarchy()) return false;
    if (const auto* shown = object.GetComponent<host::Text>(); shown && shown->text == text) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Shows(object.GetChild(i), text)) return true;
    return false;
}

bool Shows(const std::string& path, const std::string& text) {
    const host::GameObject* object = host::GameObject::Find(path);
    return object && Shows(*object, text);
}

bool IsNotification(const std::string& name) {
    const auto& all = NotificationConstant::All();
    return std::any_of(all.begin(), all.end(), [&name](const char* known) { return name == known; });
}

std::string Where(const ScriptStep& step) { return "script line " + std::to_string(step.line) + ": "; }

void Fail(ScriptRunner::State& state, const ScriptStep& step, const std::string& why) {
    host::UserLines::Say(Where(step) + why);
    state.failed = true;
}

std::string Missed(const host::UiDriver::Outcome& outcome, const std::string& path) {
    if (!outcome.found) return "no active object at " + path;
    if (!outcome.hitPath.empty()) return path + " is covered by " + outcome.hitPath;
    return path + " did not take the event";
}

host::Task Run(ClientScript script, std::shared_ptr<ScriptRunner::State> state) {
    for (const ScriptStep& step : script.steps) {
        switch (step.kind) {
            case ScriptStep::Kind::Sleep:
                co_await host::WaitForSeconds{step.seconds};
                break;
            case ScriptStep::Kind::Wait: {
                host::Engine& engine = host::Engine::Require();
                const double until = engine.RealtimeSinceStartup() + step.seconds;
                const std::string path = step.path;
                auto ready = [path, until, &engine] {
                    return Live(path) || engine.RealtimeSinceStartup() >= until;
                };
                co_await host::WaitUntil(ready);
                if (!Live(path)) {
                    Fail(*state, step, "waited " + std::to_string(step.seconds) + " s for " + path);
                    co_return;
                }
                break;
            }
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
                         "waited " + std::to_string(step.seconds) + " s for " + path + " to show " + text);
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                break;
            }
            case ScriptStep::Kind::Notify: {
                host::Facade* facade = host::Facade::Current();
                if (!IsNotification(step.text)) {
                    Fail(*state, step, step.text + " is not a notification");
                    co_return;
                }
                if (!facade) {
                    Fail(*state, step, "no facade to notify " + step.text);
                    co_return;
                }
                facade->SendNotification(step.text, step.value ? std::any(*step.value) : std::any());
                host::UserLines::Say(Where(step) + "done");
                co_await host::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Click:
            case ScriptStep::Kind::Type:
            case ScriptStep::Kind::Drag: {
                host::UiDriver::Outcome outcome;
                if (step.kind == ScriptStep::Kind::Click) outcome = host::UiDriver::Click(step.path);
                if (step.kind == ScriptStep::Kind::Type) outcome = host::UiDriver::Type(step.path, step.text);
                if (step.kind == ScriptStep::Kind::Drag)
                    outcome = host::UiDriver::Drag(step.path, {step.dx, step.dy});
                if (!outcome.reached) {
                    Fail(*state, step, Missed(outcome, step.path));
                    co_return;
                }
                host::UserLines::Say(Where(step) + "done");
                // The screens answer the event on the next frame at the latest.
                co_await host::NextFrame{};
                break;
            }
        }
    }
    state->finished = true;
}

}  // namespace

std::optional<ClientScript> ClientScript::Parse(const std::string& text, std::string& error) {
    ClientScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptStep step;
        step.line = number;
        const std::string& command = words[0];
        const auto bad = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (command == "wait") {
            if (words.size() != 2 && words.size() != 3) return bad("wait PATH [S]");
            step.kind = ScriptStep::Kind::Wait;
            step.path = words[1];
            step.seconds = kDefaultWait;
            if (words.size() == 3 && (!Number(words[2], step.seconds) || step.seconds < 0))
                return bad("wait needs a number of seconds, not '" + words[2] + "'");
        } else if (command == "expect") {
            if (words.size() < 3) return bad("expect PATH TEXT");
            step.kind = ScriptStep::Kind::Expect;
            step.path = words[1];
            step.text = RestAfterTwoWords(line);
            step.seconds = kDefaultWait;
        } else if (command == "click") {
            if (words.size() != 2) return bad("click PATH");
            step.kind = ScriptStep::Kind::Click;
            step.path = words[1];
        } else if (command == "type") {
            if (words.size() < 3) return bad("type PATH TEXT");
            step.kind = ScriptStep::Kind::Type;
            step.path = words[1];
            step.text = RestAfterTwoWords(line);
        } else if (command == "drag") {
            if (words.size() != 4) return bad("drag PATH DX DY");
            step.kind = ScriptStep::Kind::Drag;
            step.path = words[1];
            if (!Number(words[2], step.dx) || !Number(words[3], step.dy))
                return bad("drag needs two numbers, not '" + words[2] + "' '" + words[3] + "'");
        } else if (command == "sleep") {
            if (words.size() != 2) return bad("sleep S");
            step.kind = ScriptStep::Kind::Sleep;
            if (!Number(words[1], step.seconds) || step.seconds < 0)
                return bad("sleep needs a number of seconds, not '" + words[1] + "'");
        } else if (command == "notify") {
            if (words.size() != 2 && words.size() != 3) return bad("notify NAME [INT]");
            step.kind = ScriptStep::Kind::Notify;
            step.text = words[1];
            int value = 0;
            if (words.size() == 3) {
                if (!Number(words[2], value)) return bad("notify needs an integer, not '" + words[2] + "'");
                step.value = value;
            }
        } else {
            return bad("unknown step '" + command + "'");
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<ClientScript> ClientScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

ScriptRunner::ScriptRunner(ClientScript script)
    : script_(std::move(script)), state_(std::make_shared<State>()) {}

void ScriptRunner::Start() { host::Engine::Require().StartCoroutine(Run(script_, state_)); }
