/*
 * Binds the declared widgets on each call, but the ten stick parts only once.
 */
#include "features/temperament/divination/screen/DivinationView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void DivinationView::BindParts() {
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    const std::string group = "Bg/rollSign/signGroup/";
    for (std::size_t i = 0; i < rollParts.size(); ++i) {
        // Index 0 gives "sign1", 7 gives "sign8", 8 gives "rollBg" and 9 gives "signRight".
        const std::string name = i < 8 ? "sign" + std::to_string(i + 1) : (i == 8 ? "rollBg" : "signRight");
        rollParts[i] = &DeclareWidget<host::Image>(group + name);
        rollTransList.push_back(&rollParts[i]->GetGameObject());
    }
}
