/*
 * Hands an MP3 conversion to the converter, with the collection's progress window and error text.
 */
#include "model/RecordCollection.h"
#include "sound/Mp3Converter.h"

// The leading :: is needed because the member's name hides the free function.
bool CRecordCollection::ConvertToMp3(const std::string& mp3Path)
{
    return ::ConvertToMp3(mp3Path, m_Progress.Window(), m_ErrorText);
}
