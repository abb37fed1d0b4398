// What the host back end keeps between calls: the screen, the mouse
// driver, the keyboard buffer and the mode. One instance for the process.
// HostState.cpp begins with the back end's checklist.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/common/CloseRequest.h"
#include "platform/common/FrameBuffer.h"
#include "platform/common/MouseDriver.h"

namespace machine::host {

enum class DisplayMode { Text, Graphics };

// A press older than this is not reported after its release: the loop
// that missed it was not reading the mouse.
constexpr std::uint32_t kClickLatch_ms = 250;

struct TextLine {
  std::string text;  // code page 437
  int foreground = 7;
};

struct HostState {
  DisplayMode mode = DisplayMode::Text;
  FrameBuffer frame;
  MouseDriver mouse;
  std::uint32_t mousePressedAt_ms = 0;  // the latest press, MonotonicMilliseconds
  std::deque<std::string> keys;         // DOS key codes, oldest first
  CloseRequest close;
  std::uint64_t presentedChange = ~std::uint64_t{0};
  int presentedPointerX = -1;
  int presentedPointerY = -1;
  bool presentedPointerVisible = false;
  int textForeground = 7;
  int textBackground = 0;
  // Text mode's line being printed, and the last one ended, each in the
  // foreground it began in: what a DOS prompt in DOSBox shows again.
  TextLine textLine;
  TextLine lastTextLine;
};

HostState& State();

// The keyboard buffer holds what the BIOS buffer held; keys beyond it are
// dropped.
constexpr std::size_t kKeyBufferSize = 15;
void PushKey(const std::string& key);

}  // namespace machine::host
