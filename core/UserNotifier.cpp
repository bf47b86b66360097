#include "core/UserNotifier.h"

#include <cstdio>

namespace {

class StderrNotifier : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon, const std::string& title) override
    {
        if (title.empty())
            std::fprintf(stderr, "%s\n", text.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
};

StderrNotifier g_stderrNotifier;
IUserNotifier* g_notifier = &g_stderrNotifier;
thread_local IUserNotifier* t_operationSink = nullptr;

} // namespace

void SetUserNotifier(IUserNotifier* notifier)
{
    g_notifier = notifier ? notifier : &g_stderrNotifier;
}

IUserNotifier& GetUserNotifier() { return *g_notifier; }

CNoticeScope::CNoticeScope(IUserNotifier* sink) : m_outer(t_operationSink)
{
    if (sink)
        t_operationSink = sink;
}

CNoticeScope::~CNoticeScope() { t_operationSink = m_outer; }

void ShowMessage(const std::string& text, NoticeIcon icon, const std::string& title)
{
    (t_operationSink ? t_operationSink : g_notifier)->Show(text, icon, title);
}
