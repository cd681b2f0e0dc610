#pragma once

#include <vector>

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class CharacterInfoBar;

namespace host {
class GameObject;
}

// The overlay screen that parents every head bar and the floating numbers, buff names and guild
// plant bars, one child layer each. It is opened at scene start; a destroyed one is fetched again.
class CharacterInfoLayer : public BaseUIView {
public:
    static constexpr const char* NAME = "CharacterInfoLayer";
    static constexpr const char* PATH = "UI/HeadInfoView/CharacterInfoLayer";

    host::Handle<host::GameObject> hurtNumberLayer;
    host::Handle<host::GameObject> headInfoLayer;
    host::Handle<host::GameObject> buffLayer;
    host::Handle<host::GameObject> plantLayer;

    // The open layer view, or null while it is not open (callers then skip their work).
    static CharacterInfoLayer* GetInfoLayer();
    // Opens the layer on the dynamic canvas layer (the scene's start).
    static CharacterInfoLayer* Show();
    // The view class joins the screens, and the bar its template's components.
    static void Register();

    // Finds the four child layers by name, building those the template lacks.
    void DeclareWidgets() override;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline host::Handle<CharacterInfoLayer> infoLayer;
    // The bars under the head-bar layer in child order, found again only once the scene's
    // structure changed, each with the time left to its next title refresh. The times are counted
    // down here, in one list, and handed back to the bars before the list is found again: a frame
    // then reads a bar only when its refresh is due, not all of them to count a second.
    struct Ticked {
        host::Handle<CharacterInfoBar> bar;
        float wait = 1;
    };
    std::vector<Ticked> bars_;
    host::Handle<host::GameObject> barsOf_;
    unsigned long long barsGeneration_ = 0;
};
