/*
 * Names the three sources bundles can be loaded from and gives each a text for the log; a value
 * outside the three gives an empty text.
 */
#pragma once

enum class AssetBundleLoadMode { SimulationMode = 0, StreamingAssets = 1, Server = 2 };

inline const char* AssetBundleLoadModeName(AssetBundleLoadMode mode) {
    switch (mode) {
        case AssetBundleLoadMode::SimulationMode:
            return "SimulationMode";
        case AssetBundleLoadMode::StreamingAssets:
            return "StreamingAssets";
        case AssetBundleLoadMode::Server:
            return "Server";
    }
    return "";
}
