#pragma once
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"
#include "tests/support/TestSupport.h"
#include "ui/ComboBoxText.h"
#include "ui/ListCtrlEx.h"

// The main window with its file dialogs and file opener answered by the
// test: each question is noted and gets the answer set beforehand (empty:
// cancelled).
class CTestDlg : public CKestruneDlg {
public:
    using CKestruneDlg::CKestruneDlg;

    struct SaveQuestion {
        QString title;
        std::string initial;
        QString filter;
        QString defaultSuffix;
    };
    std::vector<SaveQuestion> saveQuestions;
    std::string saveAnswer;
    std::vector<QString> folderQuestions;
    std::string folderAnswer;
    std::vector<std::string> questions; // the texts of the questions asked
    bool questionAnswer = true;         // the user goes on
    std::vector<std::string> opened;
    std::string playerAnswer; // empty: a player took the file
    std::optional<int> minutesAnswer; // nothing: cancelled
    std::optional<ProceedAnswer> wayAnswer; // for a three-way question; nothing: as questionAnswer says
    std::vector<QTime> timeQuestions;       // the times suggested
    std::optional<QTime> timeAnswer;        // nothing: cancelled
    bool realPlayer = false;
    bool realDialogs = false; // the platform's dialogs, answered by the test through their widgets

protected:
    std::string AskSaveFileName(const QString& title, const std::string& initial, const QString& filter,
                                const QString& defaultSuffix) override
    {
        saveQuestions.push_back({title, initial, filter, defaultSuffix});
        if (realDialogs)
            return CKestruneDlg::AskSaveFileName(title, initial, filter, defaultSuffix);
        return saveAnswer;
    }
    std::string AskFolder(const QString& caption, bool mayMake) override
    {
        folderQuestions.push_back(caption);
        if (realDialogs)
            return CKestruneDlg::AskFolder(caption, mayMake);
        return folderAnswer;
    }
    bool AskToProceed(const QString& title, const QString& text, const QString& proceed, const QString& keep) override
    {
        questions.push_back(text.toStdString());
        if (realDialogs)
            return CKestruneDlg::AskToProceed(title, text, proceed, keep);
        return questionAnswer;
    }
    ProceedAnswer AskToProceed(const QString& title, const QString& text, const QString& proceed,
                               const QString& otherWay, const QString& keep) override
    {
        questions.push_back(text.toStdString());
        if (realDialogs)
            return CKestruneDlg::AskToProceed(title, text, proceed, otherWay, keep);
        return wayAnswer.value_or(questionAnswer ? ProceedAnswer::Proceed : ProceedAnswer::Keep);
    }
    std::optional<int> AskMinutes(const QString&, const QString&) override { return minutesAnswer; }
    std::optional<QTime> AskTimeOfDay(const QString&, const QString&, QTime suggested) override
    {
        timeQuestions.push_back(suggested);
        return timeAnswer;
    }
    std::string OpenWithPlayer(const std::string& path) override
    {
        opened.push_back(path);
        if (realPlayer)
            return CKestruneDlg::OpenWithPlayer(path);
        return playerAnswer;
    }
};

// Answers the next message box with one of its buttons as soon as it is up,
// noting what it said and which button Enter would have pressed.
class NextQuestion {
public:
    explicit NextQuestion(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }
    bool asked = false;
    std::string text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (asked || !box)
            return;
        asked = true;
        m_timer.stop();
        text = box->text().toStdString();
        defaultButton = box->standardButton(box->defaultButton());
        box->button(m_answer)->click();
    }
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// One machine's folders, made the program's for the life of the object: a
// data folder with its Custom folder and configuration file, the stock
// sounds of the source tree, and the test's own folder as the program's.
class MachineFolders {
public:
    MachineFolders() : m_saved(GetAppPaths()) { Use("here"); }
    ~MachineFolders() { SetAppPaths(m_saved); }

    // Switches to another, empty data folder.
    void Use(const std::string& name)
    {
        CAppPaths paths;
        paths.dataFolder = m_dir / name;
        paths.customFolder = paths.dataFolder + "/Custom";
        paths.configFile = paths.dataFolder + "/" + kConfigFileName;
        paths.soundsFolder = std::string(KESTRUNE_SOURCE_DIR) + "/sounds";
        paths.programFolder = GetProgramFolder(); // <build>/bin, beside the encoder library
        std::filesystem::create_directories(paths.customFolder);
        SetAppPaths(paths);
    }
    std::string Custom(const std::string& name) const { return GetAppPaths().customFolder + "/" + name; }
    std::string Scratch(const std::string& name) const { return m_dir / name; }

private:
    CAppPaths m_saved;
    ScratchDir m_dir;
};

// A window over a collection, and the ways a user reaches its controls.
class MainWindowTest : public ::testing::Test {
protected:
    CTestDlg& Window()
    {
        if (!m_dlg)
            m_dlg = std::make_unique<CTestDlg>(m_collection);
        return *m_dlg;
    }
    template <class T>
    T* Item(int id)
    {
        return qobject_cast<T*>(Window().GetDlgItem(id));
    }
    QPushButton* Button(int id) { return Item<QPushButton>(id); }
    void Click(int id) { Item<QAbstractButton>(id)->click(); }
    bool Enabled(int id) { return Window().GetDlgItem(id)->isEnabled(); }
    void SetField(int id, const std::string& text) { Item<QLineEdit>(id)->setText(QString::fromStdString(text)); }
    void Choose(int comboId, const std::string& entry)
    {
        QComboBox* box = Item<QComboBox>(comboId);
        const int index = FindStringExact(box, entry);
        ASSERT_GE(index, 0) << entry;
        box->setCurrentIndex(index);
    }
    std::vector<std::string> Entries(int comboId)
    {
        std::vector<std::string> entries;
        QComboBox* box = Item<QComboBox>(comboId);
        for (int i = 0; i < box->count(); ++i)
            entries.push_back(box->itemText(i).toStdString());
        return entries;
    }
    bool Offers(int comboId, const std::string& entry) { return FindStringExact(Item<QComboBox>(comboId), entry) >= 0; }
    CListCtrlEx* List() { return Item<CListCtrlEx>(kIdMessageList); }
    std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            names.push_back(List()->GetItemText(row, 0).toStdString());
        return names;
    }
    int RowOf(const std::string& name)
    {
        for (int row = 0; row < List()->GetItemCount(); ++row)
            if (List()->GetItemText(row, 0).toStdString() == name)
                return row;
        return -1;
    }
    // Selects rows by name, the last one being the selection mark, as a
    // user's clicks would.
    void SelectRows(std::initializer_list<const char*> names)
    {
        List()->clearSelection();
        for (const char* name : names) {
            const int row = RowOf(name);
            ASSERT_GE(row, 0) << name;
            List()->setCurrentItem(List()->topLevelItem(row), 0, QItemSelectionModel::Select);
        }
        Window().UpdateControls();
    }
    void Record(const std::string& name, int milliseconds) { WriteSilentWav(m_folders.Custom(name + ".wav"), milliseconds); }

    MachineFolders m_folders;
    RecordingNotifier m_notices;
    CRecordCollection m_collection;
    std::unique_ptr<CTestDlg> m_dlg;
};
