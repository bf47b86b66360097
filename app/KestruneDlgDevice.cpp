// The ALSA device that Record and Play on time use: chosen in the File menu,
// remembered, and named in plain words when it cannot be opened.
#include <QInputDialog>
#include <QSettings>
#include <QStatusBar>

#include "app/KestruneDlg.h"
#include "core/UserNotifier.h"
#include "platform/SoundDevice.h"

namespace {

const QString kDeviceKey = QStringLiteral("Settings/SoundDevice");

// QSettings cannot be copied. Returning the temporary directly works because C++17 builds it in
// the caller's place; a named local could not be returned this way.
QSettings Profile()
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
}

QString Device()
{
    return QString::fromStdString(GetSoundDeviceName());
}

} // namespace

void CKestruneDlg::RestoreSoundDevice()
{
    const QString saved = Profile().value(kDeviceKey).toString();
    // A key that was never written reads as an empty string, and the device name then stays as it
    // was.
    if (!saved.isEmpty())
        SetSoundDeviceName(saved.toStdString());
}

void CKestruneDlg::UseSoundDevice(const std::string& name)
{
    SetSoundDeviceName(name);
    // What is stored and shown is the name read back after setting it, not the argument.
    Profile().setValue(kDeviceKey, Device());
    m_statusBar->showMessage(tr("Recording and playing on time use the ALSA device \"%1\".").arg(Device()));
}

void CKestruneDlg::OnSoundDevice()
{
    QStringList devices;
    for (const std::string& name : ListSoundDevices())
        devices << QString::fromStdString(name);
    // The current device may be a typed name that the listing lacks. Putting it first keeps
    // indexOf below from giving -1, so the dialog opens on it.
    if (!devices.contains(Device()))
        devices.prepend(Device());
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, tr("Sound Device"),
                                                 tr("ALSA device to record from and to play on time:"), devices,
                                                 static_cast<int>(devices.indexOf(Device())), true, &ok);
    // Cancel, or a name of blanks only, changes nothing.
    if (ok && !chosen.trimmed().isEmpty())
        UseSoundDevice(chosen.trimmed().toStdString());
}

std::string CKestruneDlg::SoundInputProblem(const std::string& reason)
{
    // Both values go into one arg call, so a "%2" inside the device name is not taken for a place
    // marker.
    return tr("No sound input could be opened on the ALSA device \"%1\" (%2). Connect a microphone, or choose "
              "another device with File > Sound device.")
        .arg(Device(), QString::fromStdString(reason))
        .toStdString();
}

std::string CKestruneDlg::SoundOutputProblem(const std::string& reason)
{
    return tr("No sound output could be opened on the ALSA device \"%1\" (%2). Connect speakers or headphones, or "
              "choose another device with File > Sound device.")
        .arg(Device(), QString::fromStdString(reason))
        .toStdString();
}
