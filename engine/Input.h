// The pointer and the back key as one frame sees them.
#pragma once

namespace ts {

// What the platform hands the runtime for one frame. Coordinates are on the
// 480 x 800 logical screen; device coordinates are the display's own pixels.
struct InputFrame {
  double x = 0, y = 0;
  double deviceX = 0, deviceY = 0;
  bool down = false;  // the left button (or a finger) is down in this frame
  bool back = false;  // the device back key was released before this frame
};

// The pointer as game objects read it during a frame.
struct Pointer {
  double x = 0, y = 0;              // room point (through the views)
  double screenX = 0, screenY = 0;  // logical screen point
  double deviceX = 0, deviceY = 0;  // raw display pixels
  bool down = false;                // held this frame
  bool pressed = false;             // went down this frame
  bool released = false;            // went up this frame
};

}  // namespace ts
