/*
 * Resolves a path below a root object; only objects made on the way get the 120 by 32 size.
 */
#include "ui/view/CellWidget.h"

#include "host/widgets/RectTransform.h"
#include "ui/view/ObjectPath.h"

host::GameObject& CellObject(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject& made, host::GameObject&) {
        made.AddComponent<host::RectTransform>().SetSizeDelta({120, 32});
    });
}
