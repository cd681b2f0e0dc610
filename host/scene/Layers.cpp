/*
 * Keeps one process-wide table of 32 names indexed by layer number, built on first use, and
 * answers lookups from it. GetMask resolves its names through NameToLayer, so both follow whatever
 * Define last stored.
 */
#include "host/scene/Layers.h"

#include <array>
#include <stdexcept>

namespace host {
namespace {

std::array<std::string, 32> EngineNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = EngineNames();
    return names;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold an empty string, so without this check an empty name would match one of
    // them, slot 3 in the initial table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string> names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        // "Water" and "UI" give 1u << 4 | 1u << 5, which is 48; the unsigned 1 keeps layer 31
        // valid.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32)
        throw std::out_of_range("Layers::Define: no layer " + std::to_string(layer));
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::ResetForTests() { Names() = EngineNames(); }

}  // namespace host
