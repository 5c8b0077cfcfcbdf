// A preloaded library that times a game from outside, without its co-operation: every buffer swap
// (SDL 2's SDL_GL_SwapWindow, SDL 1.2's SDL_GL_SwapBuffers) is logged with the wall time since
// launch, the process's CPU time (all its threads, the software rasteriser's included), its
// resident set and peak resident set, and the heap in use. Settings come from the environment:
//   SWAP_CLOCK_LOG=FILE        where the lines go (required; nothing is done without it)
//   SWAP_CLOCK_T0=SECONDS      the launch moment on the realtime clock (bash: $EPOCHREALTIME)
//   SWAP_CLOCK_QUIT_AFTER=S    end the process S seconds after launch (at a swap)
//   SWAP_CLOCK_QUIT_AT=N       end the process right after swap N
//   SWAP_CLOCK_KEY_AT=N        (SDL 2) queue a space key press just before swap N: skips an intro
//   SWAP_CLOCK_DUMP=N[,N...]   save the picture of swap N as FILE.N.ppm, to check what it showed
// Log line: swap index, wall seconds since launch, CPU seconds, RSS KiB, peak RSS KiB, heap KiB.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <malloc.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

static FILE* g_log;
static double g_t0;
static double g_quitAfter = -1.0;
static long g_quitAt = -1;
static long g_keyAt = -1;
static long g_swaps;
static char g_dump[256];

static double RealSeconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static double CpuSeconds(void) {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

static void ReadMemory(long* rssKiB, long* peakKiB) {
    *rssKiB = *peakKiB = 0;
    FILE* f = fopen("/proc/self/status", "r");
    if (!f) return;
    char line[256];
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0) *peakKiB = atol(line + 6);
        if (strncmp(line, "VmRSS:", 6) == 0) *rssKiB = atol(line + 6);
    }
    fclose(f);
}

__attribute__((constructor)) static void Start(void) {
    const char* path = getenv("SWAP_CLOCK_LOG");
    if (!path) return;
    g_log = fopen(path, "a");
    const char* t0 = getenv("SWAP_CLOCK_T0");
    g_t0 = t0 ? atof(t0) : RealSeconds();
    const char* quit = getenv("SWAP_CLOCK_QUIT_AFTER");
    if (quit) g_quitAfter = atof(quit);
    const char* quitAt = getenv("SWAP_CLOCK_QUIT_AT");
    if (quitAt) g_quitAt = atol(quitAt);
    const char* key = getenv("SWAP_CLOCK_KEY_AT");
    if (key) g_keyAt = atol(key);
    const char* dump = getenv("SWAP_CLOCK_DUMP");
    if (dump) snprintf(g_dump, sizeof g_dump, ",%s,", dump);
}

// SDL 2's key event, laid out as SDL_KeyboardEvent; only the fields a game reads are set.
struct KeyEvent {
    uint32_t type, timestamp, windowID;
    uint8_t state, repeat, padding2, padding3;
    int32_t scancode, sym;
    uint16_t mod;
    uint32_t unused;
    uint8_t rest[64];
};

static void QueueSpaceKey(void) {
    int (*push)(void*) = (int (*)(void*))dlsym(RTLD_DEFAULT, "SDL_PushEvent");
    if (!push) return;
    struct KeyEvent e;
    memset(&e, 0, sizeof e);
    e.type = 0x300;  // SDL_KEYDOWN
    e.state = 1;
    e.scancode = 44;  // SDL_SCANCODE_SPACE
    e.sym = ' ';
    push(&e);
    e.type = 0x301;  // SDL_KEYUP
    e.state = 0;
    push(&e);
}

static void DumpFrame(long index) {
    char want[32];
    snprintf(want, sizeof want, ",%ld,", index);
    if (!strstr(g_dump, want)) return;
    void (*readPixels)(int, int, int, int, unsigned, unsigned, void*) =
        (void (*)(int, int, int, int, unsigned, unsigned, void*))dlsym(RTLD_DEFAULT, "glReadPixels");
    void (*getIntegerv)(unsigned, int*) = (void (*)(unsigned, int*))dlsym(RTLD_DEFAULT, "glGetIntegerv");
    if (!readPixels || !getIntegerv) return;
    int viewport[4] = {0, 0, 0, 0};
    getIntegerv(0x0BA2 /* GL_VIEWPORT */, viewport);
    const int w = viewport[2], h = viewport[3];
    if (w <= 0 || h <= 0) return;
    unsigned char* pixels = malloc((size_t)w * h * 3);
    if (!pixels) return;
    readPixels(0, 0, w, h, 0x1907 /* GL_RGB */, 0x1401 /* GL_UNSIGNED_BYTE */, pixels);
    char path[4200];
    snprintf(path, sizeof path, "%s.%ld.ppm", getenv("SWAP_CLOCK_LOG"), index);
    FILE* f = fopen(path, "wb");
    if (f) {
        fprintf(f, "P6\n%d %d\n255\n", w, h);
        for (int y = h - 1; y >= 0; --y) fwrite(pixels + (size_t)y * w * 3, 1, (size_t)w * 3, f);
        fclose(f);
    }
    free(pixels);
}

static void BeforeSwap(void) {
    if (!g_log) return;
    ++g_swaps;
    if (g_swaps == g_keyAt) QueueSpaceKey();
    DumpFrame(g_swaps);
}

static void AfterSwap(void) {
    if (!g_log) return;
    long rss, peak;
    ReadMemory(&rss, &peak);
    struct mallinfo2 heap = mallinfo2();
    const double wall = RealSeconds() - g_t0;
    fprintf(g_log, "%ld %.6f %.6f %ld %ld %zu\n", g_swaps, wall, CpuSeconds(), rss, peak,
            (heap.uordblks + heap.hblkhd) / 1024);
    if ((g_quitAfter >= 0.0 && wall >= g_quitAfter) || g_swaps == g_quitAt) {
        fprintf(g_log, "quit\n");
        fclose(g_log);
        g_log = NULL;
        _exit(0);
    }
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    BeforeSwap();
    real(window);
    AfterSwap();
}

void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    BeforeSwap();
    real();
    AfterSwap();
}
