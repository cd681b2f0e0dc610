#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Image;
}

// A head bar's hp bar: the fill, the fill trailing behind it while it drains, the segment grid.
class GradientAssembly : public host::Component {
public:
    host::Handle<host::Image> ChangeColorFast;
    host::Handle<host::Image> ChangeColorSlow;
    host::Handle<host::Image> ChangeColorGrid;
    bool startChange = false;
    float fromValue = 0;
    float toValue = 0;

    void SetGradientChangeValue(float fromValue, float toValue, bool isSlow);
    void update();
    void setHpBarSize(float value);
    // Finds the three fills by name (building those the template lacks), once: a template builds
    // its children after its components, so this waits for the first use.
    void bind();

protected:
    void Awake() override;

private:
    bool bound_ = false;
};
