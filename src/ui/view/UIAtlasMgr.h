#pragma once

#include <map>
#include <string>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"

// Whole atlas textures by name, loaded once; only a developer test component uses it.
class UIAtlasMgr : public host::Component {
public:
    // The component on "UIAtlasMgr", made on first use and kept across scene loads.
    static UIAtlasMgr& instance();

    void LoadUIAtlasSync(const std::string& atlasPath);
    void LoadUIAtlasAsync(const std::string& atlasPath);

    std::map<std::string, host::Sprite> uiAtlasCache;
};
