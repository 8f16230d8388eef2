/* Preloaded into a game under test: counts the frames it shows (SDL_RenderPresent for SDL's 2D
 * renderer, SDL_GL_SwapWindow for OpenGL games) and writes, to $PRESENT_SHIM_OUT, the process id,
 * the wall-clock time of the first frame and the running count, so a script outside can time the
 * launch and divide CPU by frames. Built and used by xmoto.sh only. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long frames;
static long long first_ns, last_write_ns;

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void count(void) {
    long long now = now_ns();
    if (++frames == 1) first_ns = now;
    if (frames > 1 && now - last_write_ns < 200000000LL) return;
    last_write_ns = now;
    const char* path = getenv("PRESENT_SHIM_OUT");
    if (!path) return;
    char line[128];
    int n = snprintf(line, sizeof line, "%d %lld %ld\n", (int)getpid(), first_ns, frames);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (write(fd, line, (size_t)n) != n) { /* the next frame writes again */ }
        close(fd);
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    count();
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    count();
}

/* SDL 1.2 games (X-Moto) swap with this one. */
void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    real();
    count();
}
