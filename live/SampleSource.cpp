#include "live/SampleSource.h"

#include <cerrno>
#include <cstring>

#include "core/FileNames.h"
#include "core/TextException.h"

std::unique_ptr<ISampleSource> OpenSampleSource(const std::string& path)
{
    if (const std::string why = WhyNotRegularFile(path); !why.empty())
        throw CTextException("Cannot open " + path + ": " + why);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CTextException("Cannot open " + path + ": " + std::strerror(errno));
    unsigned char head[4] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const bool id3 = std::memcmp(head, "ID3", 3) == 0;
    const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (id3 || frameSync)
        return std::make_unique<CMp3Source>(path);
    return std::make_unique<CWavSource>(path);
}
