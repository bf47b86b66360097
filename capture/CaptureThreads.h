#pragma once

class CRecordSound;
class CWriteSoundFile;

// Start-up: runs both threads and tells the capture thread its writer.
bool StartCaptureThreads(CRecordSound& record, CWriteSoundFile& writer);

// Exit: the capture thread quits first (a running recording is stopped and
// its file completed), then the writer; each is waited for at most 5 s.
// False when a thread did not end in time: its object must then be left
// alive (abandoned), never destroyed.
bool QuitCaptureThreads(CRecordSound& record, CWriteSoundFile& writer);
