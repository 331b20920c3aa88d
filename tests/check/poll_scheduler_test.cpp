#include "check/poll_scheduler.h"

#include <gtest/gtest.h>

TEST(PollScheduler, Placeholder) {}
