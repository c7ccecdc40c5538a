/* Counts the frames a program presents through SDL: each call it makes to
 * SDL_RenderPresent, SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects
 * (a window painted in part) adds one to a 64-bit counter kept in the file
 * PRESENT_COUNT_FILE, which a reader may read at any moment. Loaded with
 * LD_PRELOAD by bench/window.sh, so the same count holds for any build.
 * With PRESENT_EXIT_AT=N the program ends once its Nth frame is presented,
 * and the processor time it took from its start to then (all its threads,
 * in ms) is written to PRESENT_CPU_FILE. With PRESENT_CPU_EVERY=1 as well,
 * the file gets a line at each frame instead, as it is presented: that
 * frame's own processor time, from the present before it (the first's from
 * the start), so it can be read while the program runs on.
 *
 *   cc -shared -fPIC -O2 present_count.c -o present_count.so -ldl
 *   PRESENT_COUNT_FILE=/tmp/n LD_PRELOAD=./present_count.so PROGRAM... */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Rect SDL_Rect;

static volatile uint64_t* counter(void) {
    static volatile uint64_t* at;
    static int tried;
    if (!tried) {
        tried = 1;
        const char* path = getenv("PRESENT_COUNT_FILE");
        int fd = path ? open(path, O_RDWR | O_CREAT | O_TRUNC, 0644) : -1;
        if (fd >= 0 && ftruncate(fd, sizeof(uint64_t)) == 0) {
            void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (p != MAP_FAILED) at = p;
        }
        if (fd >= 0) close(fd);
    }
    return at;
}

static double ms(struct timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

static double cpu_ms(void) {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return ms(u.ru_utime) + ms(u.ru_stime);
}

/* With PRESENT_CPU_EVERY, each frame's time as it is presented. */
static void every(double now) {
    static FILE* f;
    static int tried;
    static double last;
    if (!tried) {
        tried = 1;
        const char* path = getenv("PRESENT_CPU_FILE");
        f = getenv("PRESENT_CPU_EVERY") && path ? fopen(path, "w") : NULL;
    }
    if (!f) return;
    fprintf(f, "%.3f\n", now - last);
    fflush(f);
    last = now;
}

/* After the frame is out: the count reached, the time is written and the
 * program ends. */
static void presented(void) {
    static uint64_t frames;
    const char* exitAt = getenv("PRESENT_EXIT_AT");
    if (!exitAt) return;
    const double now = cpu_ms();
    every(now);
    if (++frames < strtoull(exitAt, NULL, 10)) return;
    const char* path = getenv("PRESENT_CPU_FILE");
    FILE* f = path && !getenv("PRESENT_CPU_EVERY") ? fopen(path, "w") : NULL;
    if (f) {
        fprintf(f, "%.3f\n", now);
        fclose(f);
    }
    _exit(0);
}

static void count(void) {
    volatile uint64_t* at = counter();
    if (at) *at += 1;
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*real)(SDL_Renderer*);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    count();
    real(r);
    presented();
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static int (*real)(SDL_Window*);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    count();
    const int ok = real(w);
    presented();
    return ok;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
    static int (*real)(SDL_Window*, const SDL_Rect*, int);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    count();
    const int ok = real(w, rects, n);
    presented();
    return ok;
}
