// Whether the engine may hand slow work (opening the sound device, decoding
// the next pictures) to a worker thread. A web build without threads does the
// same work in place, on the game thread.
#pragma once

namespace ts {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace ts
