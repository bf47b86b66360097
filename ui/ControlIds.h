#pragma once

// The number of every window and control. Windows and tests find a control
// by its number (see SetControlId), so a value never changes; several windows
// share a number where the control does the same job in each.
enum ControlId : int {
    // Shared by several windows.
    kIdOk = 1,
    kIdDone = 2,
    kIdRecord = 1000,
    kIdLamp = 1048,
    kIdPlayRecording = 1054,

    // The windows themselves.
    kIdAboutBox = 100,
    kIdMainWindow = 102,
    kIdRecordTimesDlg = 136,
    kIdMaintenanceDlg = 137,

    // The progress window.
    kIdProgressCancel = 10,
    kIdProgressText = 11,
    kIdProgressBar = 12,

    // The main window: the schedule and the list.
    kIdStartHour = 1038,
    kIdStartColon = 1061,
    kIdStartMinute = 1039,
    kIdStopHour = 1041,
    kIdStopColon = 1062,
    kIdStopMinute = 1042,
    kIdIntervalMinutes = 1027,
    kIdIntervalSeconds = 1028,
    kIdIntervalSecondsLabel = 1074,
    kIdOutputFile = 1049,
    kIdBrowse = 1050,
    kIdMessageList = 1002,
    kIdDelete = 1016,
    kIdModify = 1017,
    kIdAddAfter = 1026,
    kIdCreate = 1019,
    kIdPlayOutput = 1020,
    // The message editor.
    kIdContentMessage = 1005,
    kIdMessageChoice = 1004,
    kIdContentNextStart = 1006,
    kIdNextStartMinutes = 1043,
    kIdTimingOffset = 1021,
    kIdStartFinish = 1060,
    kIdOffsetMinutes = 1024,
    kIdOffsetSeconds = 1025,
    kIdOffsetDot = 1065,
    kIdOffsetTenths = 1046,
    kIdTimingAfter = 1022,
    kIdAfterChoice = 1008,
    kIdAdd = 1003,
    kIdCancelUpdate = 1007,
    kIdSpokenTimeHint = 1086, // what a spoken time will say
    kIdContentCallUp = 1087,   // a call-up of the start list's entries
    kIdCallUpTemplate = 1088,
    kIdCallUpLanguage = 1089,
    kIdCallUpVoice = 1090,
    kIdTimingBefore = 1091,    // a call-up's lead before each start
    kIdBeforeTime = 1092,
    kIdBeforeTimeLabel = 1095,
    // The voice panel.
    kIdRecordingName = 1001,
    kIdAmplify = 1051,
    kIdDampen = 1055,
    kIdSpeakText = 1080,
    kIdPlayOnTime = 1085, // beside Play: plays the output on the clock

    // Record Times.
    kIdTimeLabel = 1058,
    kIdTimeStepper = 1057,
    kIdRecordSequentially = 1056,
    kIdClockVoiceLanguage = 1081,

    // Maintenance.
    kIdMaintenanceList = 1068,
    kIdMaintenanceDelete = 1069,
    kIdMaintenanceMessages = 1070,
    kIdMaintenanceCustomised = 1071,

    // About.
    kIdLicenceNotice = 1073,
};
