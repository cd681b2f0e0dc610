#include "host/widgets/WidgetDump.h"

#include <charconv>
#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace host {

namespace {

std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

void DumpWidgetTree(const GameObject& object, std::ostream& out, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name();
    if (!object.ActiveSelf()) out << " (inactive)";
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            out << " " << graphic->Kind();
            const std::string what = graphic->Describe();
            if (!what.empty()) out << "[" << what << "]";
        } else if (const auto* selectable = dynamic_cast<const Selectable*>(component.get())) {
            out << " " << selectable->Kind();
            const std::string what = selectable->Describe();
            if (!what.empty()) out << "[" << what << "]";
            if (!selectable->interactable) out << "[disabled]";
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            if (group->alpha < 1) out << " alpha=" << Number(group->alpha);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            out << " Canvas[order=" << canvas->sortingOrder << "]";
        }
    }
    if (const auto* rect = object.GetComponent<RectTransform>(); rect && object.ActiveInHierarchy()) {
        const Rect r = rect->WorldRect();
        out << " @(" << Number(r.min.x) << "," << Number(r.min.y) << " " << Number(r.size.x) << "x"
            << Number(r.size.y) << ")";
    }
    out << "\n";
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DumpWidgetTree(object.GetChild(i), out, depth + 1);
}

}  // namespace host
