/*
 * Starts and ends the capture and writer threads as a pair, handing the capture thread a pointer
 * to a writer that must outlive its use.
 */
#include "capture/CaptureThreads.h"

#include "capture/CaptureRecords.h"
#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "platform/MessageIds.h"

bool StartCaptureThreads(CRecordSound& record, CWriteSoundFile& writer)
{
    bool ok = record.CreateThread() && writer.CreateThread();
    return ok && record.PostThreadMessage(WM_RECORD_SETWRITER, 0, std::make_unique<CWriterRecord>(&writer));
}

bool QuitCaptureThreads(CRecordSound& record, CWriteSoundFile& writer)
{
    record.PostThreadMessage(WM_RECORD_QUIT);
    bool recordEnded = record.WaitForEnd(CMessageThread::kEndTimeout);
    // Posted after the wait, so that the close message sent by a stopping recording is queued
    // ahead of the quit.
    writer.PostThreadMessage(WM_WRITE_QUIT);
    bool writerEnded = writer.WaitForEnd(CMessageThread::kEndTimeout);
    return recordEnded && writerEnded;
}
