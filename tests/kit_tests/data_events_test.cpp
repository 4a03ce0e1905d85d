// The data events the kit builds for scripted fixtures: path events, animation definitions, and
// scripts whose jumps name labels.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kit/animation_definition.h"
#include "kit/labelled_script.h"
#include "kit/path_event.h"

namespace {

// Reads a little-endian 16-bit word of the body; the cast restores the sign, so bytes F9 FF give
// -7.
int16_t I16(const kit::Event& e, size_t at) {
  return static_cast<int16_t>(e.body()[at] | e.body()[at + 1] << 8);
}

TEST(KitPathEvent, HoldsSpeedsFlagAndNodesAtTheirOffsets) {
  kit::Path p;
  p.speed = 2.5f;
  p.acceleration = 0.25f;
  p.deceleration = 0.5f;
  p.closed = 1;
  p.nodes = {{kit::kRouteWaypoint, 0, 0, 0}, {kit::kRouteCurve, 9, -7, 300}};
  const kit::Event e = kit::PathEvent(p);
  EXPECT_EQ(e.kind(), kit::kKindPath);
  EXPECT_EQ(e.state(), kit::kStateRemoved);  // a live record would be overwritten by the commit
  EXPECT_EQ(e.getFloat(0x04), 2.5f);
  EXPECT_EQ(e.getFloat(0x10), 0.25f);
  EXPECT_EQ(e.getFloat(0x14), 0.5f);
  EXPECT_EQ(e.getInt(0x18), 1);
  // The second node starts at 0x40 + 8 = 0x48. Its first word, 13, is the stored form of
  // kRouteCurve.
  const int16_t second[] = {13, 9, -7, 300};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(I16(e, 0x48 + 2 * k), second[k]) << "word " << k;
  EXPECT_EQ(e.getInt(0x50), 0) << "the nodes after the last stay end nodes";

  p.nodes.assign(kit::kRouteNodeCount, {kit::kRouteWaypoint, 0, 1, 2});
  const kit::Event full = kit::PathEvent(p);
  // 0x40 + 8 * 119 + 6 is 1022, so this word fills bytes 1022 and 1023 of the 1024-byte body.
  EXPECT_EQ(I16(full, 0x40 + 8 * 119 + 6), 2) << "node 119 ends at the body's last byte";
  // One node more than the body has room for must throw instead of being cut off.
  p.nodes.push_back({});
  EXPECT_THROW(kit::PathEvent(p), std::length_error);
}

TEST(KitAnimationDefinition, HoldsImageFrameSizeAndLastFrames) {
  const kit::Event e = kit::AnimationDefinition({3, 32, 24, {3, 7, 8}});
  EXPECT_EQ(e.kind(), kit::kKindAnimation);
  EXPECT_EQ(e.state(), kit::kStateRemoved);
  // The last frames start at word 4, after the image, the two sizes and a zero word.
  const int32_t words[] = {3, 32, 24, 0, 3, 7, 8, 0};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(e.getInt(4 * k), words[k]) << "word " << k;
  // The body has 256 words and four come before the list, so 252 last frames fit and 253 do not.
  EXPECT_THROW(kit::AnimationDefinition({0, 1, 1, std::vector<int32_t>(253, 0)}),
               std::length_error);
}

TEST(KitLabelledScript, JumpsResolveToTheLinesTheirLabelsMark) {
  kit::LabelledScript s;
  s.op(1, kit::At("start"), kit::At("main"));  // forward references
  s.label("start").op(6, 400, 0, 100);
  s.label("main").op(42, 13, 0, 0, kit::At("main"));  // a line naming itself
  s.op(5, kit::At("start"));
  const kit::Script script = s.script();
  const kit::Command want[] = {{1, 1, 2}, {6, 400, 0, 100}, {42, 13, 0, 0, 2}, {5, 1}};
  for (int k = 0; k < 4; ++k) {
    const kit::Command& got = script.lines()[k];
    EXPECT_EQ(got.cmd, want[k].cmd) << "line " << k;
    EXPECT_EQ(got.p1, want[k].p1) << "line " << k;
    EXPECT_EQ(got.p2, want[k].p2) << "line " << k;
    EXPECT_EQ(got.p3, want[k].p3) << "line " << k;
    EXPECT_EQ(got.p4, want[k].p4) << "line " << k;
  }
  // The line after the last op stays empty, with command 0.
  EXPECT_EQ(script.lines()[4].cmd, 0);
}

TEST(KitLabelledScript, RefusesUnknownTwiceMarkedAndLineZeroLabels) {
  kit::LabelledScript unknown;
  unknown.op(5, kit::At("nowhere"));
  EXPECT_THROW(unknown.script(), std::invalid_argument);

  kit::LabelledScript twice;
  twice.op(8).label("a");
  EXPECT_THROW(twice.label("a"), std::invalid_argument);

  // A target of 0 means "no jump" to most commands.
  kit::LabelledScript zero;
  zero.label("top").op(5, kit::At("top"));
  EXPECT_THROW(zero.script(), std::invalid_argument);

  kit::LabelledScript tooLong;
  // A script holds 50 lines. The 51st op is accepted here, and the error comes from script().
  for (int k = 0; k < 51; ++k) tooLong.op(8);
  EXPECT_THROW(tooLong.script(), std::length_error);
}

}  // namespace
