/*
 * Fills the id-to-decoder table: init runs the registration functions, which enter decoders
 * through Register, and FindOutside answers for ids that do not fit the flat table.
 */
#include "core/net/CommandManager.h"

#include <stdexcept>
#include <string>

void CommandManager::init(std::span<const Registration> registrations) {
    for (Registration registration : registrations) registration(*this);
}

void CommandManager::Register(Opcode opcode, Decoder decoder) {
    const std::int32_t id = opcode.Id();
    if (decoder == nullptr) throw std::logic_error("no decoder for " + std::to_string(id));
    if (Find(id) != nullptr) throw std::logic_error("编号重复:" + std::to_string(id));
    if (id >= kLowest && id <= kHighest) {
        // Created with the first id in range; make_unique zeroes the array, so unfilled slots read
        // as nullptr. Id -32768 lands in slot 0, id 0 in slot 32768.
        if (!flat_) flat_ = std::make_unique<Flat>();
        (*flat_)[static_cast<std::size_t>(id - kLowest)] = decoder;
    } else {
        outside_.emplace(id, decoder);
    }
    ++count_;
}

CommandManager::Decoder CommandManager::FindOutside(std::int32_t id) const {
    auto it = outside_.find(id);
    return it == outside_.end() ? nullptr : it->second;
}
