/*
 * Builds intersections, distances, perspective weights and collision responses from a few vector
 * helpers. The functions keep no state. Normalize2 supplies the unit directions for distances and
 * collisions, and the weights combine intersections with distances.
 */
#include "shell/math/geometry.h"

#include <cmath>

namespace tsl {
namespace {

float Cross(Vec2f p, Vec2f q) {
  return p.x * q.y - q.x * p.y;
}
float Dot(Vec2f p, Vec2f q) {
  return p.x * q.x + p.y * q.y;
}
Vec2f Sub(Vec2f p, Vec2f q) {
  return {p.x - q.x, p.y - q.y};
}
Vec2f Add(Vec2f p, Vec2f q) {
  return {p.x + q.x, p.y + q.y};
}
Vec2f Scale(float k, Vec2f v) {
  return {k * v.x, k * v.y};
}

}  // namespace

Vec2f Normalize2(Vec2f v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  // Also catches lengths that underflow to 0, which would divide into infinities.
  if (length == 0.0f) return {};
  return {v.x / length, v.y / length};
}

bool IntersectLines(Vec2f a1, Vec2f a2, Vec2f b1, Vec2f b2, Vec2f* out) {
  const Vec2f u = Sub(a2, a1);
  const Vec2f v = Sub(b2, b1);
  const Vec2f w = Sub(b1, a1);
  const float den = Cross(u, v);
  // Only an exact 0 counts as parallel; a line given by two equal points ends here too, and out
  // stays untouched.
  if (den == 0.0f) return false;
  // Position along a1 to a2: for (0,0)-(2,0) and (1,-1)-(1,1) it is 2 / 4, so they meet at (1,0).
  const float s = Cross(w, v) / den;
  if (out) *out = Add(a1, Scale(s, u));
  return true;
}

float LineDistance(Vec2f l1, Vec2f l2, Vec2f p) {
  const Vec2f d = Sub(l2, l1);
  const Vec2f m = Normalize2({d.y, -d.x});
  return Dot(Sub(p, l1), m);
}

float LineDistanceAbs(Vec2f l1, Vec2f l2, Vec2f p) {
  return std::fabs(LineDistance(l1, l2, p));
}

std::array<float, 4> QuadProjectiveWeights(Vec2f q0, Vec2f q1, Vec2f q2, Vec2f q3) {
  const Vec2f q[4] = {q0, q1, q2, q3};
  Vec2f v1, v2;
  const bool first = IntersectLines(q0, q1, q3, q2, &v1);
  const bool second = IntersectLines(q0, q3, q1, q2, &v2);
  Vec2f l1, l2;
  if (first && second) {
    l1 = v1;
    l2 = v2;
  } else if (second) {
    // One pair of sides is parallel, so the vanishing line runs parallel to that pair through the
    // single meeting point.
    l1 = v2;
    l2 = Add(v2, Sub(q1, q0));
  } else if (first) {
    l1 = v1;
    l2 = Add(v1, Sub(q3, q0));
  } else {
    return {1.0f, 1.0f, 1.0f, 1.0f};
  }
  std::array<float, 4> w;
  for (int i = 0; i < 4; ++i) w[i] = LineDistanceAbs(l1, l2, q[i]);
  return w;
}

int BounceVector(Vec2f p, Vec2f v, float e, float t, Vec2f s, Vec2f& outVelocity,
                 Vec2f& outPosition) {
  const Vec2f m = Normalize2(s);
  // With e = 1, v = (3,4) and s = (0,1), k is 8 and the new velocity is (3,-4); e = 0 just removes
  // the component.
  const float k = Dot(v, m) * (e + 1.0f);
  const Vec2f nv = Sub(v, Scale(k, m));
  outVelocity = nv;
  outPosition = Add(p, Scale(t, nv));
  return 1;
}

void CollideCircles(Vec2f pA, Vec2f vA, Vec2f pB, Vec2f vB, float wA, float wB, float c, float d,
                    float t, Vec2f& outPA, Vec2f& outVA, Vec2f& outPB, Vec2f& outVB) {
  const Vec2f m = Normalize2(Sub(pB, pA));
  const float total = wA + wB;
  // Crossing the weights below keeps the total momentum. With equal weights and c * d = 1 the
  // circles swap their velocities along m.
  const float k = total == 0.0f ? 0.0f : (c * d + 1.0f) * Dot(Sub(vA, vB), m) / total;
  const Vec2f nvA = Sub(vA, Scale(wB * k, m));
  const Vec2f nvB = Add(vB, Scale(wA * k, m));
  outVA = nvA;
  outVB = nvB;
  outPA = Add(pA, Scale(t, nvA));
  outPB = Add(pB, Scale(t, nvB));
}

}  // namespace tsl
