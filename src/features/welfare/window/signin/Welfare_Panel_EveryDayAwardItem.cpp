/*
 * Copies one note's title and text into the list cell when it is drawn.
 */
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardItem.h"

#include "host/widgets/Graphic.h"

void Welfare_Panel_EveryDayAwardItem::OnRenderer() {
    Bind();
    const auto note = DataIf<EveryDayContentVo>();
    // Without a note the cell keeps its former texts.
    if (!note) return;
    titelText->text = note->title;
    contentText->text = note->content;
}
