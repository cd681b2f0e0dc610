/*
 * Finds a grade row's widgets by child name and keeps them in handles, and registers the type so
 * that row templates can attach it.
 */
#include "features/dungeons/GradeItemView.h"

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"

namespace {

// A direct child by name, not a path below it.
host::GameObject* Child(const host::GameObject& row, const char* name) {
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
        if (row.GetChild(i).Name() == name) return &row.GetChild(i);
    return nullptr;
}

}  // namespace

void GradeItemView::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<GradeItemView>();
    });
}

void GradeItemView::FindParts() {
    const host::GameObject& row = GetGameObject();
    // A child that is not there yet leaves its handle untouched, so the run from Start can fill in
    // what the run from Awake missed.
    if (host::GameObject* text = Child(row, "Text")) m_name = text->GetComponent<host::Text>();
    if (host::GameObject* icon = Child(row, "GradeIcon")) m_gradIcon = icon->GetComponent<host::Image>();
    if (host::GameObject* mark = Child(row, "UnSelect")) m_unSelect = mark;
    if (host::GameObject* mark = Child(row, "Select")) m_select = mark;
}
