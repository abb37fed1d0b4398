// The mouse driver both machines run, driven by events as the host's
// window delivers them.
#include <gtest/gtest.h>

#include "platform/common/MouseDriver.h"

namespace {

// Calls the driver directly on the state the test holds, with no simulated machine or script
// around it.
machine::RegisterBlock Call(machine::MouseDriver* m, std::uint16_t function) {
  machine::RegisterBlock in, out;
  in.ax = function;
  machine::MouseDriverCall(m, in, &out);
  return out;
}

// A press is held until a read reports it, so a click shorter than the gap between reads is not
// lost; that read uses it up.
TEST(MouseDriver, AClickBetweenTwoReadsIsSeenOnce) {
  machine::MouseDriver m;
  machine::MousePress(&m, machine::kLeftButton);
  machine::MouseRelease(&m, machine::kLeftButton);
  EXPECT_EQ(Call(&m, 3).bx, 1);
  EXPECT_EQ(Call(&m, 3).bx, 0);

  machine::MousePress(&m, machine::kLeftButton);
  machine::MouseRelease(&m, machine::kLeftButton);
  machine::MouseForgetPresses(&m);  // too long ago
  EXPECT_EQ(Call(&m, 3).bx, 0);
}

TEST(MouseDriver, ShowsNeverRiseAboveHidesAndAResetHides) {
  machine::MouseDriver m;
  EXPECT_EQ(Call(&m, 0).bx, 2);
  EXPECT_FALSE(machine::MouseCursorVisible(m));
  // Two shows count as one, so the single hide below is enough to hide the pointer.
  Call(&m, 1);
  Call(&m, 1);
  EXPECT_TRUE(machine::MouseCursorVisible(m));
  Call(&m, 2);
  EXPECT_FALSE(machine::MouseCursorVisible(m));
  Call(&m, 1);
  Call(&m, 0);
  EXPECT_FALSE(machine::MouseCursorVisible(m));
}

TEST(MouseDriver, WithoutADriverAResetFindsNoButtons) {
  machine::MouseDriver m;
  // Calls are still answered, but with zeros in AX and BX.
  m.installed = false;
  EXPECT_EQ(Call(&m, 0).bx, 0);
  EXPECT_EQ(Call(&m, 0).ax, 0);
}

}  // namespace
