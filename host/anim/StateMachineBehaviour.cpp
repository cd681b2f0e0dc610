/*
 * Keeps a process-wide table from type name to factory, and builds state behaviours from
 * controller data through it. Create turns an unknown type, a null result or a standard exception
 * into a warning and nullptr.
 */
#include "host/anim/StateMachineBehaviour.h"

#include <map>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"

namespace host {

namespace {
// Built on first call, so registering from another file's static initialiser works. std::less<>
// lets find take a string_view without making a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Types() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> types;
    return types;
}
}  // namespace

void StateMachineBehaviour::RegisterType(std::string type, Factory factory) {
    // An empty factory is ignored, so Create can call any entry it finds; a repeated type replaces
    // the earlier one.
    if (factory) Types()[std::move(type)] = std::move(factory);
}

bool StateMachineBehaviour::HasType(std::string_view type) { return Types().find(type) != Types().end(); }

void StateMachineBehaviour::ResetTypesForTests() { Types().clear(); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const StateBehaviourData& data) {
    const auto it = Types().find(data.type);
    if (it == Types().end()) {
        Log::Warning("state behaviour \"" + data.type + "\" is not known; the state goes without it");
        return nullptr;
    }
    try {
        static const nlohmann::json kNoValues = nlohmann::json::object();
        // Null properties become an empty object, as the factory takes a reference.
        std::unique_ptr<StateMachineBehaviour> made =
            it->second(data.properties ? *data.properties : kNoValues);
        if (!made) Log::Warning("state behaviour \"" + data.type + "\" refused its values");
        return made;
    } catch (const std::exception& error) {
        Log::Warning("state behaviour \"" + data.type + "\": " + error.what());
        return nullptr;
    }
}

}  // namespace host
