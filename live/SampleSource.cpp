#include "live/SampleSource.h"

#include <cstring>

#include "core/TextException.h"

std::unique_ptr<ISampleSource> OpenSampleSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CTextException("Cannot open " + path + ": " + std::strerror(errno));
    return std::make_unique<CWavSource>(path);
}
