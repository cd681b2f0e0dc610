#include "map/MapDump.h"

#include "host/widgets/Graphic.h"
#include "map/area/MapViewMediator.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationView.h"

namespace MapDump {

void Write(std::ostream& out) {
    if (const MapViewMediator* map = MapViewMediator::Current()) out << map->Describe();
    const RoleOperationMediator* menu = RoleOperationMediator::Current();
    const RoleOperationView* view = menu ? menu->View() : nullptr;
    out << "operation menu: " << (view ? "open on " + view->m_fv.name : std::string("closed")) << "\n";
    if (!view) return;
    for (const std::string& label : view->Labels()) out << "  button " << label << "\n";
    if (const std::string preview = view->PreviewText(); !preview.empty())
        out << "  preview " << preview << "\n";
}

}  // namespace MapDump
