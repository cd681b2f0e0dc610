#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// One row cell of the seven-days ranking: the filled row (its time and its players' names) or the
// empty one.
class GangSevenDaysInfo : public host::Component {
public:
    // The name labels a cell built in code holds.
    static constexpr std::size_t kNames = 4;

    host::Handle<host::GameObject> gb_have;
    host::Handle<host::GameObject> gb_noHave;
    host::Handle<host::Text> txt_time;
    std::vector<host::Handle<host::Text>> nameList;
    host::Handle<host::Text> txt_prompt;

    // Finds the cell's widgets below its object, making those it lacks; the empty row's prompt
    // shows the text of "GangSevenDays_zw".
    void Build();
    // Shows the filled row or the empty one.
    void ShowHave(bool have);
};
