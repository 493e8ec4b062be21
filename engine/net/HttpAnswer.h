// The notification of a request that came through, the same for every HTTP
// backend: a text answer as an Http event, a picture as ImageLoaded once it
// decodes as a checked PNG or JPEG within the size cap.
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

}  // namespace ts
