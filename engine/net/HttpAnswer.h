// The notification of a request, the same for every HTTP
// backend: a text answer as an Http event, a picture as ImageLoaded once it
// decodes as a checked PNG or JPEG within the size cap, and a failure as either, empty.
#pragma once
#include <optional>
#include <string>

#include "engine/AsyncEvent.h"
#include "engine/net/Http.h"

namespace ts {

// nullopt when the picture does not decode: the caller reports the failure.
// The decoded picture goes to `sink` (freed when there is none).
std::optional<AsyncEvent> answerEvent(int id, const std::string& url, bool image, long httpStatus, std::string body,
                                      int maxImageSide, const Http::ImageSink& sink);
// The notification of a request that failed (refused, unreachable, an error
// status, a picture that did not decode): an empty answer with status failed.
AsyncEvent failureEvent(int id, const std::string& url, bool image, long httpStatus);

}  // namespace ts
