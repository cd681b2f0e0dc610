#pragma once

#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/widgets/Selectable.h"

namespace host {
class GameObject;
}

// One page dot: lit while the scroll position lies in its share of the range.
class ScrrIndicatorItemView : public host::Component {
public:
    float minX = 0;
    float maxX = 0;
    host::Handle<host::GameObject> point;
    host::Handle<host::GameObject> pointDark;

    void setPos(float min, float max);
    void show(float position);
    bool IsLit() const;

protected:
    void Awake() override;
};

// A row of page dots under a horizontal scroll view, rebuilt each time it is enabled.
class ScrrIndicatorHView : public host::Component {
public:
    static constexpr const char* kItemTemplate = "UI/Common/ScrrIndicatorItem";

    host::Handle<host::ScrollRect> scrr;
    std::vector<host::Handle<ScrrIndicatorItemView>> listItem;
    int32_t raw = 1;
    int32_t maxItem = 20;

    void createListItem();
    void initPos();
    void ShowPosition(float x);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    host::Task NextFrameBuild();
    ScrrIndicatorItemView& MakeDot();
};
