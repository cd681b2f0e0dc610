#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Image;
}
class CharacterInfoBar;

// A head bar's hp bar: the fill, the fill trailing behind it while it drains, the segment grid.
class GradientAssembly : public host::Component {
public:
    host::Handle<host::Image> ChangeColorFast;
    host::Handle<host::Image> ChangeColorSlow;
    host::Handle<host::Image> ChangeColorGrid;
    // Set by SetGradientChangeValue, which tells the drain watcher; cleared by update once down.
    bool startChange = false;
    float fromValue = 0;
    float toValue = 0;

    // A drop shown on a visible bar starts the trailing fill's drain (startChange).
    void SetGradientChangeValue(float fromValue, float toValue, bool isSlow);
    // The head bar that drives this hp bar's drain is told when a drain starts, so that it looks
    // at the hp bar each frame only while one may be running.
    void setDrainWatcher(CharacterInfoBar& bar);
    void update();
    void setHpBarSize(float value);
    // Finds the three fills by name (building those the template lacks), once: a template builds
    // its children after its components, so this waits for the first use.
    void bind();

protected:
    void Awake() override;

private:
    bool bound_ = false;
    host::Handle<CharacterInfoBar> drainWatcher_;
};
