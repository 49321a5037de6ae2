/*
 * Adds one to a shared atomic counter for every allocation that passes through here, then hands
 * the request on to malloc or to SDL's original functions. The counter never goes down, so a
 * caller measures a stretch of work by reading it before and after.
 */
#include "tests/platform/support/allocation_counter.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define NAVAL_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NAVAL_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef NAVAL_COUNT_ALLOCATIONS
#define NAVAL_COUNT_ALLOCATIONS 1
#endif

namespace {

std::atomic<long> g_allocations{0};

// Null until count_sdl_allocations has run; g_sdl_malloc doubles as the mark that the hooks are in
// place.
SDL_malloc_func g_sdl_malloc = nullptr;
SDL_calloc_func g_sdl_calloc = nullptr;
SDL_realloc_func g_sdl_realloc = nullptr;
SDL_free_func g_sdl_free = nullptr;

void* SDLCALL counted_malloc(size_t n) {
  ++g_allocations;
  return g_sdl_malloc(n);
}
void* SDLCALL counted_calloc(size_t n, size_t size) {
  ++g_allocations;
  return g_sdl_calloc(n, size);
}
// Counts each call, even one that shrinks the block or leaves it where it is.
void* SDLCALL counted_realloc(void* p, size_t n) {
  ++g_allocations;
  return g_sdl_realloc(p, n);
}
// SDL replaces its four memory functions together, so free needs a forwarder too.
void SDLCALL plain_free(void* p) { g_sdl_free(p); }

}  // namespace

#if NAVAL_COUNT_ALLOCATIONS
void* operator new(std::size_t n) {
  ++g_allocations;
  // malloc(0) may return null, which would look like a failure here, so at least one byte is
  // requested.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace platform::testing {

bool counting_available() { return NAVAL_COUNT_ALLOCATIONS != 0; }

long allocation_count() { return g_allocations.load(); }

void count_sdl_allocations() {
  if (g_sdl_malloc) return;
  SDL_GetOriginalMemoryFunctions(&g_sdl_malloc, &g_sdl_calloc, &g_sdl_realloc, &g_sdl_free);
  SDL_SetMemoryFunctions(counted_malloc, counted_calloc, counted_realloc, plain_free);
}

}  // namespace platform::testing
