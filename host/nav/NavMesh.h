#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace host {

// How a mesh is baked: voxel sizes and the agent it is baked for (metres, degrees).
struct NavMeshBuildSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    float agentHeight = 2.0f;
    float agentRadius = 0.3f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
};

// The answer of a point query: the point on the mesh, an edge's outward normal (pointing from the
// edge into the walkable area) and the distance from the query point.
struct NavMeshHit {
    glm::vec3 position{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// The corners of a computed path, start point first. Reused by its owner: each query overwrites
// it, keeping the storage.
class NavMeshPath {
public:
    const std::vector<glm::vec3>& Corners() const { return corners_; }
    NavMeshPathStatus Status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<glm::vec3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// A navigation mesh baked from ground triangles, and the queries on it. The world frame is the
// scene's (metres, y up); triangles may come in either winding: one facing down is turned over
// here, so ground from any source bakes. One mesh is the active one, which agents walk on. Main
// thread only.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Three corners per triangle. None when nothing walkable comes out, no triangles go in, a corner
    // is not finite, or the ground spans more than 2^25 cells.
    static std::shared_ptr<NavMesh> Build(const std::vector<glm::vec3>& triangleCorners,
                                          const NavMeshBuildSettings& settings = {});

    static void SetActive(std::shared_ptr<NavMesh> mesh);
    // The mesh agents walk on, or nullptr.
    static NavMesh* Active();

    // The nearest point of the mesh within maxDistance of the source (a box of that half size
    // horizontally, twice vertically).
    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const;
    // A corner path from the mesh point nearest `from` to that nearest `to`. A target off the
    // reachable mesh gives a partial path to the nearest reachable point. False, with an invalid
    // and empty path, when either end is off the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // Whether a complete path joins the two points: both lie on (or within the snap reach of) the
    // mesh and the target's polygon is reachable from the start's. A partial path (the target on
    // another island, or past the search limit) does not count. A caller that needs to know how
    // close the path ends to an off-mesh target measures the corners of CalculatePath itself.
    bool IsPathComputable(const glm::vec3& from, const glm::vec3& to) const;

    // The nearest border of the mesh around the mesh point nearest the source, searched up to
    // maxRadius; the distance is the horizontal one from that mesh point (0 for a source off the
    // mesh just past a border).
    bool FindClosestEdge(const glm::vec3& source, NavMeshHit& hit, float maxRadius = 50.0f) const;
    // Walks the mesh surface from `from` towards `to`: true when a border stops it, with the hit
    // point, the border's normal and the distance walked; false with the end point when it is
    // reached unhindered (or `from` is off the mesh: then hit.position is `from`).
    bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const;
    // Moves a point on the mesh towards a target, sliding along borders; the result stays on the
    // mesh at its surface height. `from` itself when it is off the mesh.
    glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;

    // The baked polygons, for tests and the developer tools.
    int PolygonCount() const;

private:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
