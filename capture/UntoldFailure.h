#pragma once
#include <mutex>
#include <string>

// A failure a capture thread met with no window to tell: kept until the
// front end asks for it.
class CUntoldFailure {
public:
    void Keep(const std::string& text)
    {
        const std::lock_guard lock(m_mutex);
        m_text = text;
    }
    std::string Text() const
    {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};
