// A fresh default simulated machine for each probe test; tests then script
// the BIOS answers they need through sim::SimHardware().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hardware/ProbeCache.h"
#include "platform/sim/SimBios.h"
#include "platform/sim/SimHardware.h"

class BiosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sim::SimConfigureHardware({}, &error)) << error;
  }
  sim::SimBios& bios() { return sim::SimHardware(); }
  zym::ProbeCache cache;
};
