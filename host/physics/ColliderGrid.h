#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace host {

// World boxes filed by the columns of a uniform grid laid over the ground plane (x and z), so that
// a ray cast tests what stands along its path instead of every collider. Heights are not filed:
// most casts look straight down, and a column holds little. The grid is laid over the boxes filed,
// laid anew and wider when one falls outside it, and starts afresh once emptied. A box that would
// take too many columns, or that is not finite, goes to a list every cast tests. Boxes are kept a
// little larger than given, so that rounding in a collider's own hit test never finds a point the
// grid has missed.
class ColliderGrid {
public:
    // Files a box (its min and max corners) with the layer bits it stands for and returns its
    // entry; Erase frees entries for reuse. A cast passes over the boxes none of whose bits it asks
    // for without testing them, so the bits must follow their owner's layer.
    std::uint32_t Insert(const glm::vec3& min, const glm::vec3& max, std::uint32_t layers = ~0u);
    void Move(std::uint32_t entry, const glm::vec3& min, const glm::vec3& max, std::uint32_t layers = ~0u);
    void Erase(std::uint32_t entry);

    // The entries, each once, whose box the ray from `origin` along the unit `direction` meets
    // within maxDistance (which may be infinite) and whose layer bits meet `layerMask`. Every entry
    // when the ray is not finite, since no column can be told for it, or when it may meet a box
    // more than a kilometre out. `found` is replaced.
    void Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              std::vector<std::uint32_t>& found, std::uint32_t layerMask = ~0u);

private:
    static constexpr std::uint32_t kNowhere = 0xffffffffu;

    struct Item {
        glm::vec3 min{0, 0, 0};
        glm::vec3 max{0, 0, 0};
        std::uint32_t layers = ~0u;
        bool live = false;
        bool finite = true;
        // In the list every cast tests, at wideAt, rather than in columns x0..x1 by z0..z1.
        bool wide = false;
        std::uint32_t wideAt = kNowhere;
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    // What a column holds of an entry: a copy of its box, so that a cast reads the column alone.
    struct Filed {
        glm::vec3 min, max;
        std::uint32_t entry;
        std::uint32_t layers;
    };

    // Files the entry in its columns, or in the wide list; lays the grid anew first when the box is
    // outside it, unless this is that laying.
    void Place(std::uint32_t entry, bool mayRelay);
    void Unplace(std::uint32_t entry);
    // Lays the grid over every finite box filed and the grid before, and files them all again.
    void Relay();
    bool Covers(const glm::vec3& min, const glm::vec3& max) const;
    int ColumnX(double x) const;
    int ColumnZ(double z) const;
    std::vector<Filed>& Cell(int x, int z) {
        return cells_[static_cast<std::size_t>(z) * static_cast<std::size_t>(columnsX_) +
                      static_cast<std::size_t>(x)];
    }

    std::vector<Item> items_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> wide_;
    std::vector<std::vector<Filed>> cells_;
    // The grid's corner of least x and z, its column width and counts; the heights of the finite
    // boxes, only ever widened.
    double minX_ = 0, minZ_ = 0, width_ = 1;
    int columnsX_ = 0, columnsZ_ = 0;
    float lowY_ = 0, highY_ = 0;
};

}  // namespace host
