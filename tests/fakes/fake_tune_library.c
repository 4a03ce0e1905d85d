/* A stand-in for the outside tune library: every entry point appends one line, its name and its
   arguments, to the file named by TSL_FAKE_TUNE_LOG, and reports success. Built with
   FAKE_TUNE_OMIT=<entry point> it lacks that one entry point. */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Keeps the entry points visible to the dynamic loader even when the library is built with hidden
   visibility by default. */
#define FAKE_EXPORT __attribute__((visibility("default")))

/* The preprocessor can compare numbers but not names, so each entry point gets a distinct number
   other than 0. An identifier without a definition counts as 0 in #if: an entry point without a
   number here would drop out of the full build, and omitting an unlisted name would leave out
   nothing. */
#define FAKE_ID_pxtone_Ready 1
#define FAKE_ID_pxtone_Reset 2
#define FAKE_ID_pxtone_Release 3
#define FAKE_ID_pxtone_Tune_Load 4
#define FAKE_ID_pxtone_Tune_Release 5
#define FAKE_ID_pxtone_Tune_Start 6
#define FAKE_ID_pxtone_Tune_Fadeout 7
#define FAKE_ID_pxtone_Tune_SetVolume 8
#define FAKE_ID_pxtone_Tune_Stop 9
#define FAKE_ID_pxtone_Tune_IsStreaming 10
#define FAKE_ID_pxtone_Tune_SetLoop 11
#define FAKE_ID_pxtone_GetLastError 12

#define FAKE_CAT(a, b) a##b
/* The extra step lets the argument expand before ## joins it. With FAKE_TUNE_OMIT=pxtone_Reset,
   FAKE_ID(FAKE_TUNE_OMIT) becomes FAKE_ID_pxtone_Reset and so 2; pasting directly would give
   FAKE_ID_FAKE_TUNE_OMIT. */
#define FAKE_ID(name) FAKE_CAT(FAKE_ID_, name)
#ifdef FAKE_TUNE_OMIT
#define FAKE_OMITTED FAKE_ID(FAKE_TUNE_OMIT)
#else
#define FAKE_OMITTED 0
#endif

/* Opens, appends and closes for each call, so the lines stay in call order and survive an abrupt
   end of the host. Without a path, or when the file cannot be opened, the call goes unlogged and
   the entry point still reports as usual. The attribute makes the compiler check the arguments
   against the format. */
__attribute__((format(printf, 1, 2))) static void LogCall(const char* format, ...) {
  const char* path = getenv("TSL_FAKE_TUNE_LOG");
  if (path == NULL || path[0] == '\0') return;
  FILE* f = fopen(path, "a");
  if (f == NULL) return;
  va_list args;
  va_start(args, format);
  vfprintf(f, format, args);
  va_end(args);
  fputc('\n', f);
  fclose(f);
}

/* Addresses change from run to run, so only null or not null is logged and a test can compare
   whole lines. */
static const char* PointerWord(const void* p) {
  return p != NULL ? "ptr" : "0";
}

#if FAKE_ID(pxtone_Ready) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Ready(void* window, int32_t channels, int32_t rate, int32_t bits,
                                 float bufferSeconds, int32_t directSound, void* callback) {
  /* Nine significant digits tell any two floats apart, so 0.1f is logged as 0.100000001. */
  LogCall("pxtone_Ready %s %d %d %d %.9g %d %s", PointerWord(window), channels, rate, bits,
          (double)bufferSeconds, directSound, PointerWord(callback));
  return 1;
}
#endif

#if FAKE_ID(pxtone_Reset) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Reset(void* window, int32_t channels, int32_t rate, int32_t bits,
                                 float bufferSeconds, int32_t directSound, void* callback) {
  LogCall("pxtone_Reset %s %d %d %d %.9g %d %s", PointerWord(window), channels, rate, bits,
          (double)bufferSeconds, directSound, PointerWord(callback));
  return 1;
}
#endif

#if FAKE_ID(pxtone_Release) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Release(void) {
  LogCall("pxtone_Release");
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_Load) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_Load(void* module, const char* type, const char* name) {
  /* The name is logged as text, so it must be zero-terminated; the other two pointers are only
     tested for null. */
  LogCall("pxtone_Tune_Load %s %s %s", PointerWord(module), PointerWord(type),
          name != NULL ? name : "0");
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_Release) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_Release(void) {
  LogCall("pxtone_Tune_Release");
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_Start) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_Start(int32_t startSample, int32_t fadeMs) {
  LogCall("pxtone_Tune_Start %d %d", startSample, fadeMs);
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_Fadeout) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_Fadeout(int32_t ms) {
  LogCall("pxtone_Tune_Fadeout %d", ms);
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_SetVolume) != FAKE_OMITTED
FAKE_EXPORT void pxtone_Tune_SetVolume(double volume) {
  /* Seventeen digits identify a double exactly: 0.1 is logged as 0.10000000000000001. */
  LogCall("pxtone_Tune_SetVolume %.17g", volume);
}
#endif

#if FAKE_ID(pxtone_Tune_Stop) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_Stop(void) {
  LogCall("pxtone_Tune_Stop");
  return 1;
}
#endif

#if FAKE_ID(pxtone_Tune_IsStreaming) != FAKE_OMITTED
FAKE_EXPORT int32_t pxtone_Tune_IsStreaming(void) {
  LogCall("pxtone_Tune_IsStreaming");
  /* Fixed at 0 even after a start, as the fake keeps no playing state. */
  return 0;
}
#endif

#if FAKE_ID(pxtone_Tune_SetLoop) != FAKE_OMITTED
FAKE_EXPORT void pxtone_Tune_SetLoop(int32_t loop) {
  LogCall("pxtone_Tune_SetLoop %d", loop);
}
#endif

#if FAKE_ID(pxtone_GetLastError) != FAKE_OMITTED
FAKE_EXPORT const char* pxtone_GetLastError(void) {
  LogCall("pxtone_GetLastError");
  return "fake tune library";
}
#endif
