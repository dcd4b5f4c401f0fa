/*
 * Checks the text form shared by diagnostics and failed checks, and where a failed check says it
 * came from. A passing check does nothing, while a failing one raises an assertion error that
 * carries the diagnostic text and a trace of the calling line.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace {

TEST(DiagnosticTest, LinesAndFailedChecksTakeTheOwnerMethodTextShape)
{
    EXPECT_EQ(layer::diagnostic("ToolCom", "setNodeGray", "node is null"), "<ToolCom | setNodeGray - node is null");
    EXPECT_NO_THROW(layer::check(true, "ToolCom", "setNodeGray", "node is null"));
    try {
        layer::check(false, "ToolCom", "setNodeGray", "node is null");
        FAIL() << "no assertion error";
    } catch (const rt::AssertionError& error) {
        // Searching backwards from position 0 can match only at index 0, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(error.what()).rfind("<ToolCom | setNodeGray - node is null", 0), 0u) << error.what();
    }
}

TEST(DiagnosticTest, AFailedCheckIsTracedFromItsCaller)
{
    const std::string caller = std::source_location::current().function_name();
    // The offset counts down to the failing check, so both lines must move together.
    const int line = __LINE__ + 2;
    try {
        layer::check(false, "ToolCom", "setNodeGray", "node is null");
        FAIL() << "no assertion error";
    } catch (const rt::AssertionError& error) {
        EXPECT_EQ(error.trace(), "stack traceback:\n\tDiagnosticTest.cpp:" + std::to_string(line) + ": in " + caller);
    }
}

}  // namespace
