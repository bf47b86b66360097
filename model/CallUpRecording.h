#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Recording.h"

// What a call-up says at one start: the spoken text of each entry and the
// sound file that holds it, worked out before a Create.
struct CCallUpAt {
    std::vector<std::string> names; // of the entries called, for messages
    std::vector<std::string> texts; // as spoken, one per entry
    std::vector<std::string> files; // the spoken texts, in the same order
    float seconds = 0;              // the whole call, pauses included
};

// Every start's call for one call-up message, keyed by the start's value.
struct CCallUpSounds {
    std::map<int64_t, CCallUpAt> byStart;
};

class CProgressDriver;
class CRecordCollection;

// Gives every call-up of a collection its sounds for the starts, speaking
// what is not spoken yet. The speech layer provides it and the front ends
// install it at start, so the engine reaches speech without linking it.
enum class CallUpsPrepared { Done, Refused, Cancelled };
using CallUpPreparer =
    std::function<CallUpsPrepared(const CRecordCollection&, const std::vector<CHighTime>&, CProgressDriver&)>;
void SetCallUpPreparer(CallUpPreparer preparer);
const CallUpPreparer& GetCallUpPreparer();

// "Call-up", or "Call-up 2" and on when that name is taken.
std::string FreeCallUpName(const CRecordCollection& collection);

// Silence between the entries of one start.
inline constexpr float kCallUpPauseSeconds = 0.4f;

// A message that calls up the entries of the start list: M:SS before each
// start it speaks those starting then, from a template. Its sound differs at
// every start; the engine gives it the sounds of a schedule (SetSounds)
// before asking for lengths or sounds. Placed before the start, never after
// another message.
class CCallUpRecording : public CRecording {
public:
    CCallUpRecording(const std::string& name, const std::string& before, const std::string& templateText,
                     const std::string& language, const std::string& voice);
    explicit CCallUpRecording(const std::string& xml);

    std::string GetTaggedText() const override;
    int GetImageIndex() const override { return 2; }
    CHighTimeSpan GetDurationAt(const CHighTime& start) override;
    float GetDuration() override; // the longest call
    bool CreateSound(const CHighTime& start, const std::string& file) override;
    bool IsTimeMessage() const override { return false; }

    std::string GetTemplate() const { return m_Template; }
    std::string GetLanguage() const { return m_Language; }
    std::string GetVoice() const { return m_Voice; }
    // What the message editor's Update changes besides the lead.
    void SetWords(const std::string& templateText, const std::string& language, const std::string& voice);

    void SetSounds(std::shared_ptr<const CCallUpSounds> sounds) { m_sounds = std::move(sounds); }
    // The call at a start, or null when nobody is called then.
    const CCallUpAt* At(const CHighTime& start) const;

private:
    std::string m_Template;
    std::string m_Language;
    std::string m_Voice;
    std::shared_ptr<const CCallUpSounds> m_sounds;
};
