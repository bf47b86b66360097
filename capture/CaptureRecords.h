#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/MessageThread.h"
#include "platform/WaveIn.h"

class CWriteSoundFile;

// lParam of WM_RECORD_SETWRITER: the writer thread, not owned.
class CWriterRecord : public CMessageRecord {
public:
    explicit CWriterRecord(CWriteSoundFile* writer) : pWriter(writer) {}
    CWriteSoundFile* pWriter;
};

// lParam of WM_WRITE_OPEN: what the writer needs to create the file.
class COpenRecord : public CMessageRecord {
public:
    std::string fileName; // full path, never cut short
    CWaveFormat format;
    std::array<std::uint8_t, 100> extension{}; // format extension, cbSize bytes used
};
