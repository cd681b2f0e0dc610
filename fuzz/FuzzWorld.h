#pragma once

#include <filesystem>
#include <string>

#include "core/data/StaticDataManager.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

// What a decoder target's world starts with: the process made fresh first (and again last, after
// the rest is torn down), an engine on the manual clock and a facade of the target's own. Given a
// table folder, its normal bundle is what the static data reads.
struct FuzzWorld {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;

    FuzzWorld() = default;
    explicit FuzzWorld(const std::filesystem::path& tables) { LoadTables(tables); }
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    static void LoadTables(const std::filesystem::path& folder) {
        host::BundleRegistry::SetFolder(folder);
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    }
};
