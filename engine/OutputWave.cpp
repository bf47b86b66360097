/*
 * Builds one WAV file in place from sounds added in time order. The first AddFile copies a whole
 * sound file over the path and opens an appender on it; from then on files, waves and silence go
 * through that appender. Until it exists, silence is dropped and AddWave throws.
 */
#include "engine/OutputWave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "sound/Wave.h"

namespace fs = std::filesystem;

COutputWave::COutputWave(std::string path) : m_path(std::move(path)) {}

COutputWave::~COutputWave() = default;

void COutputWave::AddSilenceUpTo(uint64_t samples)
{
    if (m_appender)
        m_appender->AppendSilenceUpTo(samples);
}

bool COutputWave::AddFile(const std::string& soundFile)
{
    if (m_appender)
        return Appended(m_appender->AppendWaveFile(soundFile));
    std::error_code ec;
    if (!fs::copy_file(soundFile, m_path, fs::copy_options::overwrite_existing, ec)) {
        // The copy's error does not tell which side failed, so the source is probed to name the
        // right file.
        if (::access(soundFile.c_str(), R_OK) != 0)
            throw CTextException("Unable to read " + soundFile + ": " + std::strerror(errno));
        throw CTextException("Unable to write " + m_path + ": " + ec.message());
    }
    // Held in a local until it proves valid, so a failed open leaves m_appender empty.
    auto appender = std::make_unique<CWaveAppender>(m_path);
    if (!appender->IsValid()) {
        SayNotice("Problem with " + m_path + ": " + appender->GetErrorText());
        return false;
    }
    m_appender = std::move(appender);
    return true;
}

bool COutputWave::AddWave(const CWave& sound)
{
    if (!m_appender)
        throw CTextException("Unable to append to " + m_path + ": it holds no sound yet.");
    return Appended(m_appender->AppendWave(sound));
}

bool COutputWave::Appended(bool appended) const
{
    if (!appended)
        SayNotice(m_appender->GetErrorText());
    return appended;
}

uint64_t COutputWave::WriteHeader()
{
    if (!m_appender)
        return 0;
    m_appender->WriteHeader();
    // Two bytes make a sample: 44,100 bytes are 22,050 samples.
    return m_appender->GetHeader().dataSize / 2;
}
