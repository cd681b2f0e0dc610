/*
 * Reads the live widgets of the layer, so the text tells what the bars hold at the moment of the
 * call. Write goes through three child layers in turn, the bars, the numbers and the buff floats,
 * and a missing layer or widget leaves its part out instead of failing. A bar's line grows piece
 * by piece, with the optional pieces added only when they are shown.
 */
#include "world/headbar/HeadBarDump.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/GradientAssembly.h"

namespace {

// The sprite names of the images under the object, in order.
std::string Sprites(host::GameObject& object) {
    std::string names;
    for (host::Image* image : object.GetComponentsInChildren<host::Image>(true)) {
        // An image without a sprite leaves no gap, so a name's place in the list does not tell
        // which image it came from.
        if (image->sprite.IsNone()) continue;
        if (!names.empty()) names += " ";
        names += image->sprite.name;
    }
    return names;
}

// Asks for the widget's own active flag alone, so a hidden bar still gets its name and title
// written beside the word hidden.
bool Shows(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

}  // namespace

void HeadBarDump::Write(std::ostream& out) {
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    if (!layer || !layer->headInfoLayer) {
        out << "head bars: no layer\n";
        return;
    }
    host::GameObject& bars = *layer->headInfoLayer;
    // Counts every child of the layer, while a child without a bar component gets no line below.
    out << "head bars: " << bars.ChildCount() << "\n";
    for (std::size_t i = 0; i < bars.ChildCount(); ++i) {
        host::GameObject& object = bars.GetChild(i);
        CharacterInfoBar* bar = object.GetComponent<CharacterInfoBar>();
        if (!bar) continue;
        bar->bind();
        const Character* character = bar->character();
        // An id of 0 stands for a bar without a character, or one whose character has no record.
        const int id = character && character->characterVo ? character->characterVo->id : 0;
        out << "  bar " << id << (object.ActiveSelf() ? "" : " hidden") << " name \""
            << (Shows(bar->txtName.Get()) ? bar->txtName->text : std::string()) << "\"";
        if (Shows(bar->titleName.Get())) out << " title \"" << bar->titleName->text << "\"";
        if (Shows(bar->titleImage.Get())) out << " title picture " << bar->titleImage->sprite.name;
        if (bar->hpBarShown() && bar->gradientAssembly->ChangeColorFast)
            out << " hp " << bar->fastFill() << " " << bar->gradientAssembly->ChangeColorFast->fillAmount;
        if (Shows(bar->chatMsgBg.Get())) out << " says \"" << bar->txtChatMsg->text << "\"";
        out << "\n";
    }
    if (layer->hurtNumberLayer) {
        host::GameObject& numbers = *layer->hurtNumberLayer;
        out << "numbers in flight: " << numbers.ChildCount() << "\n";
        for (std::size_t i = 0; i < numbers.ChildCount(); ++i)
            out << "  " << numbers.GetChild(i).Name() << " " << Sprites(numbers.GetChild(i)) << "\n";
    }
    if (layer->buffLayer) {
        host::GameObject& floats = *layer->buffLayer;
        std::size_t flying = 0;
        // Each flag adds 0 or 1. Inactive floats may stay as children, so they are left out here:
        // five children with two active give a count of 2 and two lines. The numbers above count
        // every child.
        for (std::size_t i = 0; i < floats.ChildCount(); ++i) flying += floats.GetChild(i).ActiveSelf();
        out << "buff floats in flight: " << flying << "\n";
        for (std::size_t i = 0; i < floats.ChildCount(); ++i) {
            if (floats.GetChild(i).ActiveSelf()) out << "  " << Sprites(floats.GetChild(i)) << "\n";
        }
    }
}
