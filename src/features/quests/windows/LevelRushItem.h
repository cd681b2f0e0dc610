#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A cell of the level-rush window: one unlock of the breakthrough (a BreakPo), its icon, name and
// description.
class LevelRushItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "LevelRushItem";

    host::Image* m_ImgItem = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtDesc = nullptr;

    // Finds or builds the parts; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    // A text that lacks its "|" half is a table error: logged, the half left empty.
    void OnRenderer() override;

private:
    bool bound_ = false;
};
