/*
 * Hands each notice to the sink open on the calling thread, or writes it to stderr.
 */
#include "core/UserNotifier.h"

#include <cstdio>

namespace {

thread_local IUserNotifier* t_sink = nullptr;

void WriteToStderr(const std::string& text, const std::string& title)
{
    if (title.empty())
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

} // namespace

// The outer sink is kept even when `sink` is null, so the destructor can restore it
// unconditionally.
CNoticeScope::CNoticeScope(IUserNotifier* sink) : m_outer(t_sink)
{
    if (sink)
        t_sink = sink;
}

// Scopes must end on their own thread, in reverse order of opening.
CNoticeScope::~CNoticeScope() { t_sink = m_outer; }

void SayNotice(const std::string& text, NoticeIcon icon, const std::string& title)
{
    if (t_sink)
        t_sink->Show(text, icon, title);
    else
        WriteToStderr(text, title);
}
