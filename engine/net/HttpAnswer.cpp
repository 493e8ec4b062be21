/*
 * Builds the event that reports a request's outcome. answerEvent() packs text directly and sends
 * picture bytes through decodeAnswerPicture() and pictureEvent(); failureEvent() makes the empty
 * counterpart. Numbers are stored as doubles throughout.
 */
#include "engine/net/HttpAnswer.h"

#include <SDL.h>

#include "engine/gfx/PictureDecoder.h"

namespace ts {

std::optional<AsyncEvent> answerEvent(int id, const std::string& url, bool image, long httpStatus, std::string body,
                                      const Http::Limits& limits, const Http::ImageSink& sink) {
  AsyncEvent e;
  e.fields["id"] = static_cast<double>(id);
  e.fields["status"] = 0.0;
  e.fields["url"] = url;
  if (!image) {
    e.kind = AsyncEvent::Kind::Http;
    e.fields["http_status"] = static_cast<double>(httpStatus);
    // `body` was taken by value, so a large answer is moved into the event, not copied again.
    e.fields["result"] = std::move(body);
    return e;
  }
  SDL_Surface* picture = decodeAnswerPicture(body, limits);
  if (!picture) return std::nullopt;
  return pictureEvent(id, url, picture, httpStatus, sink);
}

SDL_Surface* decodeAnswerPicture(std::string_view body, const Http::Limits& limits) {
  return decodePictureFitted(body, limits.maxImageSide, limits.fitSide);
}

AsyncEvent pictureEvent(int id, const std::string& url, SDL_Surface* picture, long httpStatus,
                        const Http::ImageSink& sink) {
  if (!picture) return failureEvent(id, url, true, httpStatus);
  AsyncEvent e;
  e.fields["id"] = static_cast<double>(id);
  e.fields["status"] = 0.0;
  e.fields["url"] = url;
  e.kind = AsyncEvent::Kind::ImageLoaded;
  e.fields["width"] = static_cast<double>(picture->w);
  e.fields["height"] = static_cast<double>(picture->h);
  // The sink takes ownership and may free the picture, so its size is read above, before this
  // call.
  if (sink)
    sink(id, picture);
  else
    SDL_FreeSurface(picture);
  return e;
}

AsyncEvent failureEvent(int id, const std::string& url, bool image, long httpStatus) {
  AsyncEvent e;
  e.fields["id"] = static_cast<double>(id);
  e.fields["status"] = -1.0;  // failed (0: came through)
  e.fields["url"] = url;
  // The kind still follows what was asked for, so a failed picture arrives as ImageLoaded with
  // size 0 by 0.
  if (image) {
    e.kind = AsyncEvent::Kind::ImageLoaded;
    e.fields["width"] = 0.0;
    e.fields["height"] = 0.0;
  } else {
    e.kind = AsyncEvent::Kind::Http;
    e.fields["http_status"] = static_cast<double>(httpStatus);
    e.fields["result"] = std::string();
  }
  return e;
}

}  // namespace ts
