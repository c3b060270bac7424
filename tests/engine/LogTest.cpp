/*
 * Checks that a living LogCapture receives messages in order until its scope ends, and that
 * echoing to stderr writes one line per message. The echo switch is global, so each echo test
 * turns it off again.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/LogCapture.h"

TEST(Log, HooksSeeMessagesInOrderAndCanBeRemoved) {
    engine::LogCapture capture;
    engine::Log::Info("one");
    engine::Log::Error("two");
    {
        engine::LogCapture inner;
        engine::Log::Warning("three");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    engine::Log::Exception("four");
    // The outer capture also received "three", so an inner capture adds a listener and does not
    // replace the outer one.
    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Entries()[1].type, engine::LogType::Error);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"two", "four"}));
}

TEST(Log, EchoWritesOneLinePerMessageBeginningWithItsLevel) {
    engine::Log::SetEchoToStderr(true);
    testing::internal::CaptureStderr();
    engine::Log::Error("first line\nsecond line");
    engine::Log::Warning("plain");
    const std::string out = testing::internal::GetCapturedStderr();
    engine::Log::SetEchoToStderr(false);
    EXPECT_EQ(out, "error: first line\\nsecond line\nwarning: plain\n");
}

TEST(Log, EchoKeepsALineWholeWhenTheMessageHoldsANulByte) {
    engine::Log::SetEchoToStderr(true);
    testing::internal::CaptureStderr();
    engine::Log::Error(std::string_view("a\0b", 3));
    engine::Log::Error("next");
    const std::string out = testing::internal::GetCapturedStderr();
    engine::Log::SetEchoToStderr(false);
    // The length is given because a plain literal would end at the NUL: 11 bytes, then 12.
    EXPECT_EQ(out, std::string("error: a\0b\nerror: next\n", 23));
}
