/*
 * Supplies bounds, ray hits, closest points and contacts for the physics shapes. Raycast and
 * ComputeContact look at the type held in a Shape and hand over to the matching routine. Spheres
 * and capsules are treated alike, as a segment with a radius, so their contacts come down to a
 * distance from that segment; boxes meet boxes and triangles in a separating-axis test, and a mesh
 * is tried triangle by triangle. Each mixed pair is written for one order only, and Flip turns the
 * result for the other. Nothing is kept between calls.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

Ray::Ray(const glm::vec3& o, const glm::vec3& d) : origin(o) {
    float len = glm::length(d);
    // A zero direction cannot be normalised, so it becomes +z; the ray tests rely on unit length
    // to read their ray parameter as a distance.
    direction = len > 0.0f ? d / len : glm::vec3(0.0f, 0.0f, 1.0f);
}

// Needs min <= max on each axis: with them swapped the extents turn negative and Contains rejects
// every point. Example: min 1 and max 3 on an axis give centre 2 and extent 1.
Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = (max - min) * 0.5f;
    return b;
}

bool Bounds::Contains(const glm::vec3& p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Two boxes meet when, on each axis, their centres are no farther apart than the sum of the half
// sizes; boxes that only touch count as meeting.
bool Bounds::Intersects(const Bounds& o) const {
    glm::vec3 d = glm::abs(o.center - center);
    glm::vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

// A default Bounds is a zero-size box at the origin, not an empty one, so growing it from there
// keeps the origin inside.
void Bounds::Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Each axis cuts the ray to the stretch between two planes, and the box is hit if the three
    // stretches share a part. Starting tmin at 0 drops what lies behind the origin and gives
    // distance 0 from inside.
    float tmin = 0.0f, tmax = std::numeric_limits<float>::max();
    glm::vec3 lo = min(), hi = max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes would divide by almost zero; it either runs
        // between them all the way or misses.
        if (std::abs(ray.direction[i]) < 1e-12f) {
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / ray.direction[i];
        float t1 = (lo[i] - ray.origin[i]) * inv, t2 = (hi[i] - ray.origin[i]) * inv;
        // A negative direction meets the hi plane first, so the two are put in order of entry and
        // exit.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    distance = tmin;
    return true;
}

namespace geometry {
namespace {

// Compared with plain lengths in the contact code, but with squared lengths in
// ClosestSegmentSegment, where it amounts to a length of about 0.0003.
constexpr float kEpsilon = 1e-7f;

// A sphere or capsule as its core segment and radius.
struct Rounded {
    glm::vec3 a, b;
    float radius;
};

bool AsRounded(const Shape& s, Rounded& out) {
    if (auto* sp = std::get_if<Sphere>(&s)) {
        // A sphere is a segment whose ends are exactly equal; RoundedBox tests for that equality
        // to skip its search.
        out = {sp->center, sp->center, sp->radius};
        return true;
    }
    if (auto* cp = std::get_if<Capsule>(&s)) {
        out = {cp->a, cp->b, cp->radius};
        return true;
    }
    return false;
}

// Changes the contact to the other shape's view. Depth is the same from both sides, and the point
// stays where it was.
Contact Flip(Contact c) {
    c.normal = -c.normal;
    return c;
}

std::array<glm::vec3, 3> BoxAxes(const Box& b) {
    // The columns of the rotation matrix are the box's local x, y and z directions in world space.
    glm::mat3 m = glm::mat3_cast(b.rotation);
    return {m[0], m[1], m[2]};
}

std::array<glm::vec3, 8> BoxCorners(const Box& b) {
    auto ax = BoxAxes(b);
    std::array<glm::vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sign on x, y and z: i = 5 (binary 101) is the corner
        // at +x, -y, +z.
        glm::vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        out[i] = b.center + ax[0] * (s.x * b.halfExtents.x) + ax[1] * (s.y * b.halfExtents.y) +
                 ax[2] * (s.z * b.halfExtents.z);
    }
    return out;
}

template <typename V>
void Project(const V& verts, const glm::vec3& axis, float& lo, float& hi) {
    lo = std::numeric_limits<float>::max();
    hi = std::numeric_limits<float>::lowest();
    for (const glm::vec3& v : verts) {
        float d = glm::dot(v, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Separating-axis test between two convex vertex sets; the contact is along the axis of least
// overlap, oriented from b to a.
template <typename VA, typename VB>
Contact SatContact(const VA& va, const VB& vb, const std::vector<glm::vec3>& axes,
                   const glm::vec3& centerA, const glm::vec3& centerB) {
    Contact best;
    best.depth = std::numeric_limits<float>::max();
    bool separated = false;
    float bestGap = std::numeric_limits<float>::lowest();
    for (glm::vec3 axis : axes) {
        float len = glm::length(axis);
        // The cross product of two parallel edges is nearly zero and gives no direction. Dropping
        // it leaves the face axes, which are never near zero for a unit rotation.
        if (len < 1e-5f) continue;
        axis /= len;
        float aLo, aHi, bLo, bHi;
        Project(va, axis, aLo, aHi);
        Project(vb, axis, bLo, bHi);
        // The smaller of the two ways to slide the intervals apart. Example: a covering 0 to 2 and
        // b covering 1.5 to 4 give min(0.5, 4) = 0.5; a negative result means a gap on this axis.
        float overlap = std::min(aHi - bLo, bHi - aLo);
        glm::vec3 oriented = glm::dot(centerA - centerB, axis) >= 0.0f ? axis : -axis;
        if (overlap < 0.0f) {
            if (!separated || overlap > bestGap) {
                bestGap = overlap;
                best.normal = oriented;
            }
            separated = true;
        } else if (!separated && overlap < best.depth) {
            best.depth = overlap;
            best.normal = oriented;
        }
    }
    if (separated) best.depth = bestGap;
    // The deepest point of a along the contact direction.
    float lowest = std::numeric_limits<float>::max();
    for (const glm::vec3& v : va) {
        float d = glm::dot(v, best.normal);
        if (d < lowest) {
            lowest = d;
            best.point = v;
        }
    }
    return best;
}

// Convex boxes that are apart are separated along a face normal of either one or along the cross
// product of an edge from each: 3 + 3 + 9 = 15 axes.
Contact BoxBox(const Box& a, const Box& b) {
    auto aa = BoxAxes(a), bb = BoxAxes(b);
    std::vector<glm::vec3> axes(aa.begin(), aa.end());
    axes.insert(axes.end(), bb.begin(), bb.end());
    for (auto& x : aa)
        for (auto& y : bb) axes.push_back(glm::cross(x, y));
    return SatContact(BoxCorners(a), BoxCorners(b), axes, a.center, b.center);
}

// Same test with the triangle as a flat solid: 3 box axes, its normal, and 9 edge cross products.
// The contact normal is oriented by the box centre relative to the centroid, so a box behind the
// triangle is pushed out at the back.
Contact BoxTriangle(const Box& a, const Triangle& t) {
    auto aa = BoxAxes(a);
    std::vector<glm::vec3> axes(aa.begin(), aa.end());
    axes.push_back(t.Normal());
    std::array<glm::vec3, 3> tv{t.a, t.b, t.c};
    glm::vec3 edges[3] = {t.b - t.a, t.c - t.b, t.a - t.c};
    for (auto& x : aa)
        for (auto& e : edges) axes.push_back(glm::cross(x, e));
    glm::vec3 centroid = (t.a + t.b + t.c) / 3.0f;
    return SatContact(BoxCorners(a), tv, axes, a.center, centroid);
}

// Minimum of a convex function on [0, 1] by golden-section search.
template <typename F>
float MinimiseConvex(F f) {
    const float g = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 48; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        }
    }
    float t = (lo + hi) * 0.5f;
    // The ends are candidates too (the search never evaluates them exactly).
    if (f(0.0f) <= f(t)) t = 0.0f;
    if (f(1.0f) < f(t)) t = 1.0f;
    return t;
}

Contact RoundedRounded(const Rounded& a, const Rounded& b) {
    glm::vec3 ca, cb;
    float d2 = ClosestSegmentSegment(a.a, a.b, b.a, b.b, ca, cb);
    float d = std::sqrt(d2);
    Contact c;
    // When the core segments touch or cross there is no direction between them, so the push goes
    // straight up instead of dividing by zero.
    c.normal = d > kEpsilon ? (ca - cb) / d : glm::vec3(0.0f, 1.0f, 0.0f);
    // Example: two radii of 0.5 with the cores 0.8 apart overlap by 0.2. The point reported is on
    // b's surface.
    c.depth = a.radius + b.radius - d;
    c.point = cb + c.normal * b.radius;
    return c;
}

// Meant for points inside or on the box, where each value below is zero or negative and the
// largest marks the nearest face. With half extents 1 and local point (0.9, 0.2, -0.5) they are
// -0.1, -0.8 and -0.5, so the +x face wins. Equal values keep the earlier axis.
glm::vec3 BoxFaceNormal(const glm::vec3& p, const Box& b) {
    glm::vec3 local = glm::inverse(b.rotation) * (p - b.center);
    int axis = 0;
    float best = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 3; ++i) {
        float v = std::abs(local[i]) - b.halfExtents[i];
        if (v > best) {
            best = v;
            axis = i;
        }
    }
    glm::vec3 n(0.0f);
    n[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    return b.rotation * n;
}

Contact RoundedBox(const Rounded& r, const Box& b) {
    auto at = [&](float t) { return r.a + (r.b - r.a) * t; };
    // The signed distance to a box is convex along a straight line, which is what MinimiseConvex
    // needs. The point found is the one nearest the box, or deepest within it.
    float t = r.a == r.b ? 0.0f : MinimiseConvex([&](float x) { return SignedDistanceToBox(at(x), b); });
    glm::vec3 p = at(t);
    float sd = SignedDistanceToBox(p, b);
    Contact c;
    if (sd > kEpsilon) {
        glm::vec3 cp = ClosestPointOnBox(p, b);
        c.normal = (p - cp) / glm::length(p - cp);
        c.point = cp;
    } else {
        // With the core inside the box, the closest point on the solid box is p itself and gives
        // no direction, so the nearest face is used. sd is negative here, so subtracting it moves
        // the point outwards onto that face.
        c.normal = BoxFaceNormal(p, b);
        c.point = p - c.normal * sd;
    }
    // Example: radius 0.5 with the core 0.2 inside gives sd = -0.2 and depth 0.7, enough to bring
    // the core to 0.5 outside the face.
    c.depth = r.radius - sd;
    return c;
}

// Closest points between a segment and a triangle; returns the distance.
float SegmentTriangle(const glm::vec3& p, const glm::vec3& q, const Triangle& t, glm::vec3& onSeg,
                      glm::vec3& onTri) {
    glm::vec3 n = glm::cross(t.b - t.a, t.c - t.a);
    float dp = glm::dot(p - t.a, n), dq = glm::dot(q - t.a, n);
    // The ends must lie on opposite sides of the triangle's plane, or one on it. dp != dq shuts
    // out a segment lying in the plane, which would divide zero by zero below.
    if (p != q && ((dp <= 0.0f && dq >= 0.0f) || (dp >= 0.0f && dq <= 0.0f)) && dp != dq) {
        // Example: dp = 2 and dq = -1 put the crossing 2 / 3 of the way from p to q. The check
        // that follows asks whether that point is within the triangle and not just in its plane.
        glm::vec3 x = p + (q - p) * (dp / (dp - dq));
        if (glm::length(ClosestPointOnTriangle(x, t) - x) < 1e-6f) {
            onSeg = onTri = x;
            return 0.0f;
        }
    }
    float best = std::numeric_limits<float>::max();
    auto consider = [&](const glm::vec3& s, const glm::vec3& tri) {
        float d = glm::length(s - tri);
        if (d < best) {
            best = d;
            onSeg = s;
            onTri = tri;
        }
    };
    // If the segment does not pass through the triangle, the shortest distance involves an end of
    // the segment or an edge of the triangle, so these five candidates cover it.
    consider(p, ClosestPointOnTriangle(p, t));
    consider(q, ClosestPointOnTriangle(q, t));
    const glm::vec3* v[3] = {&t.a, &t.b, &t.c};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 c1, c2;
        ClosestSegmentSegment(p, q, *v[i], *v[(i + 1) % 3], c1, c2);
        consider(c1, c2);
    }
    return best;
}

bool RoundedMesh(const Rounded& r, const TriangleMesh& m, Contact& out) {
    Bounds seg = Bounds::FromMinMax(glm::min(r.a, r.b) - r.radius, glm::max(r.a, r.b) + r.radius);
    bool any = false;
    for (const Triangle& t : m.triangles) {
        Bounds tb = Bounds::FromMinMax(glm::min(glm::min(t.a, t.b), t.c), glm::max(glm::max(t.a, t.b), t.c));
        // A triangle outside the padded bounds is farther away than the radius and cannot overlap.
        // The first one is measured regardless, so that out is filled for any mesh that has
        // triangles.
        if (any && !seg.Intersects(tb)) continue;
        glm::vec3 ps(0.0f), pt(0.0f);
        float d = SegmentTriangle(r.a, r.b, t, ps, pt);
        Contact c;
        // A core that touches or passes through the triangle has no direction of its own and is
        // pushed out at the front side.
        c.normal = d > kEpsilon ? (ps - pt) / d : t.Normal();
        c.depth = r.radius - d;
        c.point = pt;
        if (!any || c.depth > out.depth) out = c;
        any = true;
    }
    return any;
}

// Keeps the contact of greatest depth; on a tie the earlier triangle stays. An empty mesh returns
// false and leaves out untouched.
bool BoxMesh(const Box& b, const TriangleMesh& m, Contact& out) {
    bool any = false;
    for (const Triangle& t : m.triangles) {
        Contact c = BoxTriangle(b, t);
        if (!any || c.depth > out.depth) out = c;
        any = true;
    }
    return any;
}

}  // namespace

glm::vec3 Triangle::Normal() const {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // A triangle without area has no normal; up stands in so that callers still get a unit vector.
    return len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

Bounds BoundsOf(const Shape& shape) {
    // This constructor takes the full size and halves it, hence the diameter.
    if (auto* s = std::get_if<Sphere>(&shape)) return Bounds(s->center, glm::vec3(s->radius * 2.0f));
    if (auto* c = std::get_if<Capsule>(&shape))
        return Bounds::FromMinMax(glm::min(c->a, c->b) - c->radius, glm::max(c->a, c->b) + c->radius);
    if (auto* b = std::get_if<Box>(&shape)) {
        glm::mat3 m = glm::mat3_cast(b->rotation);
        glm::vec3 e(0.0f);
        // Each rotated half axis adds its absolute reach. A box with half extents 1 turned 45
        // degrees about z reaches 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) e += glm::abs(m[i]) * b->halfExtents[i];
        Bounds out;
        out.center = b->center;
        out.extents = e;
        return out;
    }
    const auto& mesh = std::get<TriangleMesh>(shape);
    // Without vertices there is nothing to start from, so an empty mesh gets a zero-size box at
    // the origin.
    if (mesh.triangles.empty()) return Bounds();
    glm::vec3 lo = mesh.triangles[0].a, hi = lo;
    for (const Triangle& t : mesh.triangles)
        for (const glm::vec3& v : {t.a, t.b, t.c}) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    return Bounds::FromMinMax(lo, hi);
}

// Solves t * t + 2bt + c = 0, which has no leading factor because the direction is unit length.
// From (0, 0, -5) along +z to a unit sphere at the origin: c = 24, b = -5, disc = 1, so t = 5 - 1
// = 4. hit is written only on success, as in the other ray tests.
bool RaySphere(const Ray& ray, const Sphere& s, float maxDistance, ShapeHit& hit) {
    glm::vec3 m = ray.origin - s.center;
    float c = glm::dot(m, m) - s.radius * s.radius;
    if (c <= 0.0f) return false;  // starts inside
    float b = glm::dot(m, ray.direction);
    float disc = b * b - c;
    // From outside, b > 0 means the ray is heading away from the centre.
    if (b > 0.0f || disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - s.center);
    return true;
}

bool RayCapsule(const Ray& ray, const Capsule& c, float maxDistance, ShapeHit& hit) {
    glm::vec3 inside = ClosestPointOnSegment(ray.origin, c.a, c.b);
    // Has to cover the whole capsule: an origin in the middle part may be outside both end
    // spheres, and their own inside checks would let it through.
    if (glm::length(ray.origin - inside) <= c.radius) return false;
    bool found = false;
    ShapeHit h;
    // The end spheres also reach into the middle part, but there the side wall is met first, and
    // the nearest hit is the one kept.
    for (const glm::vec3& end : {c.a, c.b})
        if (RaySphere(ray, Sphere{end, c.radius}, maxDistance, h) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    glm::vec3 axis = c.b - c.a;
    float len = glm::length(axis);
    if (len > kEpsilon) {
        glm::vec3 u = axis / len;
        glm::vec3 o = ray.origin - c.a;
        // Removing the part along the axis turns the side wall into a circle problem. For a
        // capsule from y = 0 to 2 with radius 0.5 and a ray from (-3, 1, 0) along +x: A = 1, B =
        // -3, C = 8.75, so t = 3 - 0.5 = 2.5.
        glm::vec3 dp = ray.direction - u * glm::dot(ray.direction, u);
        glm::vec3 op = o - u * glm::dot(o, u);
        float A = glm::dot(dp, dp), B = glm::dot(op, dp), C = glm::dot(op, op) - c.radius * c.radius;
        float disc = B * B - A * C;
        // A is almost zero when the ray runs along the axis; only the end spheres can be hit then.
        if (A > kEpsilon && disc >= 0.0f) {
            float t = (-B - std::sqrt(disc)) / A;
            float along = glm::dot(o + ray.direction * t, u);
            // The equation describes an endless cylinder, so a hit counts only between the two end
            // centres.
            if (t >= 0.0f && t <= maxDistance && along >= 0.0f && along <= len &&
                (!found || t < hit.distance)) {
                hit.distance = t;
                hit.point = ray.GetPoint(t);
                hit.normal = glm::normalize(op + dp * t);
                found = true;
            }
        }
    }
    return found;
}

bool RayBox(const Ray& ray, const Box& b, float maxDistance, ShapeHit& hit) {
    glm::quat inv = glm::inverse(b.rotation);
    // The ray is turned into the box's own frame, where the faces line up with the axes. Rotation
    // keeps lengths, so the distance found also holds in world space.
    glm::vec3 o = inv * (ray.origin - b.center), d = inv * ray.direction;
    const glm::vec3& h = b.halfExtents;
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) return false;
    float tmin = std::numeric_limits<float>::lowest(), tmax = std::numeric_limits<float>::max();
    int enter = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            // The last plane pair to be entered is where the ray reaches the box, so its axis
            // gives the face and thus the normal, pointing against the ray.
            enter = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // enter stays -1 if the direction is near zero on each axis; a negative tmin means the box is
    // behind the origin.
    if (enter < 0 || tmin < 0.0f || tmin > maxDistance) return false;
    glm::vec3 n(0.0f);
    n[enter] = d[enter] > 0.0f ? -1.0f : 1.0f;
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    hit.normal = b.rotation * n;
    return true;
}

bool RayTriangle(const Ray& ray, const Triangle& t, float maxDistance, ShapeHit& hit) {
    glm::vec3 e1 = t.b - t.a, e2 = t.c - t.a;
    glm::vec3 n = glm::cross(e1, e2);
    if (glm::dot(ray.direction, n) >= 0.0f) return false;  // back face or edge-on
    glm::vec3 pv = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, pv);
    if (std::abs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    glm::vec3 tv = ray.origin - t.a;
    // u and v are the weights of b and c at the hit, and a has the rest. The point is inside only
    // if none of the three is negative, so u + v may not exceed 1.
    float u = glm::dot(tv, pv) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    glm::vec3 qv = glm::cross(tv, e1);
    float v = glm::dot(ray.direction, qv) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    float dist = glm::dot(e2, qv) * inv;
    if (dist < 0.0f || dist > maxDistance) return false;
    hit.distance = dist;
    hit.point = ray.GetPoint(dist);
    hit.normal = glm::normalize(n);
    return true;
}

bool Raycast(const Ray& ray, const Shape& shape, float maxDistance, ShapeHit& hit) {
    if (auto* s = std::get_if<Sphere>(&shape)) return RaySphere(ray, *s, maxDistance, hit);
    if (auto* c = std::get_if<Capsule>(&shape)) return RayCapsule(ray, *c, maxDistance, hit);
    if (auto* b = std::get_if<Box>(&shape)) return RayBox(ray, *b, maxDistance, hit);
    const auto& mesh = std::get<TriangleMesh>(shape);
    float dist;
    // A cheap rejection before going through the triangles. dist is where the ray enters the
    // bounds, so no triangle can be hit sooner.
    if (!BoundsOf(shape).IntersectRay(ray, dist) || dist > maxDistance) return false;
    bool found = false;
    ShapeHit h;
    for (const Triangle& t : mesh.triangles)
        if (RayTriangle(ray, t, found ? hit.distance : maxDistance, h)) {
            hit = h;
            found = true;
        }
    return found;
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Finds which part of the triangle is nearest: corners and edges are ruled out in turn, and what
// remains projects onto the face. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and p = (0.5,-1,0): d1
// = 0.5, d3 = -0.5 and vc = -1, so edge ab answers with (0.5, 0, 0).
glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const Triangle& t) {
    const glm::vec3 &a = t.a, &b = t.b, &c = t.c;
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// The box is solid here: a point inside it comes back as it is, not moved to the surface.
glm::vec3 ClosestPointOnBox(const glm::vec3& p, const Box& b) {
    glm::vec3 local = glm::inverse(b.rotation) * (p - b.center);
    local = glm::clamp(local, -b.halfExtents, b.halfExtents);
    return b.center + b.rotation * local;
}

float SignedDistanceToBox(const glm::vec3& p, const Box& b) {
    // q is how far the point lies past each face pair. Outside, the positive parts combine: (0.3,
    // 0.4, -1) gives 0.5. Inside, all are negative and the largest is the distance to the nearest
    // face: (-0.1, -1, -1) gives -0.1.
    glm::vec3 q = glm::abs(glm::inverse(b.rotation) * (p - b.center)) - b.halfExtents;
    return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

float ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                            const glm::vec3& q2, glm::vec3& c1, glm::vec3& c2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s, t;
    // Segments shrunk to a point are handled first, because dividing by their squared length would
    // fail. Spheres arrive here in that form.
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0.0f;
    } else if (a <= kEpsilon) {
        s = 0.0f;
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            t = 0.0f;
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // denom is zero for parallel segments, where many pairs are equally close; s = 0 picks
            // one and t follows from it.
            s = denom != 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // If t leaves its segment it is clamped, and s must be worked out again for that end.
            // Example: (0,0,0)-(2,0,0) and (3,1,0)-(3,2,0) give t = -1, clamped to 0, then s =
            // 1.5, clamped to 1; the squared distance is 2.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return glm::dot(c1 - c2, c1 - c2);
}

bool ComputeContact(const Shape& a, const Shape& b, Contact& out) {
    Rounded ra, rb;
    if (AsRounded(a, ra)) {
        if (AsRounded(b, rb)) {
            out = RoundedRounded(ra, rb);
            return true;
        }
        if (auto* box = std::get_if<Box>(&b)) {
            out = RoundedBox(ra, *box);
            return true;
        }
        return RoundedMesh(ra, std::get<TriangleMesh>(b), out);
    }
    if (auto* box = std::get_if<Box>(&a)) {
        if (AsRounded(b, rb)) {
            // RoundedBox reports the direction from the box to the rounded shape, but here the box
            // is a, so the normal has to be turned.
            out = Flip(RoundedBox(rb, *box));
            return true;
        }
        if (auto* other = std::get_if<Box>(&b)) {
            out = BoxBox(*box, *other);
            return true;
        }
        return BoxMesh(*box, std::get<TriangleMesh>(b), out);
    }
    if (std::holds_alternative<TriangleMesh>(b)) return false;  // two surfaces have no inside
    Contact c;
    // a is a mesh and b is not, so the swapped call ends in one of the branches above and does not
    // recurse again.
    if (!ComputeContact(b, a, c)) return false;
    out = Flip(c);
    return true;
}

// The bounds test spares most of the work for distant shapes. Touching counts as overlap. A mesh
// is only its surface, so a sphere floating inside a closed mesh does not overlap it.
bool Overlaps(const Shape& a, const Shape& b) {
    if (!BoundsOf(a).Intersects(BoundsOf(b))) return false;
    Contact c;
    return ComputeContact(a, b, c) && c.depth >= 0.0f;
}

}  // namespace geometry
}  // namespace engine
