#pragma once
// Counts heap allocations: every operator new of the program and, once count_sdl_allocations() has
// run (before SDL_Init), every allocation SDL and its libraries make through SDL's allocator.
// Linking this library replaces the global operator new; under the address sanitiser, which brings
// its own, nothing is counted and counting_available() is false.

namespace platform::testing {

bool counting_available();
long allocation_count();
// Routes SDL_malloc, SDL_calloc and SDL_realloc through the counter. Call before any SDL call.
void count_sdl_allocations();

}  // namespace platform::testing
