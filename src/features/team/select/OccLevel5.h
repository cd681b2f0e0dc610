#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One member's class and level as a team list shows them.
struct OccLevelData {
    OccLevelData(std::int32_t occ, std::int32_t lv) : m_Lv(lv), m_Occ(occ) {}
    std::int32_t m_Lv = 0;
    std::int32_t m_Occ = 0;
};

// A class badge, with its level where the badge has a level text.
class OccLevelItem : public host::Component {
public:
    host::Text* m_TxtLv = nullptr;
    host::Image* m_ImgOcc = nullptr;
    host::Image* m_ImgBg = nullptr;

    // Takes the parts below the object; withLevel builds the level text where the layout has none.
    void Bind(bool withLevel = true);
    void SetData(const OccLevelData& data);
    void Clear();

protected:
    void Awake() override { Bind(); }
};

// The five badges of a team row, one per member in member order.
class OccLevel5 : public DeclaredCell<OccLevel5> {
public:
    static constexpr std::size_t kCount = 5;

    std::array<OccLevelItem*, kCount> m_Occs{};

    static auto Widgets() {
        static_assert(kCount == 5, "one row per badge");
        return std::array{
            ComponentAt<&OccLevel5::m_Occs, 0>("Occ0"), ComponentAt<&OccLevel5::m_Occs, 1>("Occ1"),
            ComponentAt<&OccLevel5::m_Occs, 2>("Occ2"), ComponentAt<&OccLevel5::m_Occs, 3>("Occ3"),
            ComponentAt<&OccLevel5::m_Occs, 4>("Occ4"),
        };
    }

    void SetDatas(const std::vector<OccLevelData>& list);

protected:
    void Awake() override { Bind(); }
};
