// The 2D float geometry shared by the commands, the particles, the map bounce and the 3D quads.
// Everything is single precision. A vector of zero length has no direction: normalising it gives
// the zero vector, so a line through one point measures every distance as 0, a bounce off a zero
// surface and a collision of coincident centres leave the velocities as they were.
#pragma once

#include <array>

namespace tsl {

struct Vec2f {
  float x = 0.0f;
  float y = 0.0f;
};

// v divided by its length.
Vec2f Normalize2(Vec2f v);

// Whether the line through a1, a2 meets the line through b1, b2; the meeting point is written to
// `out` when it is given and the lines meet.
bool IntersectLines(Vec2f a1, Vec2f a2, Vec2f b1, Vec2f b2, Vec2f* out);

// Signed distance of p from the line through l1 and l2: positive to the left of the direction
// from l1 to l2 as seen on the screen (above a line running to the right).
float LineDistance(Vec2f l1, Vec2f l2, Vec2f p);
float LineDistanceAbs(Vec2f l1, Vec2f l2, Vec2f p);

// One weight per corner, proportional to the reciprocal depth of the corner when the
// quadrilateral is the perspective image of a rectangle; a parallelogram gives 1 everywhere.
std::array<float, 4> QuadProjectiveWeights(Vec2f q0, Vec2f q1, Vec2f q2, Vec2f q3);

// Reverses the component of v along s, scaled by the restitution e, and moves p by t times the
// new velocity. Returns 1.
int BounceVector(Vec2f p, Vec2f v, float e, float t, Vec2f s, Vec2f& outVelocity,
                 Vec2f& outPosition);

// The impulse exchange of two circles along the line of centres, for weights wA and wB and the
// restitution c x d, whatever the sign of the approach speed; then each moves by t times its new
// velocity. Weights that sum to 0 exchange nothing.
void CollideCircles(Vec2f pA, Vec2f vA, Vec2f pB, Vec2f vB, float wA, float wB, float c, float d,
                    float t, Vec2f& outPA, Vec2f& outVA, Vec2f& outPB, Vec2f& outVB);

}  // namespace tsl
