/*
 * Checks how the ending of an output name, in either letter case, decides between WAV, MP3 and
 * other output, and which WAV path belongs to it.
 */
#include "core/OutputName.h"

#include <gtest/gtest.h>

TEST(OutputName, WavNamesAreWrittenDirectlyOthersGoThroughTheirWav)
{
    struct Case {
        const char* output;
        bool wav;
        bool mp3;
        // The last three characters give way to "wav" whatever they are, so "notes.text" turns
        // into "notes.twav"; a WAV name stays as it is.
        const char* wavPath;
    } cases[] = {
        {"/data/show.wav", true, false, "/data/show.wav"},
        {"/data/show.WAV", true, false, "/data/show.WAV"},
        {"/data/show.mp3", false, true, "/data/show.wav"},
        {"/data/schedule.MP3", false, true, "/data/schedule.wav"},
        {"/data/schedule.mp4", false, false, "/data/schedule.wav"},
        {"/data/notes.text", false, false, "/data/notes.twav"},
        {"/data/ab", false, false, "/data/wav"}, // never reaches into the folder name
        {"x", false, false, "wav"},
        {".wav", true, false, ".wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWavOutputName(c.output), c.wav) << c.output;
        EXPECT_EQ(IsMp3OutputName(c.output), c.mp3) << c.output;
        EXPECT_EQ(GetOutputWavPath(c.output), c.wavPath) << c.output;
    }
}
