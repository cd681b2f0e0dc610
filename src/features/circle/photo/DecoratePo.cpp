#include "features/circle/photo/DecoratePo.h"

#include "core/data/StaticDataManager.h"
#include "host/log/Log.h"

std::optional<std::string> DecoratePo::ExampleResource() const {
    const std::string name = trueP.substr(0, trueP.find('.'));
    // Cut at the first ".", the name holds no dot, so "/" and "\\" are all that could leave the folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
        host::Log::Error("photo example " + std::to_string(id) + " refused: \"" + trueP +
                         "\" names no plain file");
        return std::nullopt;
    }
    return "UI/TakePhoto/" + name;
}

const DecoratePo* DecoratePo::Find(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<DecoratePo>(id);
}
