#pragma once
#include <QDialog>
#include <string>

// The About box (dialog 100): the program's name and version and the notice
// on the MP3 encoder library and its licence.
class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    std::string m_strNotice;
};
