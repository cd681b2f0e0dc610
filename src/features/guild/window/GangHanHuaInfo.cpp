/*
 * Writes one shout line into its row and passes a click on to the row's OnSelectHandler.
 */
#include "features/guild/window/GangHanHuaInfo.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void GangHanHuaInfo::OnBound() {
    BindClick(btn_onClick, host::Handle<GangHanHuaInfo>(this), [](GangHanHuaInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void GangHanHuaInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<std::string> line = DataIf<std::string>();
    // Without a string the row keeps the text it already shows.
    if (!line) return;
    txt->text = *line;
}
