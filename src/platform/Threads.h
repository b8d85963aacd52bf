// Whether this build may start threads: UMBRAL_THREADS is 1 or 0, decided here and nowhere
// else. A browser build without shared memory has none; there the work a thread would do
// (the window's start-up, decoding pictures, writing the save, making music) runs on the
// game's own thread instead, spread over the frames where it can be. Defining the macro on
// the compiler's command line chooses either way (a desktop build without threads tests the
// browser's paths).
#pragma once

#ifndef UMBRAL_THREADS
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define UMBRAL_THREADS 0
#else
#define UMBRAL_THREADS 1
#endif
#endif
