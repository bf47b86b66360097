#pragma once
#include <functional>
#include <string>
#include <vector>

#include "speech/ClockPhrases.h"
#include "speech/SpeechVoices.h"

// The clock-voice files already in `folder` (found whatever their letter
// case), which a new clock voice would replace.
std::vector<std::string> ExistingClockVoiceFiles(const std::string& folder);

// Speaks the language's 93 phrases (and its hour words, if any) with the
// voice and writes them into `folder` as the clock voice, each shaped as a
// recording; hour words of an earlier language are removed. Nothing is written
// unless every phrase could be spoken, and files already there are replaced
// only when `replace` is set. `step` is called after each phrase and may
// cancel by returning false. False with the text to show.
bool MakeClockVoice(const CClockLanguage& language, const CSpeechVoice& voice, const std::string& folder,
                    bool replace, std::string& error, const std::function<bool()>& step = {});
