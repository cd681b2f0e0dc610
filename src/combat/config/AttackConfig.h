#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/config/AttackData.h"

// The attack file of the whole game. The game finds an attack only by its skillId.
class AttackConfig {
public:
    // Where the authoring project keeps the file; the resource path is this without the
    // resources prefix and the extension.
    static constexpr const char* kAssetPath = "Assets/Kelvast/Resources/Action/AttackCfg.json";

    std::vector<AttackData> attacks;
    // skillId -> the last record of that id, pointing into attacks.
    std::unordered_map<std::int32_t, const AttackData*> dataBase;

    AttackConfig() = default;
    // dataBase points into attacks, so a copy would point into the original.
    AttackConfig(const AttackConfig&) = delete;
    AttackConfig& operator=(const AttackConfig&) = delete;

    // The configuration, loaded on first use; nullptr while the file cannot be loaded (nothing is
    // cached then, so a later use tries again).
    static std::shared_ptr<AttackConfig> Current();
    // Replaces the configuration (its dataBase is rebuilt). Records of the replaced one stay valid
    // until ResetForTests, so a pointer taken from it never dangles.
    static void SetCurrent(std::shared_ptr<AttackConfig> config);
    // The attack of that skillId in the current configuration, or nullptr without one.
    static const AttackData* Find(std::int32_t skillId);

    // "Action/AttackCfg".
    static std::string ResourcePath();

    // Reads an attack file; refuses it whole as ActionConfig::Parse does.
    static std::shared_ptr<AttackConfig> Parse(std::string_view text, std::string* error = nullptr);

    // The attack whose skillId equals id, or nullptr. Marks the record as looked up.
    const AttackData* GetAttackData(std::int32_t id) const;
    // Rebuilds dataBase from attacks; the last record of a skillId wins.
    void FillDerived();

    static void ResetForTests();
};
