/*
 * Turns replay flags, game keys and pads into event velocities, script jumps and results in
 * cRetVal, and edits the button mapping of the pads. A movement command reduces its source to a
 * Stick of signs; Move then picks a direction from it and writes cXadd and cYadd, while the
 * acceleration commands use the horizontal sign alone. The combined commands merge replay flags,
 * keys and pad 1. Key, pad and replay state lives in the engine and is shared by all events,
 * whereas velocities and results belong to the event that runs the command. RegisterInputCommands
 * enters the handlers in the command table by number.
 */
#include "runtime/script/input_commands.h"

#include "runtime/script/operands.h"
#include "shell/input/input_layer.h"

namespace tsl {

namespace {

constexpr int kPad1 = 1;
constexpr int kPad2 = 2;
// Pad numbers are one-based and index the pad table directly, so slot 0 is not reachable through
// ValidPad.
constexpr int kFirstPad = 1;
constexpr int kLastPad = 6;
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kLastKeyCode = 165;

// Replay flag order: up, right, down, left, then buttons 1 to 12.
enum ReplayFlagIndex { kReplayUp, kReplayRight, kReplayDown, kReplayLeft, kReplayButton1 };
// Game key order: up, right, down, left, Space, left Shift, Z, X, C.
enum GameKeyIndex { kUp, kRight, kDown, kLeft, kSpace, kShift, kZ, kX, kC };

// Unit vectors x 10000, direction 0 up, clockwise.
constexpr int32_t kVectorX[8] = {0, 7071, 10000, 7071, 0, -7071, -10000, -7071};
// Negative y points up. Direction 1 is (7071, -7071), whose length is about 10000, so diagonals
// are no faster than straight moves.
constexpr int32_t kVectorY[8] = {-10000, -7071, 0, 7071, 10000, 7071, 0, -7071};
// Numeric-keypad layout of the directions; games lay out their animations by it.
constexpr int16_t kKeypadCode[8] = {8, 9, 6, 3, 2, 1, 4, 7};
constexpr int16_t kKeypadNone = 5;

// The two axes of an input: h -1 left, +1 right; v -1 up, +1 down; 0 none.
struct Stick {
  int h = 0;
  int v = 0;
};

// Must pass before Pad is called with a number taken from a script, because Pad indexes without a
// check.
bool ValidPad(int pad) {
  return pad >= kFirstPad && pad <= kLastPad;
}

PadRecord& Pad(Engine& e, int pad) {
  return e.shell.input.padTable.pads[pad];
}

int32_t Key(Engine& e, int k) {
  return e.shell.input.gameKeys[k];
}

int32_t Replay(Engine& e, int k) {
  return e.runtime.vars.backstops.replayFlags[k];
}

int Sign(int32_t v) {
  return (v > 0) - (v < 0);
}

// Both arrows of an axis held count as none.
int KeyAxis(Engine& e, int neg, int pos) {
  const bool n = Key(e, neg) != 0, p = Key(e, pos) != 0;
  // One comparison covers both the idle axis and the cancelled one.
  return n == p ? 0 : (n ? -1 : 1);
}

Stick KeySticks(Engine& e) {
  return {KeyAxis(e, kLeft, kRight), KeyAxis(e, kUp, kDown)};
}

// Only the sign of an axis counts: any deflection other than 0 gives the full speed, and no dead
// zone is applied here.
Stick PadStick(Engine& e, int pad) {
  const PadRecord& p = Pad(e, pad);
  return {Sign(p.axes[kAxisX]), Sign(p.axes[kAxisY])};
}

// Both replay flags or both keys of an axis cancel it; otherwise up or left wins when the two
// ways come from different sources.
int CombinedAxis(Engine& e, int replayNeg, int replayPos, int keyNeg, int keyPos, int32_t padAxis) {
  const bool rn = Replay(e, replayNeg) != 0, rp = Replay(e, replayPos) != 0;
  const bool kn = Key(e, keyNeg) != 0, kp = Key(e, keyPos) != 0;
  // A cancelled pair returns before the pad is looked at, so left and right keys held together
  // also mute the pad on this axis.
  if ((rn && rp) || (kn && kp)) return 0;
  // Tested before the positive way: a replay flag for left with the right key held gives -1.
  if (rn || kn || padAxis < 0) return -1;
  if (rp || kp || padAxis > 0) return 1;
  return 0;
}

Stick CombinedStick(Engine& e) {
  const PadRecord& p = Pad(e, kPad1);
  return {CombinedAxis(e, kReplayLeft, kReplayRight, kLeft, kRight, p.axes[kAxisX]),
          CombinedAxis(e, kReplayUp, kReplayDown, kUp, kDown, p.axes[kAxisY])};
}

// Returns an index into kVectorX, kVectorY and kKeypadCode, or -1 for no direction. For example h
// = 1 and v = -1 give 1, up and right.
int Direction8(Stick s) {
  if (s.v < 0) return s.h < 0 ? 7 : (s.h > 0 ? 1 : 0);
  if (s.v > 0) return s.h < 0 ? 5 : (s.h > 0 ? 3 : 4);
  if (s.h != 0) return s.h < 0 ? 6 : 2;
  return -1;
}

// The vertical axis wins over the horizontal one, so h = 1 and v = -1 give 0, straight up. The
// results are the even indexes of the same eight-way tables.
int Direction4(Stick s) {
  if (s.v != 0) return s.v < 0 ? 0 : 4;
  if (s.h != 0) return s.h < 0 ? 6 : 2;
  return -1;
}

// Selects the rounding in Move: kScaled rounds speed * 0.0001 to float before multiplying, kPlain
// rounds the finished product once. The last bits of a velocity can differ between them, so the
// two forms are not interchangeable.
enum class Speed { kPlain, kScaled };

// Velocity := the unit vector of the stick's direction times VO(p2, p1); no direction leaves it
// cleared.
void Move(Engine& e, int ev, int p1, int p2, Stick s, bool eightWays, Speed form, bool showKeypad) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = run->body.character;
  // Read even when no direction is held, so an operand that draws a random value draws on every
  // call that finds its event.
  const double speed = VO(e, run->body, p2, p1);
  c.cXadd = 0.0f;
  c.cYadd = 0.0f;
  // Written before the early return below, so an idle input shows code 5 instead of keeping the
  // last direction.
  if (showKeypad) c.cNowAnm = kKeypadNone;
  const int dir = eightWays ? Direction8(s) : Direction4(s);
  if (dir < 0) return;
  if (form == Speed::kScaled) {
    const float k = static_cast<float>(speed * 0.0001);
    c.cXadd = k * static_cast<float>(kVectorX[dir]);
    c.cYadd = k * static_cast<float>(kVectorY[dir]);
  } else {
    // With speed 5 and direction 1 this gives 7071 * 5 * 0.0001 = 3.5355, and the y line gives
    // -3.5355.
    c.cXadd = static_cast<float>(kVectorX[dir] * speed * 0.0001);
    c.cYadd = static_cast<float>(kVectorY[dir] * speed * 0.0001);
  }
  if (showKeypad) c.cNowAnm = kKeypadCode[dir];
}

// Operands of the horizontal acceleration: the top speed, the gain per call while a direction is
// held, and the loss per call otherwise.
struct Accel {
  double top;
  double a;
  double d;
};

Accel AccelOperands(Engine& e, EventBody& b, double top, int p3, int p4) {
  // p3 is in hundredths: 50 gives a = 0.5, and with p4 = 0 the friction is half of that, 0.25. Any
  // other p4 names the variable that holds the friction.
  const double a = p3 * 0.01;
  return {top, a, p4 != 0 ? static_cast<double>(V(e, b, p4)) : a * 0.5};
}

double Friction(double x, double d) {
  if (x < 0) x += d;
  if (x > 0) x -= d;
  if (-d < x && x < d) x = 0;
  return x;
}

// Cuts a speed beyond the top at once in the held direction: top 3, a 0.5, x 5 and h 1 give 3.
// Only that side is bounded, so x = -5 with h = 1 becomes -4.5. Without a direction the speed just
// decays by friction, even above the top.
double ClampedAccel(double x, int h, const Accel& k) {
  if (h < 0) {
    x -= k.a;
    return x < -k.top ? -k.top : x;
  }
  if (h > 0) {
    x += k.a;
    return x > k.top ? k.top : x;
  }
  return Friction(x, k.d);
}

// Leaves cYadd alone, so vertical motion set by other commands carries on.
void AccelX(Engine& e, int ev, int p1, int p2, int p3, int p4, int h) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const Accel k = AccelOperands(e, run->body, VO(e, run->body, p2, p1), p3, p4);
  CharacterBody& c = run->body.character;
  c.cXadd = static_cast<float>(ClampedAccel(c.cXadd, h, k));
}

// cRetVal := 1 and jump to `yes` when `truth`, else cRetVal := 0 and jump to `no`.
void Branch(Engine& e, int ev, bool truth, int yes, int no) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = truth ? 1 : 0;
  JumpIfSet(run->body, truth ? yes : no);
}

// Sets the result without a jump. The pad branches use it for an invalid pad number, where neither
// target is taken.
void SetRetVal(Engine& e, int ev, int32_t v) {
  if (EventRecord* run = EventAt(e, ev)) run->body.character.cRetVal = v;
}

// Bits 1, 2, 4 and 8 stand for up, right, down and left, as in the low bits of CombinedInputWord;
// a diagonal sets two, so up and right read as 3.
int32_t PadDirectionBits(Engine& e, int pad) {
  const PadRecord& p = Pad(e, pad);
  int32_t bits = 0;
  if (p.axes[kAxisY] < 0) bits |= 1;
  if (p.axes[kAxisX] > 0) bits |= 2;
  if (p.axes[kAxisY] > 0) bits |= 4;
  if (p.axes[kAxisX] < 0) bits |= 8;
  return bits;
}

// Button numbers are one-based. Passing this test keeps n - 1 within the button arrays and keeps
// the shift 1u << (n - 1) from getting a negative count.
bool ValidButton(int32_t n) {
  return n >= 1 && n <= kPadButtons;
}

// Releasing first keeps no logical button stuck on when its physical button is remapped.
void Remap(Engine& e, int pad, int physical, uint32_t mask) {
  ApplyPadButton(e, pad, physical, 0);
  // physical is zero-based here, and bit n - 1 of the mask stands for logical button n; a mask of
  // 0 leaves the physical button without any.
  Pad(e, pad).masks[physical] = mask;
}

}  // namespace

// Opposite ways do not cancel here as they do in CombinedAxis: left and right keys together give 2
// | 8 = 10, so the word still counts as input.
int32_t CombinedInputWord(Engine& e) {
  const PadRecord& p = Pad(e, kPad1);
  // A key index of -1 marks a button that has no key; it must be tested before Key, which would
  // index the array with it.
  const auto on = [&](int replay, int key, bool pad) {
    return Replay(e, replay) != 0 || (key >= 0 && Key(e, key) != 0) || pad;
  };
  int32_t word = 0;
  if (on(kReplayUp, kUp, p.axes[kAxisY] < 0)) word |= 1;
  if (on(kReplayRight, kRight, p.axes[kAxisX] > 0)) word |= 2;
  if (on(kReplayDown, kDown, p.axes[kAxisY] > 0)) word |= 4;
  if (on(kReplayLeft, kLeft, p.axes[kAxisX] < 0)) word |= 8;
  constexpr int kButtonKeys[4] = {kShift, kZ, kX, kC};
  for (int i = 0; i < kPadButtons; ++i) {
    const int key = i < 4 ? kButtonKeys[i] : -1;
    // Buttons start above the four direction bits: button 1 is 16 and button 3, also driven by X,
    // is 64.
    if (on(kReplayButton1 + i, key, p.logical[i] != 0)) word |= 0x10 << i;
  }
  return word;
}

void Cmd_InputMove4(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, CombinedStick(e), false, Speed::kPlain, false);
}

void Cmd_InputMove8Scaled(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, CombinedStick(e), true, Speed::kScaled, false);
}

void Cmd_InputMove8(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, CombinedStick(e), true, Speed::kPlain, true);
}

// A speed above the top (from a boost) decays by d a frame instead of being cut; starting just
// below the top, the speed drops by d too, which game feel depends on.
void Cmd_InputAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const Accel k = AccelOperands(e, run->body, VO(e, run->body, p2, p1), p3, p4);
  CharacterBody& c = run->body.character;
  double x = c.cXadd;
  const int h = CombinedStick(e).h;
  if (h < 0) {
    // Works through both sides by mirror image. With top 3, a 0.5 and d 0.25, a speed of -3.1
    // snaps to -3, because it lies within d of the top.
    if (-k.top - k.d < x && x <= -k.top) {
      x = -k.top;
    } else {
      x -= k.a;
      // Takes back the gain and applies friction instead: -5 first becomes -5.5, then -4.75; -2.8
      // becomes -3.3, then -2.55.
      if (x < -k.top) x = x + k.a + k.d;
    }
  } else if (h > 0) {
    if (k.top <= x && x < k.top + k.d) {
      x = k.top;
    } else {
      x += k.a;
      if (x > k.top) x = x - k.a - k.d;
    }
  } else {
    // Without a direction the decay is the same as in ClampedAccel.
    x = Friction(x, k.d);
  }
  c.cXadd = static_cast<float>(x);
}

// A release counts as a change as much as a press: a word going from 2 to 0 yields 1. When the
// event is not found, the remembered word stays as it was, so the change is still there for a
// later call.
void InputChanged(Engine& e, int ev, int32_t& remembered) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = 0;
  const int32_t word = CombinedInputWord(e);
  if (word != remembered) {
    run->body.character.cRetVal = 1;
    remembered = word;
  }
}

void Cmd_AnyInput(Engine& e, int ev, int, int, int, int) {
  SetRetVal(e, ev, CombinedInputWord(e) != 0 ? 1 : 0);
}

void Cmd_KeyMove4(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, KeySticks(e), false, Speed::kPlain, false);
}

// The JoyB commands read pad 1 and the JoyA commands pad 2; neither looks at keys or replay flags.
void Cmd_JoyBMove4(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, PadStick(e, kPad1), false, Speed::kPlain, false);
}

void Cmd_JoyAMove4(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, PadStick(e, kPad2), false, Speed::kPlain, false);
}

void Cmd_KeyMove8(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, KeySticks(e), true, Speed::kPlain, false);
}

void Cmd_JoyBMove8(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, PadStick(e, kPad1), true, Speed::kPlain, false);
}

void Cmd_JoyAMove8(Engine& e, int ev, int p1, int p2, int, int) {
  Move(e, ev, p1, p2, PadStick(e, kPad2), true, Speed::kPlain, false);
}

void Cmd_KeyAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  AccelX(e, ev, p1, p2, p3, p4, KeySticks(e).h);
}

void Cmd_JoyBAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  AccelX(e, ev, p1, p2, p3, p4, PadStick(e, kPad1).h);
}

void Cmd_JoyAAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  AccelX(e, ev, p1, p2, p3, p4, PadStick(e, kPad2).h);
}

// An invalid pad leaves the old velocity in place, unlike a centred pad, which clears it in Move.
void Cmd_PadMove4(Engine& e, int ev, int p1, int p2, int p3, int) {
  if (ValidPad(p3)) Move(e, ev, p1, p2, PadStick(e, p3), false, Speed::kPlain, false);
}

void Cmd_PadMove8(Engine& e, int ev, int p1, int p2, int p3, int) {
  if (ValidPad(p3)) Move(e, ev, p1, p2, PadStick(e, p3), true, Speed::kPlain, false);
}

// The parameters differ from the other acceleration commands: p1 is the pad, and the top speed
// comes straight from variable p2.
void Cmd_PadAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  if (!ValidPad(p1)) return;
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const Accel k = AccelOperands(e, run->body, V(e, run->body, p2), p3, p4);
  CharacterBody& c = run->body.character;
  c.cXadd = static_cast<float>(ClampedAccel(c.cXadd, PadStick(e, p1).h, k));
}

void Cmd_GetPadDirection(Engine& e, int ev, int p1, int p2, int, int) {
  if (!ValidPad(p2)) return;
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  SetV(e, run->body, p1, PadDirectionBits(e, p2));
}

void Cmd_IfPadDirection(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  if (!ValidPad(p1)) return SetRetVal(e, ev, 0);
  // Only a single direction bit can match, so p2 = 3 goes to p4 even with up and right held. A
  // diagonal does satisfy either of its parts: bits 3 match p2 = 1 and p2 = 2.
  const bool oneWay = p2 == 1 || p2 == 2 || p2 == 4 || p2 == 8;
  Branch(e, ev, oneWay && (PadDirectionBits(e, p1) & p2) != 0, p3, p4);
}

void Cmd_IfPadButton(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  if (!ValidPad(p1)) return SetRetVal(e, ev, 0);
  // A button number outside the record reads as not pressed.
  const bool pressed = ValidButton(p2) && Pad(e, p1).logical[p2 - 1] != 0;
  Branch(e, ev, pressed, p3, p4);
}

void Cmd_KeyScan(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventBody& b = run->body;
  // Both results are cleared first, so a scan that finds nothing leaves 0 in each.
  b.character.cRetVal = 0;
  SetV(e, b, p1, 0);
  // A start outside 1 to 165 becomes 1. An end that is 0, too large or before the start becomes
  // 165, so p2 = 50 with p3 = 20 scans 50 to 165.
  const int first = p2 < 1 || p2 > kLastKeyCode ? 1 : p2;
  const int last = p3 == 0 || p3 < first || p3 > kLastKeyCode ? kLastKeyCode : p3;
  int32_t held = 0, count = 0;
  for (int k = first; k <= last; ++k) {
    if ((e.host.GetKeyState(k) & 0x80) == 0) continue;
    // Overwritten on each hit, so the highest held code stays: with 65 and 83 held, p1 gets 83 and
    // the count is 2.
    SetV(e, b, p1, k);
    held = k;
    ++count;
  }
  if (p4 == 0) {
    b.character.cRetVal = count;
  } else if (static_cast<float>(held) == V(e, b, p4)) {
    // The key is the one already remembered in p4, so it is reported as none, and cRetVal keeps
    // the 0 set above.
    SetV(e, b, p1, 0);
  } else {
    // Also runs when the key is released: p4 then becomes 0, which lets the next press of the same
    // key be reported again.
    SetV(e, b, p4, held);
    b.character.cRetVal = count;
  }
}

// p2 is the target when the key is held and p3 the target when it is not.
void Cmd_KeyBranch(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // A fresh phase: "held" means down at the time of the call.
  int phase = 0;
  vnSystem::KeyPhase(e, IO(e, run->body, p4, p1), phase);
  Branch(e, ev, phase == 1, p2, p3);
}

// p2 fixes the physical button and the operand gives the logical one. Logical button 3 stores mask
// 1 << 2 = 4; a number out of range leaves the mapping unchanged.
void Cmd_PadAssignButton(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  if (!ValidPad(p1) || !ValidButton(p2)) return;
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t logical = IO(e, run->body, p4, p3);
  if (ValidButton(logical)) Remap(e, p1, p2 - 1, 1u << (logical - 1));
}

// Binds the lowest-numbered physical button now pressed to the logical button from the operand.
// cRetVal gets its one-based number, or 0 when none is pressed, so a script can call this
// repeatedly until a button arrives.
void Cmd_PadLearn(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  if (!ValidPad(p1)) return SetRetVal(e, ev, 0);
  const int32_t logical = IO(e, run->body, p3, p2);
  if (!ValidButton(logical)) return;
  run->body.character.cRetVal = 0;
  PadRecord& pad = Pad(e, p1);
  for (int i = 0; i < kPadButtons; ++i) {
    if (pad.physical[i] == 0) continue;
    const uint32_t bit = 1u << (logical - 1);
    if (p4 != 0) {
      // Adds to the mask, so one physical button can drive several logical ones; the other case
      // replaces the whole mask.
      pad.masks[i] |= bit;
    } else {
      Remap(e, p1, i, bit);
    }
    run->body.character.cRetVal = i + 1;
    return;
  }
}

// The mirror of Cmd_PadAssignButton: p2 is the logical button and the operand the physical one. p2
// = 0 is allowed and empties the mask.
void Cmd_PadAssign(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  if (!ValidPad(p1) || p2 < 0 || p2 > kPadButtons) return;
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t physical = IO(e, run->body, p4, p3);
  if (ValidButton(physical)) Remap(e, p1, physical - 1, p2 == 0 ? 0u : 1u << (p2 - 1));
}

// The input layer sets the flags again from the next key or button event.
void Cmd_ClearInput(Engine& e, int, int, int, int, int) {
  // Space is left out, and so are the replay flags, which still show up in CombinedInputWord
  // afterwards.
  for (int k : {kUp, kRight, kDown, kLeft, kShift, kZ, kX, kC}) e.shell.input.gameKeys[k] = 0;
  PadRecord& p = Pad(e, kPad1);
  p.axes[kAxisX] = 0;
  p.axes[kAxisY] = 0;
  // The physical states stay, so Cmd_PadLearn still sees a button that is held down.
  for (int32_t& l : p.logical) l = 0;
}

// The remembered word is shared by all events, so once one call has reported a change, a second
// call with the same input reports 0.
void Cmd_InputChanged(Engine& e, int ev, int, int, int, int) {
  InputChanged(e, ev, e.shell.input.rememberedInput);
}

// A new command needs an entry here to be reachable by its number.
void RegisterInputCommands(Engine& e) {
  struct Entry {
    int number;
    CommandFn fn;
  };
  static constexpr Entry kEntries[] = {
      {21, Cmd_InputMove4},      {51, Cmd_InputMove8Scaled}, {83, Cmd_InputAccelX},
      {86, Cmd_InputMove8},      {108, Cmd_AnyInput},        {146, Cmd_KeyMove4},
      {147, Cmd_JoyBMove4},      {148, Cmd_JoyAMove4},       {149, Cmd_KeyMove8},
      {150, Cmd_JoyBMove8},      {151, Cmd_JoyAMove8},       {152, Cmd_KeyAccelX},
      {153, Cmd_JoyBAccelX},     {154, Cmd_JoyAAccelX},      {158, Cmd_PadMove4},
      {159, Cmd_PadMove8},       {160, Cmd_PadAccelX},       {161, Cmd_GetPadDirection},
      {162, Cmd_IfPadDirection}, {163, Cmd_IfPadButton},     {164, Cmd_KeyScan},
      {165, Cmd_KeyBranch},      {166, Cmd_PadAssignButton}, {239, Cmd_PadLearn},
      {242, Cmd_PadAssign},      {266, Cmd_ClearInput},      {107, Cmd_InputChanged},
  };
  for (const Entry& c : kEntries) e.runtime.commands.Set(c.number, c.fn);
}

}  // namespace tsl
