// The notification of a request, the same for every HTTP
// backend: a text answer as an Http event, a picture as ImageLoaded once it
// decodes as a checked PNG or JPEG within the size cap, and a failure as either, empty.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/AsyncEvent.h"
#include "engine/net/Http.h"

namespace ts {

// nullopt when the picture does not decode: the caller reports the failure.
// The decoded picture goes to `sink` (freed when there is none).
std::optional<AsyncEvent> answerEvent(int id, const std::string& url, bool image, long httpStatus, std::string body,
                                      const Http::Limits& limits, const Http::ImageSink& sink);
// The body of a picture answer decoded as every backend decodes it (checked,
// within the cap, scaled down to the fit); null when it does not decode.
// Safe to call on a worker thread.
SDL_Surface* decodeAnswerPicture(std::string_view body, const Http::Limits& limits);
// The notification of a decoded picture (null: a failure); the picture goes
// to `sink` (freed when there is none).
AsyncEvent pictureEvent(int id, const std::string& url, SDL_Surface* picture, long httpStatus,
                        const Http::ImageSink& sink);
// The notification of a request that failed (refused, unreachable, an error
// status, a picture that did not decode): an empty answer with status failed.
AsyncEvent failureEvent(int id, const std::string& url, bool image, long httpStatus);

}  // namespace ts
