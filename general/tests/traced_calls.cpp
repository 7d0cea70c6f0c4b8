// Traced functions whose entries the golden error files hold. Their line numbers are part of the
// golden files: append new functions at the end.
#include "error_test_support.h"

#include "general/trace.h"

namespace velk_test
{

// These functions each drive one path through the trace macros, from a nested call chain to a lone
// dump line. TracedOuter calls Middle, which calls Helper and then Leaf. With the error handler
// present, a null name fails the condition in Leaf, and both callers then see the pending status
// and leave through their own error sections.
static bool Helper()
{
    VELK_TRACE_FUNCTION("CTraceFixture::Helper()");
    VELK_RETURN(true);
}

static bool Leaf(const char* name)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Leaf()");
    if (!VELK_REQUIRE(name != NULL))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(true);
}

static bool Middle(const char* name)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Middle()");
    Helper();
    const bool ok = Leaf(name);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    VELK_RETURN(ok);
}

bool TracedOuter(const char* name)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Outer()");
    const bool ok = Middle(name);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    VELK_RETURN(ok);
}

bool TracedRaise(const char* text)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Raise()");
    VELK_RAISE(text);
    VELK_ERROR_RETURN(false);
}

bool TracedDataError(const char* text)
{
    VELK_TRACE_FUNCTION("CTraceFixture::ReadReply()");
    VELK_DATA_ERROR(text);
    // The recovering exit clears status 2 after the error section, so the caller gets a plain
    // false with no error pending.
    if (VELK_FAILED())
        VELK_ERROR_RETURN_RECOVER(false);
    VELK_RETURN(true);
}

int TracedDeep(int depth)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Deep()");
    // A depth of 2 nests three frames and returns 2; zero or less ends the recursion with 0.
    if (depth > 0)
        VELK_RETURN(TracedDeep(depth - 1) + 1);
    VELK_RETURN(0);
}

void TracedMessage(const char* text)
{
    VELK_TRACE_FUNCTION("CTraceFixture::Message()");
    VELK_TRACE_MSG(text);
}

void TracedDump(const char* text)
{
    VELK_DUMP(text);
}

bool TracedFallThrough()
{
    // No error is raised before the error section, so reaching it is itself reported, as a "Fall
    // through error".
    VELK_TRACE_FUNCTION("CTraceFixture::FallThrough()");
    VELK_ERROR_RETURN(false);
}

} // namespace velk_test
