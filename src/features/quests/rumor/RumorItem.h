#pragma once

#include <memory>
#include <string>

#include "host/scene/Object.h"

class BaseUIView;
class IRumor;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One row of the rumour and hearsay lists: where to look for whom, the rumour text and the NPC's
// portrait. It has no tap action.
class RumorItem {
public:
    host::Text* m_Title = nullptr;
    host::Text* m_Value = nullptr;
    host::Image* m_Img = nullptr;
    std::shared_ptr<const IRumor> m_RumorSvo;

    // Binds the row at the path below the view.
    void Bind(BaseUIView& view, const std::string& path);
    void SetData(std::shared_ptr<const IRumor> rumorSVO);
    void SetShown(bool shown);
    bool Shown() const;

private:
    host::Handle<host::GameObject> row_;
};
