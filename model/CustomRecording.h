#pragma once
#include <string>

#include "model/Recording.h"

// A message whose content is a voice recording: "<custom folder>/<name>.wav".
class CCustomRecording : public CRecording {
public:
    CCustomRecording(const std::string& name, const std::string& followMsgName);
    CCustomRecording(const std::string& name, bool finishAtTime, const std::string& timing);
    explicit CCustomRecording(const std::string& xml);

    std::string GetTaggedText() const override;
    int GetImageIndex() const override;
    float GetDuration() override;
    uint64_t GetSamplesAt(const CHighTime& start) override;
    bool CreateSound(const CHighTime& moment, const std::string& file) override;
    bool IsTimeMessage() const override { return false; }
    virtual std::string GetFileName() const;

private:
    std::string m_CustomFolder; // taken when the message is made
};
