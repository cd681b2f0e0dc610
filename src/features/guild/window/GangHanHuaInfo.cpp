#include "features/guild/window/GangHanHuaInfo.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void GangHanHuaInfo::OnBound() {
    PointerClickListener::Bind(host::Handle<host::Button>(btn_onClick), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void GangHanHuaInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<std::string> line = DataIf<std::string>();
    if (!line) return;
    txt->text = *line;
}
