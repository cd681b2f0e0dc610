#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One row of the camp grade screen: it only finds its parts, the screen fills them. A missing
// child leaves its part empty.
class GradeItemView : public host::Component {
public:
    static constexpr const char* kType = "GradeItemView";

    host::Handle<host::Text> m_name;
    host::Handle<host::Image> m_gradIcon;
    // The marks of a row that is not selected and of the selected one (their objects, whose
    // transforms the screen moves and shows).
    host::Handle<host::GameObject> m_unSelect;
    host::Handle<host::GameObject> m_select;

    // Lets row templates that name the type carry it.
    static void RegisterComponent();

    // Looks its four parts up among its direct children.
    void FindParts();

protected:
    // A row template builds its children after its components: the parts are looked up again
    // before the first frame.
    void Awake() override { FindParts(); }
    void Start() override { FindParts(); }
};
