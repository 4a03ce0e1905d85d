/*
 * Binds the script variables to their slot numbers, names and routines in one constant table, and
 * answers reads, writes and name lookups from it. At start-up the two register functions fill the
 * routine tables with defaults that do nothing, then copy each row's routines over the slots it
 * covers. After that GetVariable and SetVariable look a slot up once and call what they find,
 * handing on the engine and the event body. VariableName searches the rows themselves, so it does
 * not depend on registration. The rows are checked at compile time, so two variables claiming one
 * slot stop the build instead of one silently replacing the other.
 */
#include <string>

#include "engine.h"
#include "runtime/vars/constant_variables.h"
#include "runtime/vars/event_variables.h"
#include "runtime/vars/input_variables.h"
#include "runtime/vars/related_event_variables.h"
#include "runtime/vars/system_variables.h"
#include "runtime/vars/variable_rows.h"
#include "runtime/vars/variable_tables.h"

namespace tsl {

namespace {

using C = CharacterBody;

// Takes a pointer to a member of the body as its template argument, so the getter and setter are
// generated for that member and a row needs no routine written by hand.
template <auto F>
constexpr VariableRow Field(int slot, const char* name) {
  return Var<BodyField<F>>(slot, name);
}
// Passes on only the getter, which leaves the setter at its nullptr default.
// RegisterVariableSetters then skips the slot, and a script's write to it is dropped.
template <auto F>
constexpr VariableRow ReadOnlyField(int slot, const char* name) {
  return Routines<BodyField<F>::Get>(slot, name);
}

// Family wants a template with a single int parameter, so these aliases bind the array member (and
// below, the related body) and leave only the element index open. BLocal<5> is element 5 of b and
// lands in slot 105.
template <int K>
using BLocal = BodyFieldAt<&C::b, K>;
template <int K>
using ILocal = BodyFieldAt<&C::i, K>;
template <int K>
using LLocal = BodyFieldAt<&C::l, K>;
template <int K>
using FLocal = BodyFieldAt<&C::f, K>;
// The Parent and Action aliases reach the same four arrays in another event's body, found from the
// body passed. Their rows cover eight elements per array, so elements 8 and up of a related body
// have no slot, even where the body's own family runs to 64.
template <int K>
using ParentB = RelatedFieldAt<ParentEventBody, &C::b, K>;
template <int K>
using ParentI = RelatedFieldAt<ParentEventBody, &C::i, K>;
template <int K>
using ParentL = RelatedFieldAt<ParentEventBody, &C::l, K>;
template <int K>
using ParentF = RelatedFieldAt<ParentEventBody, &C::f, K>;
template <int K>
using ActionB = RelatedFieldAt<ActionEventBody, &C::b, K>;
template <int K>
using ActionI = RelatedFieldAt<ActionEventBody, &C::i, K>;
template <int K>
using ActionL = RelatedFieldAt<ActionEventBody, &C::l, K>;
template <int K>
using ActionF = RelatedFieldAt<ActionEventBody, &C::f, K>;

// The body argument is ignored: the integers live in the runtime state, so a value written by one
// event is read by all the others. K is fixed at compile time and runs from 0 to kGlobalIntCount -
// 1, which is why the index has no range check.
template <int K>
struct GlobalVar {
  static float Get(Engine& e, EventBody&) { return IntToVar(e.runtime.vars.globals[K]); }
  static void Set(Engine& e, EventBody&, float v) { e.runtime.vars.globals[K] = VarToInt(v); }
};

// Only a shorter name for GameKeyVar. Slot 84 uses GameKeyVar<kKeySpace> directly and slot 604
// uses it through this alias, so both slots hold the same pair of routines.
template <int K>
using KeyVar = GameKeyVar<K>;
// Fixes the pad number and leaves the axis open. The axis slots are single rows and not a Family
// because their names do not follow a prefix and number pattern; axis K of pad 1 sits in slot 640
// + K, and of pad 2 in 650 + K.
template <int K>
using Pad1Axis = PadAxisVar<1, K>;
template <int K>
using Pad2Axis = PadAxisVar<2, K>;

// Kept in double so that the quotients in the table are worked out at double precision before
// ConstantBits takes them. For example, 1 / kLn2 gives 1.442695, the base 2 logarithm of e, and 1
// / kLn10 gives 0.434294, its base 10 logarithm.
constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 2.71828182845904523536;
constexpr double kSqrt2 = 1.41421356237309504880;
constexpr double kSqrtPi = 1.77245385090551602730;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;

// The order of the rows has no effect, since each carries its own slot numbers. Several names
// share one member of the body: dWaveWt serves slots 27 and 31, dWaveSz 28 and 32, dWaveSp 29, 33
// and 69, and dWaveMd 30, 34 and 188. Writing dWaveSp through slot 29 therefore also changes what
// dDwSize and cTexRev read.
constexpr VariableRow kRows[] = {
    // Character, drawing and script state of the body passed.
    Field<&C::cRetVal>(1, "cRetVal"),
    Field<&C::cAnmCnt>(2, "cAnmCnt"),
    Routines<BodyField<&C::cAnimY>::Get, SetAnimY>(3, "cAnimY"),
    Field<&C::cNowFlg>(4, "cNowFlg"),
    Field<&C::cHitEvt>(5, "cHitEvt"),
    Field<&C::cScrCnt>(6, "cScrCnt"),
    Routines<GetHalfFrameToggle, SetHalfFrameToggle>(7, "dHalfAB"),
    Routines<GetRunningState, SetRunningState>(8, "cNowSt"),
    Routines<GetRunningIndex, SetRunningIndex>(9, "cEvtID"),
    Field<&C::cXpos>(10, "cXpos"),
    Field<&C::cYpos>(11, "cYpos"),
    Field<&C::cZpos>(12, "cZpos"),
    Field<&C::cXnpos>(13, "cXnpos"),
    Field<&C::cYnpos>(14, "cYnpos"),
    Field<&C::cZnpos>(15, "cZnpos"),
    Field<&C::dSXsize>(16, "dSXsize"),
    Field<&C::dSYsize>(17, "dSYsize"),
    Field<&C::cXadd>(18, "cXadd"),
    Field<&C::cYadd>(19, "cYadd"),
    Field<&C::cZadd>(20, "cZadd"),
    Field<&C::cNowAnm>(21, "cNowAnm"),
    Field<&C::cNowFrm>(22, "cNowFrm"),
    Field<&C::cAnimSp>(23, "cAnimSp"),
    Field<&C::dAngle>(24, "dAngle"),
    Field<&C::dDwType>(25, "dDwType"),
    Field<&C::dFallSp>(26, "dFallSp"),
    Field<&C::dWaveWt>(27, "dWaveWt"),
    Field<&C::dWaveSz>(28, "dWaveSz"),
    Field<&C::dWaveSp>(29, "dWaveSp"),
    Field<&C::dWaveMd>(30, "dWaveMd"),
    Field<&C::dWaveWt>(31, "dTilXSp"),
    Field<&C::dWaveSz>(32, "dTilYSp"),
    Field<&C::dWaveSp>(33, "dDwSize"),
    Field<&C::dWaveMd>(34, "dLineIv"),
    Field<&C::dGapSz>(35, "dGapSz"),
    Field<&C::dBlend>(36, "dBlend"),
    Field<&C::dZoom>(37, "dZoom"),
    ReadOnlyField<&C::cXlsadd>(38, "cXlsadd"),
    ReadOnlyField<&C::cYlsadd>(39, "cYlsadd"),
    Field<&C::dXdwpos>(40, "dXdwpos"),
    Field<&C::dYdwpos>(41, "dYdwpos"),
    Field<&C::dDrawFn>(42, "dDrawFn"),
    Field<&C::cHitX1>(43, "cHitX1"),
    Field<&C::cHitY1>(44, "cHitY1"),
    Field<&C::cHitX2>(45, "cHitX2"),
    Field<&C::cHitY2>(46, "cHitY2"),
    Routines<GetCentreX, SetCentreOffsetX>(47, "cCentX"),
    Routines<GetCentreY, SetCentreOffsetY>(48, "cCentY"),
    Routines<GetCentreNowX, SetCentreNowX>(49, "cCentnX"),
    Routines<GetCentreNowY, SetCentreNowY>(50, "cCentnY"),
    Routines<GetCentreDrawX>(51, "dCentdX"),
    Routines<GetCentreDrawY>(52, "dCentdY"),
    Field<&C::cMAngle>(53, "cMAngle"),
    Field<&C::cMSpeed>(54, "cMSpeed"),
    Routines<GetParentIndex, SetParentIndex>(55, "cParID"),
    Field<&C::dLayer>(56, "dLayer"),
    Field<&C::dBMPID>(57, "dBMPID"),
    Field<&C::cHitDir>(58, "cHitDir"),
    Field<&C::cParent>(59, "cParent"),
    Field<&C::cHitRan>(60, "cHitRan"),
    Field<&C::dDrawX1>(61, "dDrawX1"),
    Field<&C::dDrawY1>(62, "dDrawY1"),
    Field<&C::dDrawX2>(63, "dDrawX2"),
    Field<&C::dDrawY2>(64, "dDrawY2"),
    Field<&C::cDataCp>(65, "cDataCp"),
    Field<&C::cInitX>(66, "cInitX"),
    Field<&C::cInitY>(67, "cInitY"),
    Field<&C::cActEvt>(68, "cActEvt"),
    Field<&C::dWaveSp>(69, "cTexRev"),

    // Mouse, combined inputs and frame settings.
    Var<MouseFlagVar<kMouseLeftClicked>>(70, "sMse_LC"),
    Var<MouseFlagVar<kMouseRightClicked>>(71, "sMse_RC"),
    Var<MouseFlagVar<kMouseLeftHeld>>(72, "sMse_LP"),
    Var<MouseFlagVar<kMouseRightHeld>>(73, "sMse_RP"),
    Var<MouseFlagVar<kMouseLeftDouble>>(74, "sMse_LD"),
    Var<MouseFlagVar<kMouseRightDouble>>(75, "sMse_RD"),
    Routines<GetMouseX, SetMouseX>(76, "sMse_X"),
    Routines<GetMouseY, SetMouseY>(77, "sMse_Y"),
    Routines<GetCursorConfined, SetCursorConfined>(78, "sMse_IS"),
    Var<CombinedDirectionVar<0>>(80, "sKArJ_U"),
    Var<CombinedDirectionVar<1>>(81, "sKArJ_R"),
    Var<CombinedDirectionVar<2>>(82, "sKArJ_D"),
    Var<CombinedDirectionVar<3>>(83, "sKArJ_L"),
    Var<GameKeyVar<kKeySpace>>(84, "sKeyJSp"),
    Var<CombinedButtonVar<0>>(85, "sKJB1Sh"),
    Var<CombinedButtonVar<1>>(86, "sKJB2_Z"),
    Var<CombinedButtonVar<2>>(87, "sKJB3_X"),
    Var<CombinedButtonVar<3>>(88, "sKJB4_C"),
    Routines<GetFrameWaitMode, SetFrameWaitMode>(89, "sSleepW"),
    Routines<GetMeasuredFps>(90, "sFpsDat"),
    Routines<GetVsyncMode, SetVsyncMode>(91, "sRfMode"),
    Routines<GetScreenFade, SetScreenFade>(92, "sScrOut"),
    Routines<GetPresentSwitch, SetPresentSwitch>(93, "sRefrsh"),
    Routines<GetCurrentScene>(94, "sScene"),
    Routines<GetFrameSkipSwitch, SetFrameSkipSwitch>(95, "sFrmSkp"),
    Routines<GetLoadingLineSwitch, SetLoadingLineSwitch>(96, "sLoadIf"),
    Routines<GetHitMargin, SetHitMargin>(97, "sHitCom"),
    Routines<GetFramePeriod>(98, "sSleepT"),
    Routines<GetDrawing3D>(99, "s3DFlg"),

    Family<BLocal, 64>(100, "b"),

    // Path following, zoomed edges and the fourth draw-kind word's third name.
    Routines<BodyField<&C::cPthEvt>::Get, SetPathEvent>(180, "cPthEvt"),
    Field<&C::cPtNPoi>(181, "cPtNPoi"),
    Field<&C::cPtNSpd>(182, "cPtNSpd"),
    Field<&C::cPtWait>(183, "cPtWait"),
    Routines<GetZoomedNowX>(184, "cZXnpos"),
    Routines<GetZoomedNowY>(185, "cZYnpos"),
    Routines<GetZoomedDrawX>(186, "dZXdpos"),
    Routines<GetZoomedDrawY>(187, "dZYdpos"),
    Field<&C::dWaveMd>(188, "dMBdiv"),

    Family<ILocal, 64>(200, "i"),
    Family<LLocal, 32>(300, "l"),
    Family<ParentB, 8>(334, "par_b"),
    Family<ParentI, 8>(342, "par_i"),
    Family<ParentL, 8>(350, "par_l"),
    Family<ParentF, 8>(358, "par_f"),
    Family<ActionB, 8>(366, "act_b"),
    Family<ActionI, 8>(374, "act_i"),
    Family<ActionL, 8>(382, "act_l"),
    Family<ActionF, 8>(390, "act_f"),
    Family<FLocal, 12>(400, "f"),
    Routines<GetScriptCount01>(420, "cSC01"),
    Routines<GetScriptCount001>(421, "cSC001"),
    Routines<GetScriptCount0001>(422, "cSC0001"),

    // Mathematics and the global integers.
    Routines<GetRandomUnit>(450, "mRand"),
    Routines<GetRandomSigned>(451, "mRandMP"),
    Var<ConstantVar<ConstantBits(kPi)>>(452, "mPI"),
    Var<ConstantVar<ConstantBits(2 * kPi)>>(453, "m2PI"),
    Var<ConstantVar<ConstantBits(kPi / 2)>>(454, "mPI/2"),
    Var<ConstantVar<ConstantBits(kPi / 4)>>(455, "mPI/4"),
    Var<ConstantVar<ConstantBits(1 / kPi)>>(456, "m1/PI"),
    Var<ConstantVar<ConstantBits(2 / kPi)>>(457, "m2/PI"),
    Var<ConstantVar<ConstantBits(2 / kSqrtPi)>>(458, "m2/SQPI"),
    Var<ConstantVar<ConstantBits(kSqrt2)>>(459, "mSQRT2"),
    Var<ConstantVar<ConstantBits(1 / kSqrt2)>>(460, "m1/SQ2"),
    Var<ConstantVar<ConstantBits(kE)>>(461, "mE"),
    Var<ConstantVar<ConstantBits(1 / kLn2)>>(462, "mLOG2E"),
    Var<ConstantVar<ConstantBits(1 / kLn10)>>(463, "mLOG10E"),
    Var<ConstantVar<ConstantBits(kLn2)>>(464, "mLN2"),
    Var<ConstantVar<ConstantBits(kLn10)>>(465, "mLN10"),
    Family<GlobalVar, kGlobalIntCount>(500, "g"),

    // Keys, pads and shell settings.
    Var<KeyVar<kKeyUp>>(600, "sKArwU"),
    Var<KeyVar<kKeyRight>>(601, "sKArwR"),
    Var<KeyVar<kKeyDown>>(602, "sKArwD"),
    Var<KeyVar<kKeyLeft>>(603, "sKArwL"),
    Var<KeyVar<kKeySpace>>(604, "sKeySp"),
    Var<KeyVar<kKeyShift>>(605, "sKeySh"),
    Var<KeyVar<kKeyZ>>(606, "sKey_Z"),
    Var<KeyVar<kKeyX>>(607, "sKey_X"),
    Var<KeyVar<kKeyC>>(608, "sKey_C"),
    Var<PadDirectionVar<1, 0>>(610, "sJ1_U"),
    Var<PadDirectionVar<1, 1>>(611, "sJ1_R"),
    Var<PadDirectionVar<1, 2>>(612, "sJ1_D"),
    Var<PadDirectionVar<1, 3>>(613, "sJ1_L"),
    // 614 and 624 read 0 through a getter of their own and have no name.
    Routines<GetNoVariable>(614, nullptr),
    Var<PadButtonVar<1, 0>>(615, "sJ1_B1"),
    Var<PadButtonVar<1, 1>>(616, "sJ1_B2"),
    Var<PadButtonVar<1, 2>>(617, "sJ1_B3"),
    Var<PadButtonVar<1, 3>>(618, "sJ1_B4"),
    Var<PadButtonNumberVar<1>>(619, "sJ1_BNO"),
    Var<PadDirectionVar<2, 0>>(620, "sJ2_U"),
    Var<PadDirectionVar<2, 1>>(621, "sJ2_R"),
    Var<PadDirectionVar<2, 2>>(622, "sJ2_D"),
    Var<PadDirectionVar<2, 3>>(623, "sJ2_L"),
    Routines<GetNoVariable>(624, nullptr),
    Var<PadButtonVar<2, 0>>(625, "sJ2_B1"),
    Var<PadButtonVar<2, 1>>(626, "sJ2_B2"),
    Var<PadButtonVar<2, 2>>(627, "sJ2_B3"),
    Var<PadButtonVar<2, 3>>(628, "sJ2_B4"),
    Var<PadButtonNumberVar<2>>(629, "sJ2_BNO"),
    Routines<GetScreenMode, SetScreenMode>(630, "sScreen"),
    Routines<GetReloaded, SetReloaded>(631, "sReload"),
    Routines<GetColorDepth, SetColorDepth>(632, "sColor"),
    Routines<GetSoundVolume, SetSoundVolume>(633, "sSndVol"),
    Routines<GetMediaVolume, SetMediaVolume>(634, "sAudVol"),
    Routines<GetDisplayOffsetX, SetDisplayOffsetX>(635, "sOffs_X"),
    Routines<GetDisplayOffsetY, SetDisplayOffsetY>(636, "sOffs_Y"),
    Routines<GetDebugFlag>(637, "sDebug"),
    Var<Pad1Axis<0>>(640, "sJ1P_X"),
    Var<Pad1Axis<1>>(641, "sJ1P_Y"),
    Var<Pad1Axis<2>>(642, "sJ1P_Z"),
    Var<Pad1Axis<3>>(643, "sJ1R_X"),
    Var<Pad1Axis<4>>(644, "sJ1R_Y"),
    Var<Pad1Axis<5>>(645, "sJ1R_Z"),
    Var<Pad1Axis<6>>(646, "sJ1SL1"),
    Var<Pad1Axis<7>>(647, "sJ1SL2"),
    Var<Pad1Axis<8>>(648, "sJ1PV1"),
    Var<Pad1Axis<9>>(649, "sJ1PV2"),
    Var<Pad2Axis<0>>(650, "sJ2P_X"),
    Var<Pad2Axis<1>>(651, "sJ2P_Y"),
    Var<Pad2Axis<2>>(652, "sJ2P_Z"),
    Var<Pad2Axis<3>>(653, "sJ2R_X"),
    Var<Pad2Axis<4>>(654, "sJ2R_Y"),
    Var<Pad2Axis<5>>(655, "sJ2R_Z"),
    Var<Pad2Axis<6>>(656, "sJ2SL1"),
    Var<Pad2Axis<7>>(657, "sJ2SL2"),
    Var<Pad2Axis<8>>(658, "sJ2PV1"),
    Var<Pad2Axis<9>>(659, "sJ2PV2"),
    Var<PressedThisFrameVar<0>>(660, "sTr_U"),
    Var<PressedThisFrameVar<1>>(661, "sTr_R"),
    Var<PressedThisFrameVar<2>>(662, "sTr_D"),
    Var<PressedThisFrameVar<3>>(663, "sTr_L"),
    Var<PressedThisFrameVar<4>>(664, "sTrSp"),
    Var<PressedThisFrameVar<5>>(665, "sTrB1Sh"),
    Var<PressedThisFrameVar<6>>(666, "sTrB2_Z"),
    Var<PressedThisFrameVar<7>>(667, "sTrB3_X"),
    Var<PressedThisFrameVar<8>>(668, "sTrB4_C"),
    Var<HoldCounterVar<0>>(670, "sCt_U"),
    Var<HoldCounterVar<1>>(671, "sCt_R"),
    Var<HoldCounterVar<2>>(672, "sCt_D"),
    Var<HoldCounterVar<3>>(673, "sCt_L"),
    Var<HoldCounterVar<4>>(674, "sCtSp"),
    Var<HoldCounterVar<5>>(675, "sCtB1Sh"),
    Var<HoldCounterVar<6>>(676, "sCtB2_Z"),
    Var<HoldCounterVar<7>>(677, "sCtB3_X"),
    Var<HoldCounterVar<8>>(678, "sCtB4_C"),
};
// Guards every edit of the table. The globals fill 500 to 599 and the keys start at 600, so
// raising kGlobalIntCount to 101 would make slot 600 claimed twice and fail the build here.
static_assert(RowsAreDisjoint(kRows));

}  // namespace

// Uses neither argument, so it can stand in any slot and be called with any body.
float GetVarNone(Engine&, EventBody&) {
  return 0.0f;
}

// Discards the value without a sign to the caller, so a script that writes to an empty or
// read-only slot simply carries on.
void SetVarNone(Engine&, EventBody&, float) {}

// Fill has to come first, because it covers the whole table and would wipe out routines already
// set. A row then spreads over its run: par_b starts at 334 with a count of 8, so its getters 0 to
// 7 go to slots 334 to 341.
void RegisterVariableGetters(Engine& e) {
  e.runtime.getters.Fill(GetVarNone);
  for (const VariableRow& r : kRows) {
    for (int k = 0; k < r.count; ++k) e.runtime.getters.Set(r.first + k, r.get[k]);
  }
}

// Works like the getter pass, but a row may have no setter for a slot.
void RegisterVariableSetters(Engine& e) {
  e.runtime.setters.Fill(SetVarNone);
  for (const VariableRow& r : kRows) {
    for (int k = 0; k < r.count; ++k) {
      // Skipping a null entry leaves SetVarNone from the fill in place. Slot 38, cXlsadd, is such
      // a case; storing the null instead would take that default away.
      if (r.set[k] != nullptr) e.runtime.setters.Set(r.first + k, r.set[k]);
    }
  }
}

// Tests the routine for null before calling it, so a slot for which the table gives no routine
// reads as 0.
float GetVariable(Engine& e, EventBody& body, int slot) {
  const VariableGetFn get = e.runtime.getters.Slot(slot);
  return get != nullptr ? get(e, body) : 0.0f;
}

// Does nothing when the table gives no routine. A read-only slot does not take that way out: it
// has SetVarNone, which is called and drops the value.
void SetVariable(Engine& e, EventBody& body, int slot, float value) {
  if (const VariableSetFn set = e.runtime.setters.Slot(slot)) set(e, body, value);
}

// Searches the rows from the start, so the cost grows with the table, unlike the indexed access of
// GetVariable. Slot 337 falls in the par_b row that starts at 334, and 337 - 334 gives "par_b3"; a
// row of one slot returns its name with no number.
std::string VariableName(int slot) {
  for (const VariableRow& r : kRows) {
    // The null test also keeps slots 614 and 624 from building a string out of a null pointer;
    // they go on to the fallback.
    if (slot < r.first || slot >= r.first + r.count || r.name == nullptr) continue;
    return r.count == 1 ? std::string(r.name) : r.name + std::to_string(slot - r.first);
  }
  // Reached for gaps such as slot 79, for unnamed rows, and for numbers below or beyond the table.
  return "---";
}

}  // namespace tsl
