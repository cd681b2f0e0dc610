/*
 * Turns a list of triangles into a walkable polygon mesh with Recast and answers position, path,
 * edge, ray and sliding queries on it with Detour. Build runs the whole pipeline once and yields
 * either a finished mesh or nullptr; the queries then work on its polygons and on a list of border
 * edges gathered as the last build step. The spatial queries first snap their starting point to a
 * nearby polygon and give up when there is none. One mesh at a time can be made active for callers
 * that hold no pointer of their own.
 */
#include "host/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace host {
namespace {

// Caps the polygons of a path, its corners and the polygons a ray reports. A longer route is cut
// off, ends on a polygon other than the target's and so counts as partial.
constexpr int kMaxPolys = 512;
// Build sets this flag on walkable polygons and the query filter demands it; a polygon without it
// is invisible to the queries.
constexpr unsigned short kWalkFlag = 1;
// How far above and below a query point the mesh is looked for.
constexpr float kVerticalReach = 4.0f;

std::shared_ptr<NavMesh>& ActiveSlot() {
    static std::shared_ptr<NavMesh> active;
    return active;
}

// Detour takes and returns points as three consecutive floats; the queries pass &v.x the other
// way, which relies on glm::vec3 being tightly packed.
glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A border of the walkable area: the edge and its normal pointing into the area.
struct BorderEdge {
    // inward has unit length and no vertical part, even on a sloping edge.
    glm::vec3 a, b, inward;
};

float DistanceToSegment(const glm::vec3& p, const BorderEdge& edge) {
    const glm::vec3 ab = edge.b - edge.a;
    const float length2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment. With a = (0,0,0), b = (4,0,0) and p =
    // (7,0,4), 28 / 16 = 1.75 becomes 1, so the distance is taken to b and is 5. A zero-length
    // edge is treated as the point a.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - edge.a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (edge.a + ab * t));
}

// Lets a unique_ptr release a Recast object through the library's own free function, so each early
// return in Build cleans up what was allocated before it.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};

}  // namespace

// Owns the Detour objects. Both pointers start null so that a half-built Impl can be destroyed.
// Searches write to the query's node pool, so even const queries on one mesh must not run on
// several threads at once.
struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::vector<BorderEdge> borders;
    int polygons = 0;

    ~Impl() {
        // The query refers to the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // The extents are half sizes of a box around the point. Returns 0 both on failure and when the
    // box holds no polygon; onMesh is meaningful only with a nonzero result, so callers test that
    // first.
    dtPolyRef Nearest(const glm::vec3& point, const glm::vec3& extents, glm::vec3& onMesh) const {
        dtPolyRef ref = 0;
        float nearest[3] = {point.x, point.y, point.z};
        const float center[3] = {point.x, point.y, point.z};
        const float half[3] = {extents.x, extents.y, extents.z};
        if (dtStatusFailed(query->findNearestPoly(center, half, &filter, &ref, nearest))) return 0;
        onMesh = Vec(nearest);
        return ref;
    }

    dtPolyRef Nearest(const glm::vec3& point, glm::vec3& onMesh) const {
        return Nearest(point, {2.0f, kVerticalReach, 2.0f}, onMesh);
    }

    // The borders of every polygon: edges without a neighbour polygon.
    void CollectBorders() {
        const dtNavMesh& navMesh = *mesh;
        for (int t = 0; t < navMesh.getMaxTiles(); ++t) {
            const dtMeshTile* tile = navMesh.getTile(t);
            // Tile slots that hold no data have no header.
            if (!tile || !tile->header) continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                if (poly.getType() != DT_POLYTYPE_GROUND) continue;
                glm::vec3 middle(0, 0, 0);
                for (int v = 0; v < poly.vertCount; ++v) middle += Vec(&tile->verts[poly.verts[v] * 3]);
                // Ground polygons are convex, so the mean of the corners lies inside and can tell
                // which side of an edge is the interior.
                middle /= static_cast<float>(poly.vertCount);
                for (int v = 0; v < poly.vertCount; ++v) {
                    if (poly.neis[v] != 0) continue;
                    const glm::vec3 a = Vec(&tile->verts[poly.verts[v] * 3]);
                    const glm::vec3 b = Vec(&tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3]);
                    // A horizontal perpendicular of the edge, whose sign is settled below. For a =
                    // (0,0,0), b = (4,0,0) it becomes (0,0,1); with the middle at (2,0,-2) the dot
                    // product is -2, so it flips to (0,0,-1).
                    glm::vec3 inward(-(b.z - a.z), 0, b.x - a.x);
                    // An edge without horizontal length has no such direction, and normalizing it
                    // would give NaN.
                    if (!(glm::length(inward) > 0)) continue;
                    inward = glm::normalize(inward);
                    if (glm::dot(inward, middle - a) < 0) inward = -inward;
                    borders.push_back({a, b, inward});
                }
            }
        }
    }

    // Scans every border edge, so the cost grows with the mesh outline. At a corner shared by two
    // edges the one collected first wins, as only a strictly smaller distance replaces it. A mesh
    // without borders gives the zero vector.
    glm::vec3 BorderNormalAt(const glm::vec3& point) const {
        const BorderEdge* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const BorderEdge& edge : borders) {
            const float distance = DistanceToSegment(point, edge);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &edge;
            }
        }
        return best ? best->inward : glm::vec3(0, 0, 0);
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

// Works in stages: triangles to voxels, voxels to regions, regions to contours, contours to
// polygons, polygons to a single Detour tile. Each stage reads the one before it, and a failure at
// any of them returns nullptr.
std::shared_ptr<NavMesh> NavMesh::Build(const std::vector<glm::vec3>& triangleCorners,
                                        const NavMeshBuildSettings& settings) {
    // Three corners make a triangle; leftovers are ignored, so 8 corners give 2 triangles.
    const int triangleCount = static_cast<int>(triangleCorners.size() / 3);
    // The negated comparisons also reject NaN, which would otherwise reach the divisions below.
    if (triangleCount == 0 || !(settings.cellSize > 0) || !(settings.cellHeight > 0)) return nullptr;
    // Recast reads a face as up when cross(b - a, c - a) points up: the same side our colliders call
    // their face (corners clockwise seen from it in the world's frame), so corners go over as they
    // are and faces that point down stay unwalkable.
    std::vector<float> vertices;
    vertices.reserve(static_cast<std::size_t>(triangleCount) * 9);
    std::vector<int> indices(static_cast<std::size_t>(triangleCount) * 3);
    for (int i = 0; i < triangleCount * 3; ++i) {
        const glm::vec3& corner = triangleCorners[static_cast<std::size_t>(i)];
        // One infinite or NaN corner would spoil the bounds and the grid size, so it rejects the
        // whole input.
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z)) return nullptr;
        vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
        // Corners are not shared between triangles, so each index is simply its own position.
        indices[static_cast<std::size_t>(i)] = i;
    }

    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
    // does not let the agent fit or step where it could not. With cells of 0.25, a height of 1.9
    // becomes 8, a climb of 0.4 becomes 1 and a radius of 0.3 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // 12 world units expressed in cells: 48 at a cell size of 0.25.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells: isolated regions under 64 are dropped, and those under 400 are
    // merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts no more than 6 corners per polygon, so raising this makes dtCreateNavMeshData
    // fail.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = 1.0f * config.ch;
    rcCalcBounds(vertices.data(), triangleCount * 3, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // A grid this large (over 2^25 columns) means a scene far bigger than a map at this cell size, or
    // garbage coordinates: refused rather than allocated. A side longer than 16 bits of cells is
    // refused too, however thin the ground: the polygon mesh keeps a corner's cell in 16 bits, and a
    // longer side wraps corners onto the wrong cells (and trips the library's own assertions).
    constexpr int kMostCellsOnASide = std::numeric_limits<unsigned short>::max();
    // The product is taken in long long because two sides within the 16-bit limit can still
    // overflow an int.
    if (config.width <= 0 || config.height <= 0 || config.width > kMostCellsOnASide ||
        config.height > kMostCellsOnASide ||
        static_cast<long long>(config.width) * config.height > (1LL << 25))
        return nullptr;

    std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return nullptr;
    // Triangles steeper than the slope limit keep area 0. They are still rasterized, so they block
    // the agent without carrying it.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), triangleCount * 3,
                            indices.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), triangleCount * 3, indices.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb))
        return nullptr;
    // The order matters: this pass makes low obstacles such as kerbs walkable and would undo the
    // ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>> compact(
        rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return nullptr;
    solid.reset();
    // Shrinks the ground by the agent's radius, which lets later queries treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
    // rcBuildRegions reads this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&context, *compact)) return nullptr;
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return nullptr;
    std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>> detail(
        rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return nullptr;
    // Input without usable ground, such as only steep faces, ends here.
    if (polys->npolys == 0) return nullptr;
    for (int i = 0; i < polys->npolys; ++i) {
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's measures in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (!impl->mesh) dtFree(data);  // init takes the data even when it fails
        return nullptr;
    }
    impl->query = dtAllocNavMeshQuery();
    // The 4096 nodes bound one search; a path search that runs out yields the best partial route
    // found.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, 4096))) return nullptr;
    impl->filter.setIncludeFlags(kWalkFlag);
    impl->filter.setExcludeFlags(0);
    impl->polygons = polys->npolys;
    // Reads the tile's polygons, so it must follow the mesh's init.
    impl->CollectBorders();
    return std::shared_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

// Replaces the shared owner; the previous mesh is destroyed here unless someone else still holds
// it. Passing null leaves no active mesh.
void NavMesh::SetActive(std::shared_ptr<NavMesh> mesh) { ActiveSlot() = std::move(mesh); }

// The pointer is borrowed: it holds only while the slot or another owner keeps the mesh.
NavMesh* NavMesh::Active() { return ActiveSlot().get(); }

int NavMesh::PolygonCount() const { return impl_->polygons; }

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const {
    hit = {};
    if (!(maxDistance > 0)) return false;
    glm::vec3 onMesh;
    // The search box reaches farther than maxDistance vertically and at its corners, so the true
    // distance is checked afterwards. With maxDistance 2, ground 3 below the source is found by
    // the box but refused.
    if (!impl_->Nearest(source, {maxDistance, maxDistance * 2, maxDistance}, onMesh)) return false;
    const float distance = glm::length(onMesh - source);
    if (distance > maxDistance) return false;
    hit.position = onMesh;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

// Finds a chain of polygons first, then pulls it straight into corners. Returns true for a partial
// route as well, so callers that need to arrive must check the status.
bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    // Corners are appended below, so the earlier route is cleared before any early return.
    path.ClearCorners();
    glm::vec3 start, end;
    const dtPolyRef startRef = impl_->Nearest(from, start);
    const dtPolyRef endRef = impl_->Nearest(to, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    const dtStatus status =
        impl_->query->findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, polys, &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // For an unreachable target, findPath still succeeds and leads to the polygon it found closest
    // to it.
    bool complete = polys[count - 1] == endRef;
    if (!complete) {
        // The nearest point of the last polygon reached stands in for the target.
        float closest[3];
        if (dtStatusFailed(impl_->query->closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr)))
            return false;
        end = Vec(closest);
    }
    float corners[kMaxPolys * 3];
    int cornerCount = 0;
    // The corners include both ends: a straight walk gives 2 of them, a single bend 3.
    if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, polys, count, corners, nullptr,
                                                      nullptr, &cornerCount, kMaxPolys)))
        return false;
    path.corners_.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners_.push_back(Vec(&corners[i * 3]));
    path.status_ = complete && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavMeshPathStatus::PathComplete
                                                                          : NavMeshPathStatus::PathPartial;
    return cornerCount > 0;
}

// CalculatePath alone is not enough, as it also accepts routes that stop short.
bool NavMesh::IsPathComputable(const glm::vec3& from, const glm::vec3& to) const {
    NavMeshPath path;
    return CalculatePath(from, to, path) && path.Status() == NavMeshPathStatus::PathComplete;
}

bool NavMesh::FindClosestEdge(const glm::vec3& source, NavMeshHit& hit, float maxRadius) const {
    hit = {};
    glm::vec3 start;
    const dtPolyRef ref = impl_->Nearest(source, start);
    if (!ref) return false;
    float distance = 0;
    float point[3];
    float normal[3];
    if (dtStatusFailed(impl_->query->findDistanceToWall(ref, &start.x, maxRadius, &impl_->filter, &distance,
                                                        point, normal)))
        return false;
    // With no wall in range Detour hands back the radius as the distance and no usable point, so 5
    // out of a radius of 5 is a miss.
    if (distance >= maxRadius) return false;
    hit.position = Vec(point);
    // Measured from the mesh point nearest the source: a point past a border lies on it.
    hit.distance = distance;
    // Detour's normal points from the wall to the query point and has no direction when the point
    // lies on the wall; the border's own normal is defined everywhere.
    hit.normal = impl_->BorderNormalAt(hit.position);
    hit.hit = true;
    return true;
}

// Returns true when a border stops the ray. False covers a free line, a start off the mesh and a
// failed query alike; for a start off the mesh, hit.position is from.
bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const {
    hit = {};
    glm::vec3 start;
    const dtPolyRef ref = impl_->Nearest(from, start);
    if (!ref) {
        hit.position = from;
        return false;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxPolys];
    int visitedCount = 0;
    // The ray runs over the surface in the horizontal plane, so the target's height is ignored.
    glm::vec3 end(to.x, start.y, to.z);
    if (dtStatusFailed(impl_->query->raycast(ref, &start.x, &end.x, &impl_->filter, &t, normal, visited,
                                             &visitedCount, kMaxPolys)))
        return false;
    // t is the fraction travelled before the wall, and a huge value when the end is reached. From
    // x = 0 to x = 10, t = 0.4 stops at x = 4.
    const bool blocked = t <= 1.0f;
    const glm::vec3 reached = blocked ? start + (end - start) * t : end;
    float height = reached.y;
    // The interpolated point ignores slopes, so its height is read from the last polygon crossed;
    // if that yields nothing, the start's height stays.
    if (visitedCount > 0) impl_->query->getPolyHeight(visited[visitedCount - 1], &reached.x, &height);
    hit.position = glm::vec3(reached.x, height, reached.z);
    hit.normal = blocked ? Vec(normal) : glm::vec3(0, 0, 0);
    hit.distance = HorizontalDistance(hit.position, start);
    hit.hit = blocked;
    return blocked;
}

// Moves towards the target and slides along borders instead of stopping at them. Without a polygon
// near from, or on failure, from comes back unchanged; otherwise the move starts at the snapped
// point, so the result can differ from from even for a zero step.
glm::vec3 NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
    glm::vec3 start;
    const dtPolyRef ref = impl_->Nearest(from, start);
    if (!ref) return from;
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(impl_->query->moveAlongSurface(ref, &start.x, &to.x, &impl_->filter, result, visited,
                                                      &visitedCount, 16)) ||
        visitedCount == 0)
        return from;
    // The slide does not follow the ground's detail height, so it is looked up in the final
    // polygon, with the slide's own height as the fallback.
    float height = result[1];
    impl_->query->getPolyHeight(visited[visitedCount - 1], result, &height);
    return {result[0], height, result[2]};
}

}  // namespace host
