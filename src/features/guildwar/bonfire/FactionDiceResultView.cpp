/*
 * Hands out one ranking row of the dice result window as ready-to-fill widgets, creating whatever
 * dice objects the layout lacks.
 */
#include "features/guildwar/bonfire/FactionDiceResultView.h"

#include <string>

#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

FactionDiceResultView::Row FactionDiceResultView::RankRow(std::size_t index) {
    DeclareWidgets();
    host::Text* names[kRows] = {Name1, Name2, Name3};
    Row row;
    // An index past 2 falls back to the first row.
    row.name = names[index < kRows ? index : 0];
    row.object = row.name->GetGameObject().Parent();
    // Without a parent there is nowhere to hang dice, so the faces stay null.
    if (!row.object) return row;
    host::GameObject* dice = row.object->FindChild("Dice");
    if (!dice) dice = &host::GameObject::Create("Dice", row.object);
    for (std::size_t i = 0; i < row.faces.size(); ++i) {
        // At most one holder is added per pass: with two present, only Dice3 is made, when i is 2.
        if (dice->ChildCount() <= i) host::GameObject::Create("Dice" + std::to_string(i + 1), dice);
        host::GameObject& holder = dice->GetChild(i);
        if (holder.ChildCount() == 0) {
            host::GameObject& face = host::GameObject::Create("Face", &holder);
            face.GetOrAddComponent<host::RectTransform>();
            host::Template::AddWidget(face, "Image");
        }
        host::GameObject& face = holder.GetChild(0);
        row.faces[i] = face.GetComponent<host::Image>();
        if (!row.faces[i]) row.faces[i] = &face.AddComponent<host::Image>();
    }
    return row;
}
