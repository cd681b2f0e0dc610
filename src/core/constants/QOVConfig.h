#pragma once

#include <string>

enum class RunMode { Dev = 0, Production = 1 };

// The build's run mode and asset paths. The mode stays Dev: nothing in the client sets it.
struct QOVConfig {
    static inline RunMode runMode = RunMode::Dev;

    static constexpr const char* SOURCE_ASSETS_PATH = "Assets/SourceAssets/";
    static constexpr const char* uiAtlasSourceAssetsPath = "Assets/SourceAssets/UI/SpriteSheet/";
    static constexpr const char* uiViewTemplateSourceAssetsPath = "Assets/SourceAssets/UI/View/";
    static constexpr const char* fontSourceAssetsPath = "Assets/SourceAssets/Font/";

    // Where generated bundles live for the run mode, given the application's data path and the
    // persistent data path; empty for an unknown mode.
    static std::string generatedABPath(RunMode mode, const std::string& dataPath,
                                       const std::string& persistentDataPath);
};
