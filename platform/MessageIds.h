#pragma once

// Thread message ids of the recording protocol, numbered as the original
// platform numbered them so traces and tests read the same.
inline constexpr unsigned WM_USER = 1024;

// Notifications of the sound input device to the thread that opened it.
inline constexpr unsigned MM_WIM_OPEN = 958;
inline constexpr unsigned MM_WIM_CLOSE = 959;
inline constexpr unsigned MM_WIM_DATA = 960; // wParam: device, lParam: the returned CWaveHdr

// To the capture thread.
inline constexpr unsigned WM_RECORD_START = WM_USER + 500;     // lParam: CTextRecord, the file's full path
inline constexpr unsigned WM_RECORD_STOP = WM_USER + 501;
inline constexpr unsigned WM_RECORD_QUIT = WM_USER + 503;
inline constexpr unsigned WM_RECORD_SETWRITER = WM_USER + 504; // lParam: CWriterRecord

// To the writer thread.
inline constexpr unsigned WM_WRITE_OPEN = WM_USER + 700;  // wParam: capture thread id, lParam: COpenRecord
inline constexpr unsigned WM_WRITE_DATA = WM_USER + 701;  // wParam: capture thread id, lParam: CWaveHdr copy
inline constexpr unsigned WM_WRITE_CLOSE = WM_USER + 702;
inline constexpr unsigned WM_WRITE_QUIT = WM_USER + 703;
// A recording could not start; lParam: CTextRecord with the text to show.
inline constexpr unsigned WM_WRITE_FAILED = WM_USER + 705;

// From the writer to the window that asked for the recording (a synchronous
// call of IRecordingNotify here, not a queued message).
inline constexpr unsigned WM_RECORDING_FINISHED = WM_USER + 704;
