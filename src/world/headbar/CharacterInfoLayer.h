#pragma once

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

namespace host {
class GameObject;
}

// The overlay screen that parents every head bar and the floating numbers, buff names and guild
// plant bars, one child layer each. It is opened at scene start; a destroyed one is fetched again.
class CharacterInfoLayer : public BaseUIView {
public:
    static constexpr const char* NAME = "CharacterInfoLayer";

    host::Handle<host::GameObject> hurtNumberLayer;
    host::Handle<host::GameObject> headInfoLayer;
    host::Handle<host::GameObject> buffLayer;
    host::Handle<host::GameObject> plantLayer;

    // The open layer view, or null while it is not open (callers then skip their work).
    static CharacterInfoLayer* GetInfoLayer();

protected:
    void Awake() override;

private:
    static inline host::Handle<CharacterInfoLayer> infoLayer;
};
