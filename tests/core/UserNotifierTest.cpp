#include <gtest/gtest.h>

#include <thread>

#include "core/UserNotifier.h"
#include "tests/support/TestSupport.h"

namespace {

// A sink belongs to the thread that opened it: what another thread says (a
// Create in the background) never reaches it, and that thread's own scope
// gets it instead. Scopes nest and give the outer sink back.
TEST(NoticeScope, ASinkHearsOnlyItsOwnThread)
{
    RecordingNotifier window;
    std::string problem;
    std::thread background([&problem] {
        CLastProblem held(problem);
        const CNoticeScope scope(&held);
        SayNotice("Recording \"B\" overlaps \"A\"", NoticeIcon::Warning);
        SayNotice("Recording will start with a silence", NoticeIcon::Information);
    });
    background.join();
    EXPECT_TRUE(window.notices.empty());
    EXPECT_EQ(problem, "Recording \"B\" overlaps \"A\"") << "information is not a problem";

    {
        RecordingNotifier operation;
        SayNotice("inner", NoticeIcon::Error, "Error");
        ASSERT_EQ(operation.notices.size(), 1u);
        EXPECT_EQ(operation.notices[0].title, "Error");
    }
    ShowMessage(CNotice{"outer", NoticeIcon::Information, ""});
    ASSERT_EQ(window.Texts(), std::vector<std::string>{"outer"});
    EXPECT_EQ(window.notices[0].icon, NoticeIcon::Information);
}

} // namespace
