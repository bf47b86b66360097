// kestrune-screens OUTDIR [DEMO]: draws the program's windows offscreen into
// PNG files, so the program can be looked at without a display: at scale 1
// (NAME.png) and again at scale 2 (NAME@2x.png, by a second run of itself
// with --scale 2). DEMO is a configuration file, or a folder holding
// forDoruvan.xml and a Custom folder (default: the source tree's
// examples/demo when it exists).
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/AboutBox.h"
#include "app/DisplayDialog.h"
#include "app/HelpWindow.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "ui/ClockVoiceLanguageDlg.h"
#include "ui/MaintenanceDlg.h"
#include "ui/FocusStyle.h"
#include "ui/ProgressWnd.h"
#include "ui/RecordTimesDlg.h"
#include "ui/SpeakTextDlg.h"

namespace fs = std::filesystem;

namespace {

// "" at scale 1, "@2x" at scale 2: the suffix before ".png".
QString g_suffix;

bool Save(QWidget& window, const QString& folder, const char* name)
{
    window.show();
    QApplication::processEvents();
    QString file = QString::fromLatin1(name);
    file.insert(file.lastIndexOf(QLatin1Char('.')), g_suffix);
    const QString path = QDir(folder).filePath(file);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    window.hide();
    return saved;
}

// Copies a demo configuration into the data folder; its path there, or empty.
std::string InstallDemo(const fs::path& demo, const CAppPaths& paths)
{
    std::error_code error;
    const fs::path config = fs::is_directory(demo, error) ? demo / kConfigFileName : demo;
    if (!fs::is_regular_file(config, error))
        return {};
    const fs::path custom = config.parent_path() / "Custom";
    if (fs::is_directory(custom, error))
        fs::copy(custom, paths.customFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 error);
    fs::copy_file(config, paths.configFile, fs::copy_options::overwrite_existing, error);
    return error ? std::string() : paths.configFile;
}

bool SaveMainWindow(const QString& folder, const char* name, const std::string& config)
{
    CRecordCollection collection;
    if (!config.empty() && !collection.Load(config))
        std::fprintf(stderr, "%s\n", collection.GetErrorText().c_str());
    CKestruneDlg dialog(collection);
    // The size a first start gives on a common screen, whatever the
    // offscreen screen's size.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 560)));
    if (auto* list = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(kIdMessageList)); list && list->topLevelItemCount() > 1)
        list->topLevelItem(1)->setSelected(true);
    return Save(dialog, folder, name);
}

} // namespace

// The same drawing at scale 2, by this program run again: the scale is
// fixed when a program starts.
bool DrawAtScaleTwo(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--scale"), QStringLiteral("2")} + arguments);
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

int main(int argc, char* argv[])
{
    const bool scaleTwo = argc > 2 && std::strcmp(argv[1], "--scale") == 0 && std::strcmp(argv[2], "2") == 0;
    if (scaleTwo) {
        qputenv("QT_SCALE_FACTOR", "2");
        g_suffix = QStringLiteral("@2x");
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    } else {
        qunsetenv("QT_SCALE_FACTOR");
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrune-screens OUTDIR [DEMO]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallFocusStyle();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    QTemporaryDir data;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data.path());
    CAppPaths paths = MakeDefaultAppPaths(data.filePath(QStringLiteral("Orvane/Kestrune")).toStdString());
    fs::create_directories(paths.customFolder);
    SetAppPaths(paths);

    bool ok = SaveMainWindow(folder, "main-empty.png", {});
    const fs::path demo = argc > 2 ? fs::path(argv[2]) : fs::path(KESTRUNE_SOURCE_DIR) / "examples" / "demo";
    const std::string config = InstallDemo(demo, paths);
    if (!config.empty())
        ok = SaveMainWindow(folder, "main-demo.png", config) && ok;
    else
        std::printf("no demo configuration at %s\n", demo.string().c_str());

    {
        CProgressWnd progress(nullptr, CKestruneDlg::tr("Recording Creation"));
        progress.SetRange(0, 400, 1);
        progress.SetStatusText("Creating message sounds");
        progress.SetPos(150);
        ok = Save(progress, folder, "progress.png") && ok;
    }
    CAboutBox about;
    ok = Save(about, folder, "about.png") && ok;
    CRecordTimesDlg recordTimes(nullptr, nullptr, nullptr);
    ok = Save(recordTimes, folder, "record-times.png") && ok;
    CRecordCollection collection;
    collection.Load(config); // no demo: every recording shows as unused
    CMaintenanceDlg maintenance(nullptr, collection);
    ok = Save(maintenance, folder, "maintenance.png") && ok;
    CSpeakTextDlg speakText(nullptr, "Welcome");
    ok = Save(speakText, folder, "speak-text.png") && ok;
    CClockVoiceLanguageDlg language(nullptr, paths.customFolder);
    ok = Save(language, folder, "clock-voice-language.png") && ok;
    CDisplayDialog display([] { return std::optional<CDisplaySchedule>(); });
    ok = Save(display, folder, "start-clock-display.png") && ok;
    QWidget owner;
    CHelpWindow& help = CHelpWindow::Instance(&owner);
    help.ShowContents();
    ok = Save(help, folder, "help.png") && ok;
    std::fflush(stdout);
    if (!scaleTwo)
        ok = DrawAtScaleTwo(arguments) && ok;
    return ok ? 0 : 1;
}
