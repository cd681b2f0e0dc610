#include "core/net/CommandManager.h"

#include <stdexcept>
#include <string>

void CommandManager::init(std::span<const Registration> registrations) {
    for (Registration registration : registrations) registration(*this);
}

void CommandManager::Register(Opcode opcode, Decoder decoder) {
    if (decoder == nullptr) throw std::logic_error("no decoder for " + std::to_string(opcode.Id()));
    if (!decoders_.emplace(opcode.Id(), decoder).second)
        throw std::logic_error("编号重复:" + std::to_string(opcode.Id()));
}

CommandManager::Decoder CommandManager::Find(std::int32_t id) const {
    auto it = decoders_.find(id);
    return it == decoders_.end() ? nullptr : it->second;
}
