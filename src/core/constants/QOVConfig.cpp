/*
 * Builds the bundle folder prefix, ending in a slash.
 */
#include "core/constants/QOVConfig.h"

std::string QOVConfig::generatedABPath(RunMode mode, const std::string& dataPath,
                                       const std::string& persistentDataPath) {
    switch (mode) {
        case RunMode::Dev:
            return "jar:file://" + dataPath + "!/assets/GeneratedAB/";
        case RunMode::Production:
            return persistentDataPath + "/GeneratedAB/";
    }
    // Reached only by a value cast from outside the two enumerators.
    return {};
}
