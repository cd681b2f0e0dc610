#include "features/guild/window/GangHanHuaInfo.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

void GangHanHuaInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    txt = &screen_parts::Part<host::Text>(root, "txt");
    btn_onClick = &screen_parts::Part<host::Button>(root, "btn_onClick");
    PointerClickListener::Bind(host::Handle<host::Button>(btn_onClick), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void GangHanHuaInfo::OnRenderer() {
    Bind();
    const ListRecord& record = GetData();
    if (record.IsNone()) return;
    std::shared_ptr<std::string> line;
    try {
        line = record.As<std::string>();
    } catch (const std::bad_cast&) {
        return;
    }
    txt->text = *line;
}
