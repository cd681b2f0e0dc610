#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class RawImage;
}

// A row of pictures brought in one after another, half a second apart, each turning opaque white
// over a second; half a second after the last has started its object goes, pictures included. It
// runs by itself once its object is first active and stops with it.
class JQZTScript : public host::Component {
public:
    static constexpr float kStep = 0.5f;
    static constexpr float kFade = 1;

    std::vector<host::Handle<host::RawImage>> Imags;

protected:
    void Start() override;
    void OnDisable() override;

private:
    host::Task DelayShowImags();
};
