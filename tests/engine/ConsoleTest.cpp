/*
 * Checks that lines go to standard output by default, to a sink while one is set, and to standard
 * output again after a null sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.h"

namespace {

TEST(Console, DefaultSinkWritesLinesToStdoutAndNullSinkRestoresIt)
{
    engine::Console console;
    ::testing::internal::CaptureStdout();
    console.print("one");
    std::vector<std::string> captured;
    console.setSink([&](std::string_view line) { captured.emplace_back(line); });
    console.print("two");
    console.setSink(nullptr);
    // The explicit length carries the embedded NUL; the capture is 4 + 6 + 1 = 11 bytes.
    console.print(std::string_view("thr\0ee", 6));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string("one\nthr\0ee\n", 11));
    EXPECT_EQ(captured, (std::vector<std::string>{"two"}));
}

}  // namespace
