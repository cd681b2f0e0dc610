#include "host/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace host {

namespace {

// Wide enough for a character and the ground under it in one column, narrow enough that a column
// of a crowded square holds a few.
constexpr double kColumnWidth = 4;
// Along each side; a wider world gets wider columns.
constexpr int kMaxColumns = 256;
// A box over more columns than this is tested by every cast rather than filed in each.
constexpr long long kWideColumns = 64;
// How far past the boxes a new grid reaches, so that a world that grows is laid anew only now and
// then: a quarter of its width, and at least this.
constexpr double kMinMargin = 16;
// A ray that may reach a box further out than this is tested against every box: the rounding of a
// collider's own hit test grows with the distance and may pass the margin the boxes are kept with.
constexpr double kFarReach = 1000;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Finite(const glm::dvec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Narrows [near, far] to where the ray is inside the box; false when nothing is left. `inverse`
// holds 1 / direction per axis, so that the many boxes of one cast are tested without a division.
inline bool Clip(const glm::dvec3& low, const glm::dvec3& high, const glm::dvec3& origin,
                 const glm::dvec3& direction, const glm::dvec3& inverse, double& near, double& far) {
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        double t1 = (low[axis] - origin[axis]) * inverse[axis];
        double t2 = (high[axis] - origin[axis]) * inverse[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    return true;
}

}  // namespace

std::uint32_t ColliderGrid::Insert(const glm::vec3& min, const glm::vec3& max, std::uint32_t layers) {
    std::uint32_t entry;
    if (!free_.empty()) {
        entry = free_.back();
        free_.pop_back();
    } else {
        entry = static_cast<std::uint32_t>(items_.size());
        items_.emplace_back();
    }
    items_[entry] = Item{};
    items_[entry].live = true;
    Move(entry, min, max, layers);
    return entry;
}

void ColliderGrid::Move(std::uint32_t entry, const glm::vec3& min, const glm::vec3& max,
                        std::uint32_t layers) {
    Item& item = items_[entry];
    item.layers = layers;
    const glm::vec3 low = glm::min(min, max);
    const glm::vec3 high = glm::max(min, max);
    // A collider's own hit test rounds at the scale of its coordinates.
    const float reach = std::max({std::abs(low.x), std::abs(low.y), std::abs(low.z), std::abs(high.x),
                                  std::abs(high.y), std::abs(high.z)});
    const float margin = 1e-3f + 1e-5f * reach;
    const glm::vec3 padLow = low - margin;
    const glm::vec3 padHigh = high + margin;
    const bool inColumns = !item.wide && item.x0 <= item.x1;
    if (inColumns && Finite(glm::dvec3(padLow)) && Finite(glm::dvec3(padHigh)) && Covers(padLow, padHigh) &&
        ColumnX(padLow.x) == item.x0 && ColumnX(padHigh.x) == item.x1 && ColumnZ(padLow.z) == item.z0 &&
        ColumnZ(padHigh.z) == item.z1) {
        // Still in the same columns, as for most steps of a walk: only the copies change.
        item.min = padLow;
        item.max = padHigh;
        for (int z = item.z0; z <= item.z1; ++z) {
            for (int x = item.x0; x <= item.x1; ++x) {
                for (Filed& filed : Cell(x, z)) {
                    if (filed.entry == entry) filed = Filed{padLow, padHigh, entry, layers};
                }
            }
        }
        lowY_ = std::min(lowY_, padLow.y);
        highY_ = std::max(highY_, padHigh.y);
        return;
    }
    Unplace(entry);
    item.min = padLow;
    item.max = padHigh;
    Place(entry, true);
}

void ColliderGrid::Erase(std::uint32_t entry) {
    if (entry >= items_.size() || !items_[entry].live) return;
    Unplace(entry);
    items_[entry].live = false;
    free_.push_back(entry);
    if (free_.size() == items_.size()) {
        // Empty, as between two scenes: the next scene gets a grid of its own size.
        items_.clear();
        free_.clear();
        cells_.clear();
        columnsX_ = columnsZ_ = 0;
    }
}

bool ColliderGrid::Covers(const glm::vec3& min, const glm::vec3& max) const {
    return min.x >= minX_ && min.z >= minZ_ && max.x <= minX_ + columnsX_ * width_ &&
           max.z <= minZ_ + columnsZ_ * width_;
}

int ColliderGrid::ColumnX(double x) const {
    return static_cast<int>(std::clamp(std::floor((x - minX_) / width_), 0.0, columnsX_ - 1.0));
}

int ColliderGrid::ColumnZ(double z) const {
    return static_cast<int>(std::clamp(std::floor((z - minZ_) / width_), 0.0, columnsZ_ - 1.0));
}

void ColliderGrid::Place(std::uint32_t entry, bool mayRelay) {
    Item& item = items_[entry];
    const bool finite = Finite(glm::dvec3(item.min)) && Finite(glm::dvec3(item.max));
    item.finite = finite;
    if (mayRelay && finite && (columnsX_ == 0 || !Covers(item.min, item.max))) {
        Relay();  // files this one with the rest
        return;
    }
    const bool columns = finite && columnsX_ > 0;
    const int x0 = columns ? ColumnX(item.min.x) : 0;
    const int x1 = columns ? ColumnX(item.max.x) : -1;
    const int z0 = columns ? ColumnZ(item.min.z) : 0;
    const int z1 = columns ? ColumnZ(item.max.z) : -1;
    if (finite) {
        lowY_ = std::min(lowY_, item.min.y);
        highY_ = std::max(highY_, item.max.y);
    }
    if (!columns || static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1) > kWideColumns) {
        item.wide = true;
        item.wideAt = static_cast<std::uint32_t>(wide_.size());
        wide_.push_back(entry);
        return;
    }
    item.wide = false;
    item.x0 = x0;
    item.x1 = x1;
    item.z0 = z0;
    item.z1 = z1;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) Cell(x, z).push_back(Filed{item.min, item.max, entry, item.layers});
    }
}

void ColliderGrid::Unplace(std::uint32_t entry) {
    Item& item = items_[entry];
    if (item.wide) {
        if (item.wideAt != kNowhere) {
            const std::uint32_t last = wide_.back();
            wide_[item.wideAt] = last;
            items_[last].wideAt = item.wideAt;
            wide_.pop_back();
        }
        item.wide = false;
        item.wideAt = kNowhere;
        return;
    }
    for (int z = item.z0; z <= item.z1; ++z) {
        for (int x = item.x0; x <= item.x1; ++x) {
            std::vector<Filed>& cell = Cell(x, z);
            const auto at = std::find_if(cell.begin(), cell.end(),
                                         [entry](const Filed& filed) { return filed.entry == entry; });
            if (at == cell.end()) continue;
            *at = cell.back();
            cell.pop_back();
        }
    }
    item.x0 = item.z0 = 0;
    item.x1 = item.z1 = -1;
}

void ColliderGrid::Relay() {
    // Never narrower than before, so that a box going back and forth past an edge lays it anew
    // once, not on every move.
    glm::dvec3 low(kInfinity);
    glm::dvec3 high(-kInfinity);
    if (columnsX_ > 0) {
        low = glm::dvec3(minX_, lowY_, minZ_);
        high = glm::dvec3(minX_ + columnsX_ * width_, highY_, minZ_ + columnsZ_ * width_);
    }
    for (Item& item : items_) {
        if (!item.live) continue;
        // Everything comes off the old grid; only the cells go with it, the wide list is rebuilt.
        item.wide = false;
        item.wideAt = kNowhere;
        item.x0 = item.z0 = 0;
        item.x1 = item.z1 = -1;
        if (!Finite(glm::dvec3(item.min)) || !Finite(glm::dvec3(item.max))) continue;
        low = glm::min(low, glm::dvec3(item.min));
        high = glm::max(high, glm::dvec3(item.max));
    }
    wide_.clear();
    cells_.clear();
    columnsX_ = columnsZ_ = 0;
    if (low.x <= high.x) {
        const double span = std::max(high.x - low.x, high.z - low.z);
        const double margin = std::max(kMinMargin, span * 0.25);
        width_ = std::max(kColumnWidth, (span + 2 * margin) / (kMaxColumns - 1));
        const auto columns = [this](double extent) {
            return static_cast<int>(std::min<double>(kMaxColumns, std::ceil(extent / width_) + 1));
        };
        columnsX_ = columns(high.x - low.x + 2 * margin);
        columnsZ_ = columns(high.z - low.z + 2 * margin);
        minX_ = low.x - margin;
        minZ_ = low.z - margin;
        lowY_ = static_cast<float>(low.y);
        highY_ = static_cast<float>(high.y);
        cells_.resize(static_cast<std::size_t>(columnsX_) * static_cast<std::size_t>(columnsZ_));
    }
    for (std::uint32_t entry = 0; entry < items_.size(); ++entry) {
        if (items_[entry].live) Place(entry, false);
    }
}

void ColliderGrid::Cast(const glm::vec3& rayOrigin, const glm::vec3& rayDirection, float maxDistance,
                        std::vector<std::uint32_t>& found, std::uint32_t layerMask) {
    found.clear();
    const glm::dvec3 origin(rayOrigin);
    const glm::dvec3 direction(rayDirection);
    const double length = maxDistance;
    const auto everything = [&] {
        for (std::uint32_t entry = 0; entry < items_.size(); ++entry) {
            if (items_[entry].live) found.push_back(entry);
        }
    };
    if (!Finite(origin) || !Finite(direction) || std::isnan(length)) return everything();
    const glm::dvec3 inverse(direction.x != 0 ? 1 / direction.x : 0, direction.y != 0 ? 1 / direction.y : 0,
                             direction.z != 0 ? 1 / direction.z : 0);
    const auto meets = [&](const glm::vec3& min, const glm::vec3& max) {
        double near = 0;
        double far = length;
        return Clip(glm::dvec3(min), glm::dvec3(max), origin, direction, inverse, near, far);
    };
    // Every finite box lies in the grid, between its lowest and its highest: only that stretch of
    // the ray can meet one.
    double near = 0;
    double far = length;
    const glm::dvec3 low(minX_, lowY_, minZ_);
    const glm::dvec3 high(minX_ + columnsX_ * width_, highY_, minZ_ + columnsZ_ * width_);
    if (columnsX_ == 0 || !Clip(low, high, origin, direction, inverse, near, far)) {
        for (const std::uint32_t entry : wide_) {
            if (!items_[entry].finite) found.push_back(entry);
        }
        return;
    }
    if (far > kFarReach) return everything();
    for (const std::uint32_t entry : wide_) {
        const Item& item = items_[entry];
        if ((item.layers & layerMask) != 0 && (!item.finite || meets(item.min, item.max)))
            found.push_back(entry);
    }
    const std::size_t wide = found.size();

    // Column by column along the ray (Amanatides and Woo), in the order it crosses their borders.
    int x = ColumnX(origin.x + direction.x * near);
    int z = ColumnZ(origin.z + direction.z * near);
    const int stepX = direction.x > 0 ? 1 : (direction.x < 0 ? -1 : 0);
    const int stepZ = direction.z > 0 ? 1 : (direction.z < 0 ? -1 : 0);
    const auto border = [](double corner, double width, int column, int step, double from, double along) {
        if (step == 0) return kInfinity;
        return (corner + (column + (step > 0 ? 1 : 0)) * width - from) / along;
    };
    double nextX = border(minX_, width_, x, stepX, origin.x, direction.x);
    double nextZ = border(minZ_, width_, z, stepZ, origin.z, direction.z);
    const double deltaX = stepX ? width_ / std::abs(direction.x) : kInfinity;
    const double deltaZ = stepZ ? width_ / std::abs(direction.z) : kInfinity;
    bool crossed = false;
    for (int guard = columnsX_ + columnsZ_ + 2; guard > 0; --guard) {
        for (const Filed& filed : Cell(x, z)) {
            if ((filed.layers & layerMask) != 0 && meets(filed.min, filed.max)) found.push_back(filed.entry);
        }
        if (nextX < nextZ) {
            if (nextX > far) break;
            x += stepX;
            if (x < 0 || x >= columnsX_) break;
            nextX += deltaX;
        } else {
            if (nextZ > far) break;
            z += stepZ;
            if (z < 0 || z >= columnsZ_) break;
            nextZ += deltaZ;
        }
        crossed = true;
    }
    // A box over several columns the ray crossed came once from each.
    if (crossed) {
        std::sort(found.begin() + static_cast<std::ptrdiff_t>(wide), found.end());
        found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(wide), found.end()), found.end());
    }
}

}  // namespace host
