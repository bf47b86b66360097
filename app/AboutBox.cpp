/*
 * Builds the About box in one pass: the icon and titles at the top, the licence notice in a framed
 * group below them, and an OK button that closes the box. The constructor does all the work, and
 * Qt's parent links then own the widgets, so nothing is deleted by hand. Text labels come from one
 * helper, which shows their text literally.
 */
#include "app/AboutBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "res/Resources.h"
#include "ui/DialogUnits.h"

namespace {

const char* const kNotice[] = {
    "This software uses the lame_enc library under the terms\nof the GNU Lesser Public License. The license text is \n",
    "distributed with this program in file lesser.txt.\n\n",
    "Section 6(b) of the license applies to this application\n",
    "The user may use any version of the liblame_enc.so in place\n",
    "of the supplied version. \n\n",
    "problems - keep the supplied version somewhere safe !).\n\n",
    "The source for liblame_enc.so is available from\n",
    "https://lame.sourceforge.io/\nhttps://sourceforge.net/projects/lame/files/lame/\n\n",
    "LAME MP3 encoder (c) 1998-2003 The LAME Project",
};

QLabel* AddLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps the line breaks inside the notice; the default format would let Qt judge
    // from the content whether to read it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

CAboutBox::CAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About Kestrune"));
    SetControlId(this, kIdAboutBox);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(AddLabel(this, QStringLiteral("Kestrune")));
    titles->addWidget(AddLabel(this, tr("Version %1").arg(QStringLiteral(KESTRUNE_VERSION))));
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addLayout(titles, 1);

    // The whole notice shows, the credit line included, at any font size.
    auto* frame = new QGroupBox(tr("Read This"), this);
    // The pieces join without a separator, so the lines break only where a string holds a line
    // break.
    for (const char* part : kNotice)
        m_strNotice += part;
    QLabel* notice = AddLabel(frame, QString::fromStdString(m_strNotice));
    SetControlId(notice, kIdLicenceNotice);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(notice);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    SetControlId(ok, kIdOk);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    // The dialog is held at its layout's size hint: it grows with the font, and the user cannot
    // shrink it over the notice.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
